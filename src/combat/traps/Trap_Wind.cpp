#include "combat/traps/Trap_Wind.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <array>

namespace kestrune {
namespace {

constexpr int BrittleTier = 3;
constexpr int FreezingTier = 4;
constexpr float BrittleDamageTaken = 1.2f;
constexpr Vector3 FrostColour{0.0f, 0.15f, 0.3f};
constexpr float IceTime = 2.5f;
constexpr Vector3 IceColour{0.0f, 0.3f, 0.6f};

// Where the cone of frost starts in front of the fan, and how it turns, by facing.
constexpr float ConeDistance = 0.32f;
struct Cone {
    Vector2 offset;
    float rotation;
};
constexpr std::array<Cone, 4> Cones{{
    {{0.0f, -ConeDistance}, 180.0f},
    {{-ConeDistance, 0.0f}, 90.0f},
    {{0.0f, ConeDistance}, 0.0f},
    {{ConeDistance, 0.0f}, -90.0f},
}};

// A white puff of breath at each chilled unit, which hangs a second and then shrinks away.
EffectManager::Smoke FrostPuff() {
    EffectManager::Smoke puff;
    puff.startAngle = 0.0f;
    puff.endAngle = 360.0f;
    puff.speed = 1.0f;
    puff.drag = 0.5f;
    puff.startHeight = 0.01f;
    puff.color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    puff.lifeTime = 2.0f;
    puff.count = 1;
    puff.rotationSpeed = 120.0f;
    puff.targetScale = 0.0f;
    puff.scaleDuration = 1.0f;
    puff.scaleBeginDelay = 1.0f;
    puff.positionRandom = 0.1f;
    puff.vHRandom = 0.2f;
    puff.vVRandom = 0.0f;
    puff.lifeRandom = 0.2f;
    return puff;
}

} // namespace

void Trap_Wind::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_fan", _fan);
    fields.Add("_fanSpinSpeed", _fanSpinSpeed);
    fields.Add("_duration", _duration);
    fields.Add("_moveSpeedMultiplier", _moveSpeedMultiplier);
    fields.Add("_attackSpeedMultiplier", _attackSpeedMultiplier);
    fields.Add("_cooldownExternal", _cooldownExternal);
}

void Trap_Wind::Update() {
    Trap::Update();
    // Also while stunned: the fan keeps turning and the displayed clock keeps running.
    if (Object* const fan = _fan.Get())
        fan->SetLocalRotation(fan->LocalRotation() - _fanSpinSpeed * Time::Delta());
    if (_isOnCooldown)
        _cooldownTimerExternal += Time::Delta() / _cooldownMultiplier;
}

void Trap_Wind::Load() {
    PlayAnimation("Load");
    // Asked again for the clip it plays, the animator only resets the rate, so this holds the whole clip.
    if (_animator)
        _animator->SetClipFps(_animator->ClipFps() * (1.0f / _cooldownMultiplier));
}

void Trap_Wind::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    const Cone& cone = Cones[static_cast<size_t>(_direction)];
    EffectManager::SpawnFreezingCone(Position() + cone.offset, cone.rotation);

    static const EffectManager::Smoke puff = FrostPuff();
    for (Unit* const unit : FindTargetUnits()) {
        if (_tier == FreezingTier) {
            unit->AddBuff(Buff(*unit, BuffType::Ice, IceTime, IceColour, 0));
            // A longer stun that the unit has already is kept.
            if (unit->StunTime() < IceTime)
                unit->SetStunTime(IceTime);
        } else {
            const float damageTaken = _tier == BrittleTier ? BrittleDamageTaken : 1.0f;
            unit->AddBuff(Buff(*unit, BuffType::Frost, _duration, FrostColour, _tier)
                              .SetStatBonus(_moveSpeedMultiplier, _attackSpeedMultiplier, damageTaken));
        }
        unit->AddDamageSource(_damageSourceIndex);
        EffectManager::SpawnSmoke(unit->Position(), puff);
    }
    GameConstants::PlaySFX("freeze");
    _cooldownTimerExternal = 0.0f;
}

void Trap_Wind::OnTierChanged(int currentTier, int /*oldTier*/) {
    // The final tiers keep the second tier's gust.
    if (currentTier == 1) {
        _duration = 7.0f;
        _moveSpeedMultiplier = 0.45f;
    } else if (currentTier >= 2) {
        _duration = 8.0f;
        _moveSpeedMultiplier = 0.4f;
    }
    _cooldownTimerExternal = 0.0f;
}

void Trap_Wind::SetCooldownMultiplier(float multiplier, float duration) {
    Trap::SetCooldownMultiplier(multiplier, duration);
    // A boost in the middle of the reload clip readies the fan at once.
    const AnimationClip* const clip =
        _animator && _animator->IsPlaying() ? _animator->CurrentClip() : nullptr;
    if (clip && clip->name.starts_with("Load")) {
        PlayAnimation("Idle");
        _isLoaded = true;
        _cooldownTimerExternal = _cooldownTimer;
    }
}

float Trap_Wind::CooldownProgressExternal() const {
    return _cooldownExternal > 0.0f ? std::min(_cooldownTimerExternal / _cooldownExternal, 1.0f) : 1.0f;
}

float Trap_Wind::CooldownExternal() const {
    const float left = _cooldownExternal - _cooldownTimerExternal;
    return left >= 0.0f ? left * _cooldownMultiplier : 0.0f;
}

} // namespace kestrune
