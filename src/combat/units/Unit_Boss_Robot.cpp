#include "combat/units/Unit_Boss_Robot.h"

#include "battle/effects/EffectManager.h"
#include "core/services/AchievementManager.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr std::string_view GorePrefix = "gore_bossrobot_";
constexpr int GoreTextureCount = 7;
// A single hit this strong tears pieces off the first form.
constexpr float HeavyHit = 90.0f;
constexpr float HeavyHitMinGoreSpeed = 1.5f;
constexpr float HeavyHitMaxGoreSpeed = 2.5f;
constexpr int ExplosionSortingOrder = 12;
constexpr float MinBlastOffset = 0.06f;
constexpr float MaxBlastOffset = 0.12f;

// The blasts inside the wreck: a slow series, then a fast one.
constexpr float FirstBlastDelay = 0.3f;
constexpr int SlowBlasts = 4;
constexpr float SlowBlastInterval = 1.0f;
constexpr int FastBlasts = 6;
constexpr float FastBlastInterval = 0.3f;
// It is thrown up this high as it gets up, and lands as after a knockback.
constexpr float GetUpHeight = 0.5f;

} // namespace

void Unit_Boss_Robot::OnDamaged(float currentHP, float previousHP) {
    if (_isExploding) {
        // Burns, poison and bolts still under way hurt nothing while it blows up: it dies once per form.
        _HP = previousHP;
        // The gauge was drawn with the hit already taken.
        if (_HPBar)
            UpdateGauge();
        return;
    }
    if (_tier == 0) {
        if (previousHP - currentHP >= HeavyHit)
            ThrowGore(HeavyHitMinGoreSpeed, HeavyHitMaxGoreSpeed);
        if (currentHP <= 0.0f)
            BecomeWreck();
        return;
    }
    if (currentHP <= 0.0f)
        AchievementManager::SetAchievement(AchievementType::BossRobot);
}

void Unit_Boss_Robot::BecomeWreck() {
    _isExploding = true;
    // Out of the traps' and the searches' reach.
    if (_collider)
        _collider->SetEnabled(false);
    _maxHP = WreckHP;
    _HP = WreckHP;
    if (_HPBar)
        UpdateGauge();
    _moveSpeed *= WreckSpeedFactor;
    RecalcStat();
    // It never attacks again.
    _availableBasicSkill = 0;
    _availableSpecialSkill = 0;
    SetStunTime(WreckStunTime);
    StartRoutine(Coroutine_Bomb());
}

Routine Unit_Boss_Robot::Coroutine_Bomb() {
    co_await Wait(FirstBlastDelay);
    for (int i = 0; i < SlowBlasts; ++i) {
        Blast(0.5f, 3.0f);
        co_await Wait(SlowBlastInterval);
    }
    for (int i = 0; i < FastBlasts; ++i) {
        Blast(0.5f, 2.5f);
        ThrowGore(1.5f, 4.5f);
        co_await Wait(FastBlastInterval);
    }
    _tier += 1;
    SetState(UnitState::Knockback);
    SetHeight(GetUpHeight);
    if (_collider)
        _collider->SetEnabled(true);
    _isExploding = false;
}

void Unit_Boss_Robot::Blast(float minGoreSpeed, float maxGoreSpeed) {
    const float angle = Random::Range(0.0f, 360.0f) * DegreesToRadians;
    const float distance = Random::Range(MinBlastOffset, MaxBlastOffset);
    const Vector2 offset{std::cos(angle) * distance, std::sin(angle) * distance};
    EffectManager::SpawnExplosion(Position() + offset, ExplosionSortingOrder);
    ThrowGore(minGoreSpeed, maxGoreSpeed);
}

void Unit_Boss_Robot::ThrowGore(float minSpeed, float maxSpeed) {
    const float speed = Random::Range(minSpeed, maxSpeed);
    EffectManager::SpawnCharacterSpecificGore(Position(), speed, GorePrefix, GoreTextureCount);
}

} // namespace kestrune
