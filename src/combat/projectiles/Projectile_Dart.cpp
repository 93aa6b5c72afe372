/*
 * Gives the base flight a dart's hit and end: OnHitUnit deals the damage and may push the unit
 * back, and OnProjectileDestroy shows the impact and now and then a ricochet.
 */
#include "combat/projectiles/Projectile_Dart.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "engine/math/Random.h"

namespace kestrune {

namespace {

constexpr int KnockbackTier = 3;
constexpr float KnockbackForceH = 30.0f;
constexpr float KnockbackForceV = 1.2f;

} // namespace

void Projectile_Dart::OnHitUnit(Unit& unit) {
    const bool isDead = unit.Damage(_damage, AttackType::Physical, DamageType::Once, _damageSourceIndex);
    // Only a unit that survived the hit is pushed, which is why the damage comes first. The tier
    // must match exactly; a higher one would not push.
    if (_tier == KnockbackTier && !isDead)
        unit.Knockback(_direction, KnockbackForceH, KnockbackForceV);
    if (unit.Type() != UnitType::Golem)
        EffectManager::SpawnBlood(Position(), Random::Range(0, 3));
    EffectManager::SpawnImpactDust(Position(), 2.0f, _direction, Random::Range(2, 5));
}

void Projectile_Dart::OnProjectileDestroy() {
    EffectManager::SpawnImpact(Position() + _direction * 0.07f, 0.25f);
    // One time in three.
    if (Random::Range(1, 10) >= 7)
        EffectManager::SpawnDartRicochet(Position() + _direction * 0.03f, _direction);
}

} // namespace kestrune
