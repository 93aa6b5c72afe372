#include "combat/traps/Trap_Blackhole.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "core/services/AchievementManager.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Time.h"

namespace kestrune {
namespace {

constexpr int SlamTier = 3;
// Each reload lasts up to this much more or less, so that a row of black holes drifts apart.
constexpr float CooldownJitter = 0.1f;
constexpr float SlamDelay = 0.15f;
constexpr int SlamForceMinimum = 350;
// Exclusive: the strongest slam is one less.
constexpr int SlamForceLimit = 500;
constexpr float SlamLiftMinimum = 3.0f;
constexpr float SlamLiftMaximum = 6.0f;
constexpr float FlickerMinimum = 0.3f;
constexpr float FlickerMaximum = 0.5f;
constexpr float FlashScale = 1.5f;
constexpr float FlashTime = 0.2f;

} // namespace

void Trap_Blackhole::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_lightSprite", _lightSprite);
    fields.Add("_pullForcePerSecond", _pullForcePerSecond);
    fields.Add("_pullDuration", _pullDuration);
    fields.Add("_blackholeSizeScale", _blackholeSizeScale);
}

void Trap_Blackhole::Start() {
    Trap::Start();
    ShowLight(false);
}

void Trap_Blackhole::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    _cooldownTimer -= Random::Range(-CooldownJitter, CooldownJitter);
    StartRoutine("Coroutine_Flash", Coroutine_Flash());
    StartRoutine("Coroutine_Pull", Coroutine_Pull());
}

Routine Trap_Blackhole::Coroutine_Pull() {
    for (float elapsed = 0.0f; elapsed < _pullDuration; elapsed += Time::Delta()) {
        // New arrivals are caught from the frame they step in.
        const std::vector<Unit*> targets = FindTargetUnits();
        const Vector2 centre = Owner().WorldPosition();
        for (Unit* const unit : targets) {
            // A unit made this frame has no body to pull yet.
            Body* const body = unit->GetBody();
            if (!body)
                continue;
            const Vector2 away = (unit->Owner().WorldPosition() - centre).Normalized();
            body->AddForce(away * (-_pullForcePerSecond * Time::Delta()));
        }
        AchievementManager::OnBlackholeActivated(static_cast<int>(targets.size()));
        co_await NextFrame();
    }
    if (_tier != SlamTier)
        co_return;

    co_await Wait(SlamDelay);
    StartRoutine("Coroutine_ExplosiveFlash", Coroutine_ExplosiveFlash());
    const Vector2 centre = Owner().WorldPosition();
    for (Unit* const unit : FindTargetUnits()) {
        const Vector2 inward = (centre - unit->Owner().WorldPosition()).Normalized();
        const auto force = static_cast<float>(Random::Range(SlamForceMinimum, SlamForceLimit));
        const float lift = Random::Range(SlamLiftMinimum, SlamLiftMaximum);
        unit->Knockback(inward, force, lift);
    }
}

Routine Trap_Blackhole::Coroutine_Flash() {
    ShowLight(true);
    for (float elapsed = 0.0f; elapsed < _pullDuration; elapsed += Time::Delta()) {
        SetLightScale(Random::Range(FlickerMinimum, FlickerMaximum) * _blackholeSizeScale);
        co_await NextFrame();
    }
    ShowLight(false);
}

Routine Trap_Blackhole::Coroutine_ExplosiveFlash() {
    ShowLight(true);
    SetLightScale(FlashScale);
    co_await NextFrame();
    for (float elapsed = 0.0f; elapsed < FlashTime; elapsed += Time::Delta()) {
        SetLightScale(FlashScale * (FlashTime - elapsed) / FlashTime);
        co_await NextFrame();
    }
    ShowLight(false);
}

void Trap_Blackhole::ShowLight(bool isShown) {
    if (_lightSprite)
        _lightSprite->SetEnabled(isShown);
}

void Trap_Blackhole::SetLightScale(float scale) {
    if (_lightSprite)
        _lightSprite->SetScale(scale);
}

void Trap_Blackhole::Stun(float time) {
    // The base stun also ends the attack under way, or the trap would wait for an attack clip that never
    // ends.
    Trap::Stun(time);
    // The flicker runs on to its own end; a stopped pull never slams.
    StopRoutine("Coroutine_Pull");
}

void Trap_Blackhole::OnTierChanged(int currentTier, int /*oldTier*/) {
    // Each tier keeps what the ones below it gave.
    if (currentTier >= 1) {
        _pullForcePerSecond = 400.0f;
        _blackholeSizeScale = 1.5f;
    }
    if (currentTier >= 2)
        _pullDuration = 3.0f;
}

} // namespace kestrune
