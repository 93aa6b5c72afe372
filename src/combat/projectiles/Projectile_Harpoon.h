#pragma once

#include "combat/projectiles/Projectile.h"

namespace kestrune {

class SizedSprite;
class Trap_Harpoon;

// Sticks in the first unit it touches and drags it towards where its rope is tied; while a second harpoon
// holds the same unit, both hurt it.
class Projectile_Harpoon : public Projectile {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnHitUnit(Unit& unit) override;
    void OnProjectileDestroy() override;

    // The harpoon trap's launch.
    void Init(Vector2 position, Vector2 direction, Collider* ignoreCollider, int damageSource,
              Trap_Harpoon& parentTrap);
    using Projectile::Init;

    bool IsAttachedToUnit() const { return _isAttachedToUnit; }
    Unit* AttachedUnit() const { return _attachedUnit.Get(); }

protected:
    // A harpoon is made for each shot, and its object goes with it at the end.
    bool ReturnsToPool() const override { return false; }

private:
    void PlaceRope(Vector2 end);

    Ref<Object> _rope;
    Ref<SizedSprite> _ropeSprite;
    Vector2 _ropeAttachPosition;
    bool _isAttachedToUnit = false;
    Ref<Unit> _attachedUnit;
    float _flightTime = 0.4f;
    float _pullDamage = 0.0f;
    float _pullDamageInterval = 0.2f;
    float _pullDamageTimer = 0.0f;
    Ref<Trap_Harpoon> _parentTrap;
    float _pullForcePerSecond = 110.0f;
};

} // namespace kestrune
