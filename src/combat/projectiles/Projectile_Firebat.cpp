/*
 * Deals one physical blow and raises dust both on the hit and at the end, so a hit that ends the
 * flight shows two bursts and a lifetime that runs out shows one.
 */
#include "combat/projectiles/Projectile_Firebat.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "engine/math/Random.h"

namespace kestrune {

void Projectile_Firebat::OnHitUnit(Unit& unit) {
    unit.Damage(_damage, AttackType::Physical, DamageType::Once, _damageSourceIndex);
    EffectManager::SpawnImpactDust(Position(), 2.0f, _direction, Random::Range(2, 5));
}

void Projectile_Firebat::OnProjectileDestroy() {
    EffectManager::SpawnImpactDust(Position(), 2.0f, _direction, Random::Range(2, 5));
}

} // namespace kestrune
