/*
 * Flies a harpoon on a rope and, once it hits, drags the unit towards the trap. Init copies the
 * pull values from the trap, and Update first counts down the short flight; after OnHitUnit has
 * attached the harpoon, Update pulls the unit, moves the harpoon along and redraws the rope.
 * Harpoons in the same unit share its `_harpoonCount`: OnHitUnit raises it and OnProjectileDestroy
 * lowers it, so the two must stay paired.
 */
#include "combat/projectiles/Projectile_Harpoon.h"

#include "battle/effects/EffectManager.h"
#include "combat/traps/Trap_Harpoon.h"
#include "combat/units/Unit.h"
#include "core/services/AchievementManager.h"
#include "engine/drawing/SizedSprite.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

constexpr float FlightTime = 0.4f;
// Beyond this the rope snaps.
constexpr float MaxRopeLength = 1.0f;
constexpr float RopeWidth = 2.0f;
constexpr float DustSpacing = 0.1f;
// A unit about to die of the pull is finished off.
constexpr float FinishingHP = 2.0f;
constexpr float FinishingDamage = 15.0f;

float ExtraDamage(const Unit& unit) {
    if (unit.Type() == UnitType::Boss_Robot)
        return 0.0f;
    // A tenth of the maximum, so 200 hit points give 20 extra and the cap holds from 500 up.
    return std::min(unit.MaxHP() * 0.1f, 50.0f);
}

// Multiplies the trap's pull once, at the hit: the two kinds at the top are dragged harder, while
// bosses hardly move.
float PullForceFactor(UnitType type) {
    switch (type) {
    case UnitType::Adventurer:
    case UnitType::Thief:
        return 1.5f;
    case UnitType::Boss_Robot:
    case UnitType::Boss_Knight:
        return 0.2f;
    default:
        return 1.0f;
    }
}

} // namespace

void Projectile_Harpoon::Describe(Fields& fields) {
    Projectile::Describe(fields);
    fields.Add("_rope", _rope);
    fields.Add("_ropeSprite", _ropeSprite);
}

// An overload, not an override: launchers must call this one, since the base form would leave the
// trap, the rope's tie and the pull values as they were.
void Projectile_Harpoon::Init(Vector2 position, Vector2 direction, Collider* ignoreCollider, int damageSource,
                              Trap_Harpoon& parentTrap) {
    _parentTrap = &parentTrap;
    _pullDamage = parentTrap.PullDamage();
    // Copied afresh for each flight because OnHitUnit multiplies it; otherwise the factors of
    // earlier hits would pile up in a reused harpoon.
    _pullForcePerSecond = parentTrap.PullForcePerSecond();
    _isAttachedToUnit = false;
    _attachedUnit = nullptr;
    _flightTime = FlightTime;
    _pullDamageTimer = 0.0f;
    _ropeAttachPosition = position;
    // The base launch also starts the lifetime countdown, and nothing here stops it on a hit, so
    // `_lifeTime` limits flight and pull together.
    Projectile::Init(position, direction, ignoreCollider, damageSource);
    PlaceRope(position);
}

void Projectile_Harpoon::Update() {
    // The base Update is not called, so acceleration settings have no effect on a harpoon.
    if (IsEnded())
        return;
    if (!_isAttachedToUnit) {
        _flightTime -= Time::Delta();
        if (_flightTime < 0.0f) {
            DestroyProjectile();
            return;
        }
        PlaceRope(Position());
        return;
    }

    // A unit that is gone, or about to go, lets the harpoon loose.
    Unit* const unit = _attachedUnit.Get();
    if (!unit || unit->_destroyReserved || unit->IsFalling() || unit->IsDead()) {
        DestroyProjectile();
        return;
    }

    const float deltaTime = Time::Delta();
    const Vector2 unitPosition = unit->Position();
    // A unit that has not had its first frame has no body to pull yet.
    Body* const body = unit->HasStarted() ? unit->GetBody() : nullptr;
    if (body) {
        const Vector2 away = (unitPosition - _ropeAttachPosition).Normalized();
        // The vector points from the tie to the unit, and the minus sign turns it into a pull
        // towards the tie.
        body->AddForce(away * -(_pullForcePerSecond * deltaTime));
    }

    // A single harpoon only pulls. From two on, each runs its own timer and deals its own ticks.
    if (unit->_harpoonCount > 1) {
        _pullDamageTimer += deltaTime;
        if (_pullDamageTimer > _pullDamageInterval) {
            if (unit->HP() < FinishingHP)
                unit->Damage(FinishingDamage, AttackType::Physical, DamageType::Once, _damageSourceIndex);
            else
                unit->Damage(_pullDamage, AttackType::Physical, DamageType::Tick, _damageSourceIndex);
            EffectManager::SpawnBlood(Position(), 0.0f, 360.0f);
            _pullDamageTimer = 0.0f;
        }
    }

    SetPosition(unitPosition);
    PlaceRope(unitPosition);
    // Checked after the move, against the unit's position in this frame.
    if (Distance(_ropeAttachPosition, unitPosition) > MaxRopeLength)
        DestroyProjectile();
}

