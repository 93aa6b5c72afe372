/*
 * Carries a projectile from Init, which sets it moving and starts its lifetime countdown, to
 * DestroyProjectile, the one way out for hits, time running out and subclasses alike. In between,
 * Update changes the speed of accelerating shots, and OnTriggerBegin sorts touches by layer, then
 * by what the object is. Subclasses hook in through OnHitUnit and OnProjectileDestroy. Since
 * pooled objects fly many times, every launch must go through Init, which clears what the last
 * flight left behind.
 */
#include "combat/projectiles/Projectile.h"

#include "combat/traps/Trap_Barricade.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/math/Math.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"
#include "map/objects/DestructibleBody.h"
#include "map/objects/MineCart.h"

#include <cmath>

namespace kestrune {

namespace {

// Starting and stopping the countdown find each other by this name.
constexpr std::string_view LifetimeRoutine = "Coroutine_Lifetime";
constexpr std::string_view PoolName = "Projectile";

} // namespace

void Projectile::Describe(Fields& fields) {
    VisualObject::Describe(fields);
    fields.Add("_usingObjectPool", _usingObjectPool);
    fields.Add("_moveSpeed", _moveSpeed);
    fields.Add("_acceleration", _acceleration);
    fields.Add("_startingSpeed", _startingSpeed);
    fields.Add("_currentSpeed", _currentSpeed);
    fields.Add("_lifeTime", _lifeTime);
    fields.Add("_damage", _damage);
    fields.Add("_knockbackAmount", _knockbackAmount);
    fields.Add("_piercesUnits", _piercesUnits);
    fields.Add("_damageDestructibles", _damageDestructibles);
    fields.Add("_damageBarricade", _damageBarricade);
    fields.Add("_shouldBounceOffWalls", _shouldBounceOffWalls);
    fields.Add("_targetType", _targetType);
    fields.Add("_targetSide", _targetSide);
    fields.Add("_tier", _tier);
}

// Init and Update reach the body through this reference; without one the projectile gets no
// velocity, though its lifetime still runs.
void Projectile::Wake() {
    _body = Owner().Get<Body>();
}

void Projectile::Update() {
    // The speed heads for `_moveSpeed` and stops changing once it is reached, so the last step may
    // overshoot: 4.9 with acceleration 10 and a frame of 0.02 s ends at 5.1 for a target of 5.
    // Without acceleration the velocity from Init is left alone.
    const bool speedsUp = _acceleration > 0.0f && _currentSpeed < _moveSpeed;
    const bool slowsDown = _acceleration < 0.0f && _currentSpeed > _moveSpeed;
    if (!speedsUp && !slowsDown)
        return;
    _currentSpeed += _acceleration * Time::Delta();
    if (Body* const body = _body.Get())
        body->SetVelocity(_direction * _currentSpeed);
}

void Projectile::Init(Vector2 position, Vector2 direction, Collider* ignoreCollider, int damageSource) {
    SetPosition(position);
    _direction = direction.Normalized();
    _isEnded = false;

    float speed = _moveSpeed;
    // For an accelerating projectile `_moveSpeed` is the speed to reach, not the one to start
    // with.
    if (_acceleration != 0.0f) {
        _currentSpeed = _startingSpeed;
        speed = _startingSpeed;
    }
    if (Body* const body = _body.Get()) {
        body->WakeUp();
        body->SetVelocity(_direction * speed);
    }
    // The art faces down when unturned.
    Owner().SetLocalRotation(std::atan2(_direction.y, _direction.x) * RadiansToDegrees + 90.0f);

    // A pooled projectile taken out again must not keep the countdown of its previous flight.
    StopRoutine(LifetimeRoutine);
    StartRoutine(LifetimeRoutine, Coroutine_Lifetime());

    _ignoreCollider = ignoreCollider;
    _damageSourceIndex = damageSource;
    // Lifts an IgnoreCollision from an earlier flight; otherwise a reused projectile would pass
    // through everything.
    _shouldIgnoreCollision = false;
}

// The touch handler deals no damage to units itself, so an override has to deal its own.
void Projectile::OnHitUnit(Unit& unit) {
    unit.Damage(_damage, AttackType::Physical, DamageType::Once, _damageSourceIndex);
}

// AirOnly leaves out objects and mine carts, so such shots pass them by. A bouncing projectile
// leaves out walls: touching one is then no hit and does not end the flight.
uint32_t Projectile::HitMask() const {
    uint32_t mask = 0;
    switch (_targetType) {
    case TargetType::AirOnly:
        mask = GameConstants::AirLayer;
        break;
    case TargetType::GroundOnly:
        mask = GameConstants::UnitLayer | GameConstants::ObjectLayer | GameConstants::MineCartLayer;
        break;
    case TargetType::All:
        mask = GameConstants::UnitLayer | GameConstants::AirLayer | GameConstants::ObjectLayer |
               GameConstants::MineCartLayer;
        break;
    default:
        // No units at all, but walls still stop it.
        break;
    }
    if (!_shouldBounceOffWalls)
        mask |= GameConstants::WallLayer;
    return mask;
}

void Projectile::OnTriggerBegin(Collider& other) {
    // Two touches of one step arrive one after the other: once the first has ended the flight, the rest
    // are void.
    if (_isEnded || _shouldIgnoreCollision || _ignoreCollider == &other)
        return;
    Object& touched = other.Owner();
    if (!touched.IsOnLayers(HitMask()))
        return;

    // Without this flag a door or cart falls through to the last line, which ends the flight
    // without hurting it.
    if (_damageDestructibles) {
        bool wasDestructible = false;
        if (auto* const door = touched.Get<DestructibleBody>()) {
            door->Damage(_damage, AttackType::Physical, DamageType::Once,
                         GameConstants::DamageSourceIndex_None);
            wasDestructible = true;
        }
        if (auto* const cart = touched.Get<MineCart>()) {
            cart->Damage(_damage, Position());
            wasDestructible = true;
        }
        if (wasDestructible) {
            if (!_piercesUnits)
                DestroyProjectile();
            return;
        }
    }

    // A barricade stops even a piercing projectile. The cast drops the fraction, so 3.7 damage
    // counts as 3.
    if (_damageBarricade) {
        if (auto* const barricade = touched.Get<Trap_Barricade>()) {
            barricade->Damage(static_cast<int>(_damage));
            DestroyProjectile();
            return;
        }
    }

    if (auto* const unit = touched.Get<Unit>()) {
        // Units of the other side are passed through; the flight goes on.
        if (unit->Side() != _targetSide)
            return;
        OnHitUnit(*unit);
        if (!_piercesUnits)
            DestroyProjectile();
        return;
    }

    // Whatever else lies on a hit layer, such as a wall, ends the flight, piercing or not.
    DestroyProjectile();
}

void Projectile::DestroyProjectile() {
    if (_isEnded)
        return;
    // Set before the hook below, so that a nested call returns at once instead of ending the
    // flight twice.
    _isEnded = true;
    StopRoutine(LifetimeRoutine);
    // Runs while the object is still in place, so overrides can use its position and direction for
    // their effects.
    OnProjectileDestroy();

    if (Body* const body = _body.Get())
        body->SetVelocity({});
    if (ReturnsToPool()) {
        // If no such pool is found, the object is destroyed like an unpooled one.
        if (Pool* const pool = Pool::Find(PoolName)) {
            pool->Despawn(Owner());
            return;
        }
    }
    Owner().Destroy();
}

Routine Projectile::Coroutine_Lifetime() {
    co_await Wait(_lifeTime);
    DestroyProjectile();
}

} // namespace kestrune
