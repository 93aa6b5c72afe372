/*
 * Runs a grinder as a state machine that is stepped once a frame and replaces the base trap's
 * update. Idle blades speed up until a target is found, grinding blades slow down and deal damage
 * once per cooldown, and jammed blades jerk until the downtime is over. The damage dealt feeds a
 * jam gauge that drains all the while, so the balance of the two decides when the machine jams. At
 * tier 3 a kill also starts a poison burst, which runs as a routine beside the state machine.
 */
#include "combat/traps/Trap_Grind.h"

#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "combat/projectiles/Projectile.h"
#include "combat/units/Unit.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kestrune {
namespace {

// A unit that would not survive the trap's own damage takes this finishing blow instead.
constexpr float FinishingBlow = 20.0f;
// While grinding the blades never brake below this.
constexpr float GrindMinimumSpin = 20.0f;
// Between jerks a jammed blade turns no faster than this.
constexpr float JammedMaximumSpin = 100.0f;
// The lower blade turns the other way, a little slower.
constexpr float LowerBladeSpinShare = -0.8f;

constexpr int PoisonTier = 3;
constexpr int TierB = 4;

// The poison burst: its waves, the clouds in each, and how they spread.
constexpr std::array<int, 8> PoisonWaveClouds{15, 10, 10, 10, 10, 10, 5, 5};
// Counts from the first wave: waves 0 to 5 use the fast range, waves 6 and 7 the slow one.
constexpr int FastPoisonWaves = 6;
constexpr float PoisonWaveInterval = 0.1f;
constexpr float PoisonBurstTail = 0.5f;
constexpr float PoisonSpreadAngle = 180.0f;
constexpr float FastCloudMinimum = 0.5f;
constexpr float FastCloudMaximum = 1.5f;
constexpr float SlowCloudMinimum = 0.4f;
constexpr float SlowCloudMaximum = 0.75f;
constexpr float FirstWaveMinimumStep = 0.02f;
constexpr float FirstWaveMaximumStep = 0.06f;
constexpr float LaterWaveMaximumStep = 0.02f;

// What a tier changes: the gauge's capacity and the pictures of the blades and cover.
struct TierLook {
    float jamThreshold;
    const char* bladeTop;
    const char* bladeBottom;
    const char* cover;
};

// Null keeps the picture that the blade or cover shows already.
constexpr std::array<TierLook, 5> TierLooks{{
    {20.0f, nullptr, nullptr, nullptr},
    {30.0f, "grinder_blade_wooden_2", "grinder_blade_wooden_2", "grinder_top_2"},
    {45.0f, nullptr, "grinder_blade_wooden_3", "grinder_top_3"},
    {45.0f, nullptr, nullptr, "grinder_top_a"},
    {45.0f, "grinder_blade_1", "grinder_blade_dark_1", "grinder_top_b"},
}};

void SetPicture(const Ref<Sprite>& sprite, const char* name) {
    if (name && sprite)
        sprite->SetPicture(name);
}

void Turn(const Ref<Object>& transform, float degrees) {
    if (Object* const object = transform.Get())
        object->SetLocalRotation(object->LocalRotation() + degrees);
}

} // namespace

void Trap_Grind::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_cover", _cover);
    fields.Add("_bladeTop", _bladeTop);
    fields.Add("_bladeBottom", _bladeBottom);
    fields.Add("_bladeAnimator", _bladeAnimator);
    fields.Add("_bladeLowAnimator", _bladeLowAnimator);
    fields.Add("_bladeTransform", _bladeTransform);
    fields.Add("_bladeTransformLower", _bladeTransformLower);
    fields.Add("_jamThreshold", _jamThreshold);
    fields.Add("_jamClearance", _jamClearance);
    fields.Add("_jamDowntime", _jamDowntime);
    fields.Add("_spinAcceleration", _spinAcceleration);
    fields.Add("_spinIdleMaxSpeed", _spinIdleMaxSpeed);
    fields.Add("_spinGrindDeceleration", _spinGrindDeceleration);
    fields.Add("_spinJammedImpulseAmount", _spinJammedImpulseAmount);
}

