#pragma once

#include "combat/projectiles/Projectile.h"
#include "engine/animation/Animator.h"

namespace kestrune {

// A cloud of poison from the pool; it slows down and shrinks to nothing over its life. The grind trap scales
// its speeds after each launch, so each launch starts again from the template's.
class Projectile_Poison : public Projectile {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;
    void Init(Vector2 position, Vector2 direction, Collider* ignoreCollider, int damageSource) override;
    void OnHitUnit(Unit& unit) override;

private:
    // Shrinks the cloud to what is left of its life.
    void ShowRemainingLife();

    Ref<Animator> _animator;
    float _remainLifeTime = 0.0f;
    float _reservedStartingSpeed = 0.0f;
    float _reservedAcceleration = 0.0f;
};

} // namespace kestrune
