#pragma once

#include "combat/projectiles/Projectile.h"
#include "engine/animation/Animator.h"

namespace kestrune {

// A tongue of fire from the pool: it sets alight what it touches. Launchers may slow a flame after its
// launch, so each flight starts again from the template's speed and lifetime.
class Projectile_Flame : public Projectile {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void OnSpawn() override;
    void Init(Vector2 position, Vector2 direction, Collider* ignoreCollider, int damageSource) override;
    void OnHitUnit(Unit& unit) override;

private:
    Ref<Animator> _animator;
    float _reservedSpeed = 0.0f;
    float _reservedLifeTime = 0.0f;
};

} // namespace kestrune
