/*
 * Gives the base flight a bolt's hit and end: OnHitUnit deals the damage plus a share of the
 * unit's maximum hit points, and OnProjectileDestroy shows the impact however the flight ends.
 */
#include "combat/projectiles/Projectile_Bolt.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace kestrune {

namespace {

// 1 % of the unit's maximum hit points, at most 50; the robot boss takes no extra.
float ExtraDamage(const Unit& unit) {
    if (unit.Type() == UnitType::Boss_Robot)
        return 0.0f;
    // A unit with 1200 maximum hit points takes 12 extra; the cap holds from 5000 up.
    return std::min(unit.MaxHP() * 0.01f, 50.0f);
}

} // namespace

void Projectile_Bolt::OnHitUnit(Unit& unit) {
    EffectManager::SpawnImpactDust(Position(), 3.0f, _direction, Random::Range(2, 5));
    EffectManager::SpawnBloodExplosion(Position() + _direction * 0.07f);
    EffectManager::AttachBoltOnUnit(unit, _direction);
    // Replaces the base hit rather than adding to it, so the unit takes one blow with the extra
    // included.
    const float damage = _damage + ExtraDamage(unit);
    unit.Damage(damage, AttackType::Physical, DamageType::Once, _damageSourceIndex);
    if (unit.Type() != UnitType::Golem)
        EffectManager::SpawnBlood(Position(), Random::Range(2, 4));
}

void Projectile_Bolt::OnProjectileDestroy() {
    EffectManager::SpawnImpact(Position() + _direction * 0.07f, 0.25f);
}

} // namespace kestrune
