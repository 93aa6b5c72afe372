/*
 * Two separate effects share the trap's target search. The skill action throws the units it finds
 * along the trap's facing, while Update, at tier 3 alone, renews a short slow on its own timer.
 * Neither calls Damage, so both give the unit the damage source index separately.
 */
#include "combat/traps/Trap_Spring.h"

#include "battle/GameManager.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/scene/Time.h"

namespace kestrune {
namespace {

constexpr float ThrowForce = 500.0f;
constexpr float ThrowLift = 6.0f;
constexpr int SlowingTier = 3;

} // namespace

void Trap_Spring::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_slowCooldown", _slowCooldown);
    fields.Add("_slowDuration", _slowDuration);
    fields.Add("_speedMultiplier", _speedMultiplier);
}

void Trap_Spring::Update() {
    Trap::Update();
    // The slowing field works while the spring is stunned.
    if (_tier != SlowingTier)
        return;
    // The timer starts at 0, so the first pulse comes as soon as time passes at tier 3.
    _slowCooldownTimer -= Time::Delta();
    if (_slowCooldownTimer >= 0.0f)
        return;
    const std::vector<Unit*> targets = FindTargetUnits();
    for (Unit* const unit : targets) {
        unit->AddBuff(Buff(*unit, BuffType::Tar, _slowDuration, SlowingTier)
                          .SetStatBonus(_speedMultiplier, 1.0f, 1.0f));
        unit->AddDamageSource(_damageSourceIndex);
    }
    if (!targets.empty()) {
        if (const GameManager* const manager = GameManager::Instance.Get())
            LastActivateTime = manager->PlayingTime();
    }
    // Restarted even when nobody was found, so a newcomer may wait about 0.25 s. _slowDuration is
    // as long, so a pulse falls due about when the last slow ends.
    _slowCooldownTimer = _slowCooldown;
}

void Trap_Spring::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    const Vector2 direction = GameConstants::DirectionVector(_direction);
    for (Unit* const unit : FindTargetUnits()) {
        unit->Knockback(direction, ThrowForce, ThrowLift);
        unit->AddDamageSource(_damageSourceIndex);
    }
}

} // namespace kestrune
