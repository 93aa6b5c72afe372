#pragma once

#include "combat/projectiles/Projectile.h"
#include "engine/animation/Animator.h"

namespace kestrune {

// The tier-4 inferno's fire: its burn spreads to units close by.
class Projectile_FlameSpread : public Projectile {
public:
    void Describe(Fields& fields) override;
    void Init(Vector2 position, Vector2 direction, Collider* ignoreCollider, int damageSource) override;
    void OnHitUnit(Unit& unit) override;

private:
    Ref<Animator> _animator;
};

} // namespace kestrune
