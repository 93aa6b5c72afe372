#pragma once

#include "core/types/CombatTypes.h"
#include "map/VisualObject.h"

namespace kestrune {

class Body;
class Collider;
class Unit;

// Whatever flies across the map and hurts what it touches. The physics engine moves its body at the velocity
// it sets; it ends at the first thing that stops it or when its lifetime runs out, and then goes back to the
// pool "Projectile" or is destroyed, as its template's `_usingObjectPool` says.
class Projectile : public VisualObject {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    // The speed change of an accelerating projectile.
    void Update() override;
    // The touch handler.
    void OnTriggerBegin(Collider& other) override;

    virtual void Init(Vector2 position, Vector2 direction, Collider* ignoreCollider, int damageSource);
    // The effect of a hit on a unit of the target side.
    virtual void OnHitUnit(Unit& unit);
    // Once, at the end, before the object goes.
    virtual void OnProjectileDestroy() {}

    void IgnoreCollision() { _shouldIgnoreCollision = true; }
    // Ends the projectile now; a second call does nothing.
    void DestroyProjectile();

    Vector2 FlightDirection() const { return _direction; }
    // Launchers may change the flight after Init.
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    float CurrentSpeed() const { return _currentSpeed; }
    float StartingSpeed() const { return _startingSpeed; }
    void SetStartingSpeed(float speed) { _startingSpeed = speed; }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    float LifeTime() const { return _lifeTime; }
    void SetLifeTime(float lifeTime) { _lifeTime = lifeTime; }
    float Damage() const { return _damage; }
    void SetDamage(float damage) { _damage = damage; }
    int Tier() const { return _tier; }
    void SetTier(int tier) { _tier = tier; }
    SideType TargetSide() const { return _targetSide; }
    void SetTargetSide(SideType side) { _targetSide = side; }
    int DamageSourceIndex() const { return _damageSourceIndex; }
    bool IsUsingObjectPool() const { return _usingObjectPool; }
    bool IsEnded() const { return _isEnded; }

protected:
    Routine Coroutine_Lifetime();
    // The layers whose objects a touch can hit.
    uint32_t HitMask() const;
    // Whether the end returns the object to the pool "Projectile" rather than destroying it.
    virtual bool ReturnsToPool() const { return _usingObjectPool; }
    Body* GetBody() const { return _body.Get(); }

    bool _usingObjectPool = false;
    Vector2 _direction;
    float _moveSpeed = 5.0f;
    float _acceleration = 0.0f;
    float _startingSpeed = 0.0f;
    float _currentSpeed = 0.0f;
    float _lifeTime = 1.0f;
    float _damage = 3.0f;
    // Carried by templates; nothing reads it.
    float _knockbackAmount = 0.0f;
    bool _piercesUnits = false;
    bool _damageDestructibles = false;
    bool _damageBarricade = false;
    bool _shouldBounceOffWalls = false;
    Ref<Collider> _ignoreCollider;
    TargetType _targetType = TargetType::All;
    SideType _targetSide = SideType::Enemy;
    int _damageSourceIndex = -1;
    bool _shouldIgnoreCollision = false;
    int _tier = 0;

private:
    Ref<Body> _body;
    // Set at the end of a flight, so that a projectile ends once even when two touches arrive in one step.
    bool _isEnded = false;
};

} // namespace kestrune
