/*
 * Keeps one number between swings, _damagePenalty: OnClickAction raises it, Update wears it down
 * and OnSkillAction subtracts it from _damage when the swing lands. Signals and clicks share one
 * path, since CircuitAction ends in OnClickAction.
 */
#include "combat/traps/circuits/Trap_Blade.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace kestrune {
namespace {

// Of what is left of its damage, each swing takes this share away.
constexpr float BluntingShare = 0.1f;
// In points of damage, not a share: a penalty of 0.12 goes to 0.07, 0.02 and then 0.
constexpr float DamageRegainStep = 0.05f;

} // namespace

void Trap_Blade::Describe(Fields& fields) {
    Trap_Circuit::Describe(fields);
    fields.Add("_damagePenalty", _damagePenalty);
}

void Trap_Blade::Update() {
    Trap_Circuit::Update();
    // The timer keeps its value through a stun, so a part-run interval resumes afterwards.
    if (IsStun() || _damagePenalty <= 0.0f)
        return;
    _damageRegainTimer += Time::Delta();
    if (_damageRegainTimer >= _damageRegainInterval) {
        _damageRegainTimer = 0.0f;
        _damagePenalty = std::max(0.0f, _damagePenalty - DamageRegainStep);
    }
}

bool Trap_Blade::CircuitAction(CircuitSignalList signal) {
    // The base passes the signal to the neighbours before this blade swings, and refuses one that
    // has already been here.
    if (!Trap_Circuit::CircuitAction(std::move(signal)))
        return false;
    OnClickAction({});
    return true;
}

void Trap_Blade::OnClickAction(Vector2 /*position*/) {
    if (_isUsingSkill || IsStun())
        return;
    PlayAnimation("Idle");
    // A signal skips the reload.
    _isLoaded = true;
    // With _damage 100 and no rest between, the penalty goes 10, 19, 27.1, so the hits deal 90,
    // 81, 72.9.
    UseSkill();
    // Blunted before the swing lands.
    _damagePenalty = std::min(_damagePenalty + (_damage - _damagePenalty) * BluntingShare, _damage);
}

void Trap_Blade::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    const float damage = _damage - _damagePenalty;
    const std::vector<Unit*> targets = FindTargetUnits();
    for (Unit* const unit : targets) {
        const Vector2 position = unit->Position();
        unit->Damage(damage, AttackType::Physical, DamageType::Once, _damageSourceIndex);
        EffectManager::SpawnBlood(position, 0.0f, 360.0f);
        EffectManager::SpawnBloodExplosion(position);
    }
}

} // namespace kestrune