void Trap_Grind::Update() {
    const float delta = Time::Delta();
    // A stun freezes everything below it: the blades stand still, the gauge does not drain and a
    // jam's downtime does not run.
    if (StunTime > 0.0f) {
        StunTime -= delta;
        return;
    }
    // Its own clock: a boost does not hurry the blades.
    _cooldownTimer -= delta;

    switch (_state) {
    case State::Idle:
        if (_cooldownTimer < 0.0f && !FindTargetUnits().empty()) {
            _state = State::Grind;
            // Restarting the clock here means that the first damage comes a full cooldown after
            // the target was noticed, while the blades are already braking.
            _cooldownTimer = _cooldown;
        }
        _spinSpeed = std::clamp(_spinSpeed + _spinAcceleration * delta, 0.0f, _spinIdleMaxSpeed);
        break;
    case State::Grind:
        // `std::clamp` needs its lower bound to be no greater than its upper one, so
        // `_spinIdleMaxSpeed` must stay at 20 or more. By default the blades brake from 500 to 20
        // in 0.96 seconds.
        _spinSpeed =
            std::clamp(_spinSpeed - _spinGrindDeceleration * delta, GrindMinimumSpin, _spinIdleMaxSpeed);
        if (_cooldownTimer < 0.0f) {
            // Targets are looked up afresh for each bite, so units that left are spared and
            // newcomers are included.
            const std::vector<Unit*> targets = FindTargetUnits();
            if (targets.empty()) {
                setState(State::Idle);
            } else {
                Grind(targets);
                // `Grind` caps the gauge at exactly the threshold, hence `>=`. The test must also
                // come before this frame's drain, which would take a full gauge below the
                // threshold and miss the jam.
                if (_jamAmount >= _jamThreshold)
                    setState(State::Jammed);
                if (const GameManager* const manager = GameManager::Instance.Get())
                    LastActivateTime = manager->PlayingTime();
            }
            _cooldownTimer = _cooldown;
        }
        break;
    case State::Jammed:
        _jamTimer -= delta;
        _spinJammedImpulseTimer += delta;
        if (_jamTimer < 0.0f) {
            setState(State::Idle);
        } else if (_spinJammedImpulseTimer > _spinJammedImpulseInterval) {
            _spinJammedImpulseTimer = 0.0f;
            _spinSpeed = _spinJammedImpulseAmount;
            playBladeJammedAnimation();
        } else {
            // The frame after a jerk to 200 cuts the speed to 100 at most, and braking at 500 per
            // second then stops the blade in about 0.2 seconds, well before the next jerk.
            _spinSpeed =
                std::max(0.0f, std::min(_spinSpeed - _spinGrindDeceleration * delta, JammedMaximumSpin));
        }
        break;
    case State::Count:
        break;
    }

    // The gauge drains in every state, so a jam ends with some of it cleared.
    if (_jamAmount > 0.0f)
        _jamAmount -= _jamClearance * _unjamMultiplier * delta;

    // The spin speed is in degrees per second. At 500 the upper blade turns 500 degrees in a
    // second and the lower one 400 the other way.
    Turn(_bladeTransform, _spinSpeed * delta);
    Turn(_bladeTransformLower, LowerBladeSpinShare * _spinSpeed * delta);
    UpdateRangeIndicator();
}

void Trap_Grind::Grind(const std::vector<Unit*>& targets) {
    for (Unit* const unit : targets) {
        // A unit whose hit points equal the damage exactly also gets the finishing blow.
        const float damage = unit->HP() <= _damage ? FinishingBlow : _damage;
        unit->Damage(damage, AttackType::Physical, DamageType::Tick, _damageSourceIndex);
        // Tested after the blow, so that it sees the death this very hit caused.
        if (_tier == PoisonTier && unit->IsDead()) {
            // A burst under way swallows the kills that come during it.
            if (++_killCount >= 1) {
                StartRoutine("Coroutine_EmitPoison", Coroutine_EmitPoison());
                _killCount = 0;
            }
        }
        // The gauge fills by the trap's damage, whatever the unit took.
        _jamAmount += _damage;
        EffectManager::SpawnBlood(unit->Position(), 0.0f, 360.0f);
        // The units after the one that fills the gauge go unharmed in this bite. With a threshold
        // of 20, an empty gauge and a damage of 5, the fourth unit jams the machine and a fifth is
        // not touched.
        if (_jamAmount >= _jamThreshold) {
            _jamAmount = _jamThreshold;
            break;
        }
    }
}

