/*
 * Adds a dust trail, a kill count and a crash to the base flight. Update spawns the trail on a
 * timer, OnHitUnit counts the units its damage kills, and OnProjectileDestroy reports the count
 * when the boulder breaks, for whatever reason.
 */
#include "combat/projectiles/Projectile_Boulder.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/services/AchievementManager.h"
#include "core/utility/Vector2Extension.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace kestrune {

void Projectile_Boulder::Update() {
    // Keeps the base speed change working; the trail comes on top.
    Projectile::Update();
    _smokeTrailTimer += Time::Delta();
    if (_smokeTrailTimer <= _smokeTrailInterval)
        return;
    _smokeTrailTimer = 0.0f;
    // The field starts at 0.3, so the first puff waits longer than those after it.
    _smokeTrailInterval = Random::Range(0.1f, 0.15f);

    const Vector2 position = Position();
    // The same turn that Init gives the art. The dust offsets are chosen for the unturned art,
    // which faces down, so their y of 0 or more lies behind it, and are then turned with it.
    const float angle = std::atan2(_direction.y, _direction.x) * RadiansToDegrees + 90.0f;
    const float smokeX = Random::Range(-0.05f, 0.05f);
    const float smokeY = Random::Range(-0.05f, 0.05f);
    EffectManager::SpawnSmallSmoke(position + Vector2{smokeX, smokeY}, 1.0f, 2, true);

    const float leftX = Random::Range(-0.05f, 0.0f);
    const float leftY = Random::Range(0.0f, 0.05f);
    const Vector2 left = Vector2Extension::RotateWithDegree({leftX, leftY}, angle);
    EffectManager::SpawnImpactDust(position + left, 1.0f, _direction, Random::Range(2, 4));
    const float rightX = Random::Range(0.0f, 0.05f);
    const float rightY = Random::Range(0.0f, 0.05f);
    const Vector2 right = Vector2Extension::RotateWithDegree({rightX, rightY}, angle);
    EffectManager::SpawnImpactDust(position + right, 1.0f, _direction, Random::Range(2, 4));
}

void Projectile_Boulder::OnHitUnit(Unit& unit) {
    // The kill has to be counted before the boulder can break below, since breaking reports the
    // count.
    const bool isDead = unit.Damage(_damage, AttackType::Physical, DamageType::Once, _damageSourceIndex);
    if (isDead)
        ++_killCount;
    EffectManager::SpawnStoneSpark(Position(), 2);
    EffectManager::ShakeCamera(0.015f);
    // The boss knight stops the boulder: it breaks on him, after his one hit has been counted.
    if (unit.Type() == UnitType::Boss_Knight)
        DestroyProjectile();
}

void Projectile_Boulder::OnProjectileDestroy() {
    AchievementManager::OnBoulderDestroyed(_killCount);
    EffectManager::ShakeCamera(0.2f);
    EffectManager::SpawnStoneFragments(Position(), 10);
    EffectManager::SpawnImpact(Position(), 1.0f);
    GameConstants::PlaySFX("boulder_smash", Position());
}

} // namespace kestrune