// Needs `_piercesUnits` to be set: otherwise the base touch handler ends the harpoon as soon as
// this returns, and there is no pull.
void Projectile_Harpoon::OnHitUnit(Unit& unit) {
    if (Body* const body = GetBody()) {
        // From here Update places the harpoon on the unit, so its own body rests and further
        // touches are ignored; the next Init undoes both.
        body->SetVelocity({});
        body->Sleep();
    }
    IgnoreCollision();
    _isAttachedToUnit = true;
    _attachedUnit = &unit;

    const float damage = _damage + ExtraDamage(unit);
    unit.Damage(damage, AttackType::Physical, DamageType::Once, _damageSourceIndex);
    _pullForcePerSecond *= PullForceFactor(unit.Type());
    // Raised before the achievement call, so that the count includes this harpoon.
    unit._harpoonCount += 1;
    AchievementManager::OnHarpoonHit(unit._harpoonCount);
    if (Trap_Harpoon* const trap = _parentTrap.Get())
        trap->PlayPullingAnimation();
    EffectManager::SpawnImpactDust(Position(), 3.0f, _direction, Random::Range(2, 5));
    EffectManager::SpawnBloodExplosion(Position() + _direction * 0.07f);
}

void Projectile_Harpoon::OnProjectileDestroy() {
    // Undoes what the hit did, and only if there was one. Trap and unit may both be gone by now,
    // so each is looked up again.
    if (_isAttachedToUnit) {
        if (Trap_Harpoon* const trap = _parentTrap.Get())
            trap->StopPullingAnimation();
        if (Unit* const unit = _attachedUnit.Get())
            unit->_harpoonCount -= 1;
    } else {
        EffectManager::SpawnImpact(Position(), 0.25f);
    }

    // A line of dust along the rope, from the trap to the harpoon.
    const Vector2 rope = Position() - _ropeAttachPosition;
    const float ropeLength = rope.Length();
    const Vector2 along = rope.Normalized();
    // A rope of 0.25 gets dust at 0.1, 0.2 and 0.3, so the last puff may lie just past the
    // harpoon; a rope without length gets none.
    for (int step = 1; static_cast<float>(step - 1) * DustSpacing < ropeLength; ++step)
        EffectManager::SpawnDust(_ropeAttachPosition + along * (static_cast<float>(step) * DustSpacing),
                                 1.0f);
}

void Projectile_Harpoon::PlaceRope(Vector2 end) {
    Object* const rope = _rope.Get();
    if (!rope)
        return;
    const Vector2 fromTie = end - _ropeAttachPosition;
    // The rope is placed by its middle and given its full length below, so that it spans from the
    // tie to the end.
    const Vector2 middle = _ropeAttachPosition + fromTie * 0.5f;
    // The rope hangs in the harpoon's parent's space, where the positions are.
    const Object* const parent = Owner().Parent();
    const Vector2 worldMiddle = parent ? parent->WorldTransform().Apply(middle) : middle;
    rope->SetWorldPosition(worldMiddle);
    // At launch both ends coincide and give no direction, so the rope keeps its former turn until
    // the harpoon has moved.
    if (fromTie.SquaredLength() > Vector2::Epsilon * Vector2::Epsilon)
        rope->SetWorldRotation(std::atan2(fromTie.y, fromTie.x) * RadiansToDegrees + 90.0f);
    if (SizedSprite* const sprite = _ropeSprite.Get())
        sprite->SetSize({RopeWidth, fromTie.Length() * PixelsPerUnit});
}

} // namespace kestrune
