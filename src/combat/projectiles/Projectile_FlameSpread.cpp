/*
 * Sets units alight with a burn that also carries spread settings. As with the plain flame, the
 * touch itself deals no damage and `_damage` is not used; Init adds only the start of the
 * animation to the base launch.
 */
#include "combat/projectiles/Projectile_FlameSpread.h"

#include "combat/units/Unit.h"

namespace kestrune {

namespace {

// The four burn values equal those in Projectile_Flame.cpp but are separate constants, so a change
// there does not reach this fire.
constexpr float BurnLifeTime = 4.0f;
constexpr Vector3 BurnColorFix{0.15f, 0.05f, 0.0f};
constexpr float BurnTickTime = 0.333f;
constexpr float BurnDamagePerTick = 0.333f;
constexpr float SpreadTickTime = 1.0f;
constexpr float SpreadRange = 0.17f;
constexpr float SpreadLifeTimeMultiplier = 0.75f;
constexpr float MinimumSpreadLifeTime = 1.0f;

} // namespace

void Projectile_FlameSpread::Describe(Fields& fields) {
    Projectile::Describe(fields);
    fields.Add("_animator", _animator);
}

void Projectile_FlameSpread::Init(Vector2 position, Vector2 direction, Collider* ignoreCollider,
                                  int damageSource) {
    Projectile::Init(position, direction, ignoreCollider, damageSource);
    // Played at every launch, so a reused object is animated again; without an animator the fire
    // still flies and burns.
    if (Animator* const animator = _animator.Get())
        animator->Play();
}

void Projectile_FlameSpread::OnHitUnit(Unit& unit) {
    unit.AddBuff(
        Buff(unit, BuffType::Flame, BurnLifeTime, BurnColorFix, 0)
            .SetDamageOverTime(BurnTickTime, BurnDamagePerTick, _damageSourceIndex)
            .SetSpread(SpreadTickTime, SpreadRange, SpreadLifeTimeMultiplier, MinimumSpreadLifeTime));
}

} // namespace kestrune