void Trap_Grind::setState(State newState) {
    if (newState == State::Jammed) {
        // Full, so that the first jerk comes in the next frame.
        _spinJammedImpulseTimer = 1.0f;
        // With the default clearance of 1.5 per second, a downtime of 10 seconds drains 15, so a
        // gauge jammed at 20 restarts at about 5 and one jammed at 45 at about 30.
        _jamTimer = _jamDowntime;
    } else if (newState == State::Idle) {
        playBladeRunningAnimation();
    }
    _state = newState;
}

void Trap_Grind::playBladeRunningAnimation() {
    if (!_isGrinderTierB)
        return;
    if (_bladeAnimator)
        _bladeAnimator->Play("Blade");
    if (_bladeLowAnimator)
        _bladeLowAnimator->Play("Blade Low");
}

void Trap_Grind::playBladeJammedAnimation() {
    if (!_isGrinderTierB)
        return;
    if (_bladeAnimator)
        _bladeAnimator->Play("Jam");
    if (_bladeLowAnimator)
        _bladeLowAnimator->Play("Jam Low");
}

Routine Trap_Grind::Coroutine_EmitPoison() {
    if (_isEmitting)
        co_return;
    // Held until the tail has passed, about 1.3 seconds in all: eight waves of 0.1 and a tail of
    // 0.5.
    _isEmitting = true;
    for (size_t wave = 0; wave < PoisonWaveClouds.size(); ++wave) {
        const bool fast = std::cmp_less(wave, FastPoisonWaves);
        for (int cloud = 0; cloud < PoisonWaveClouds[wave]; ++cloud) {
            Projectile* const poison =
                CreateProjectileWithPool({}, ProjectileType::Poison, _damageSourceIndex, PoisonSpreadAngle);
            if (!poison)
                continue;
            // One share scales both acceleration and starting speed, so a slow cloud is slow
            // throughout its launch.
            const float speedShare = fast ? Random::Range(FastCloudMinimum, FastCloudMaximum)
                                          : Random::Range(SlowCloudMinimum, SlowCloudMaximum);
            poison->SetAcceleration(poison->Acceleration() * speedShare);
            poison->SetStartingSpeed(poison->StartingSpeed() * speedShare);
            const float step = wave == 0 ? Random::Range(FirstWaveMinimumStep, FirstWaveMaximumStep)
                                         : Random::Range(0.0f, LaterWaveMaximumStep);
            // Moves the cloud along its own flight direction, so that a wave does not start
            // stacked on one point.
            poison->SetPosition(poison->Position() + poison->FlightDirection() * step);
        }
        co_await Wait(PoisonWaveInterval);
    }
    co_await Wait(PoisonBurstTail);
    _isEmitting = false;
}

void Trap_Grind::OnTierChanged(int currentTier, int /*oldTier*/) {
    // Tier 0 and tiers beyond the table change nothing.
    if (currentTier < 1 || std::cmp_greater_equal(currentTier, TierLooks.size()))
        return;
    // Each tier keeps what the ones below it set, also when it is given straight from the start; a final tier
    // stands on the second.
    const int below = std::min(currentTier - 1, 2);
    for (int tier = 1; tier <= below; ++tier) {
        SetPicture(_bladeTop, TierLooks[static_cast<size_t>(tier)].bladeTop);
        SetPicture(_bladeBottom, TierLooks[static_cast<size_t>(tier)].bladeBottom);
        SetPicture(_cover, TierLooks[static_cast<size_t>(tier)].cover);
    }
    const TierLook& look = TierLooks[static_cast<size_t>(currentTier)];
    _jamThreshold = look.jamThreshold;
    SetPicture(_bladeTop, look.bladeTop);
    SetPicture(_bladeBottom, look.bladeBottom);
    SetPicture(_cover, look.cover);
    if (currentTier == TierB) {
        // Must be set before the call below, which returns at once without it.
        _isGrinderTierB = true;
        _spinAcceleration = 200.0f;
        _spinIdleMaxSpeed = 80.0f;
        _spinGrindDeceleration = 1000.0f;
        _spinJammedImpulseAmount = 30.0f;
        // Doubles the drain in every state, not only during a jam: 3 per second at the default
        // clearance.
        _unjamMultiplier = 2.0f;
        playBladeRunningAnimation();
    }
}

} // namespace kestrune
