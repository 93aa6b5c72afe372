/*
 * Sets units alight instead of striking them: OnHitUnit only adds a burn, and `_damage` plays no
 * part. Wake stores the speed and lifetime, and OnSpawn puts them back for the next flight.
 */
#include "combat/projectiles/Projectile_Flame.h"

#include "combat/units/Unit.h"

namespace kestrune {

namespace {

constexpr float BurnLifeTime = 4.0f;
constexpr Vector3 BurnColorFix{0.15f, 0.05f, 0.0f};
constexpr float BurnTickTime = 0.333f;
constexpr float BurnDamagePerTick = 0.333f;

} // namespace

void Projectile_Flame::Describe(Fields& fields) {
    Projectile::Describe(fields);
    fields.Add("_animator", _animator);
}

void Projectile_Flame::Wake() {
    Projectile::Wake();
    _reservedSpeed = _moveSpeed;
    _reservedLifeTime = _lifeTime;
}

void Projectile_Flame::OnSpawn() {
    Projectile::OnSpawn();
    // Has to happen before Init, which takes the launch speed from `_moveSpeed`; otherwise a
    // slowed flame would stay slow in its next flight.
    _moveSpeed = _reservedSpeed;
    _lifeTime = _reservedLifeTime;
}

void Projectile_Flame::Init(Vector2 position, Vector2 direction, Collider* ignoreCollider, int damageSource) {
    Projectile::Init(position, direction, ignoreCollider, damageSource);
    if (Animator* const animator = _animator.Get())
        animator->Play();
}

void Projectile_Flame::OnHitUnit(Unit& unit) {
    // Four seconds at 0.333 s a tick leave room for about 12 ticks, together about 4 damage.
    unit.AddBuff(Buff(unit, BuffType::Flame, BurnLifeTime, BurnColorFix, 0)
                     .SetDamageOverTime(BurnTickTime, BurnDamagePerTick, _damageSourceIndex));
}

} // namespace kestrune
