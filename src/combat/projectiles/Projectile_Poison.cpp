/*
 * Applies poison on contact and shows a pooled cloud's remaining life as its size. Wake keeps a
 * copy of the template's speeds, Init puts them back before each launch, and Update then counts
 * the life down and rescales the sprite.
 */
#include "combat/projectiles/Projectile_Poison.h"

#include "combat/units/Unit.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace kestrune {

namespace {

constexpr float PoisonLifeTime = 4.0f;
constexpr Vector3 PoisonColorFix{0.15f, 0.3f, 0.0f};
constexpr float PoisonTickTime = 0.333f;
// About 12 ticks of 0.333 s fit into the 4 s, for about 4 damage in total.
constexpr float PoisonDamagePerTick = 0.333f;

} // namespace

void Projectile_Poison::Describe(Fields& fields) {
    Projectile::Describe(fields);
    fields.Add("_animator", _animator);
}

void Projectile_Poison::Wake() {
    Projectile::Wake();
    _reservedStartingSpeed = _startingSpeed;
    _reservedAcceleration = _acceleration;
}

void Projectile_Poison::Init(Vector2 position, Vector2 direction, Collider* ignoreCollider,
                             int damageSource) {
    _startingSpeed = _reservedStartingSpeed;
    _acceleration = _reservedAcceleration;
    Projectile::Init(position, direction, ignoreCollider, damageSource);
    _remainLifeTime = _lifeTime;
    // A reused cloud may still have the shrunken scale of its last flight.
    ShowRemainingLife();
}

void Projectile_Poison::Update() {
    Projectile::Update();
    _remainLifeTime = std::max(0.0f, _remainLifeTime - Time::Delta());
    ShowRemainingLife();
}

void Projectile_Poison::ShowRemainingLife() {
    if (!_sprite)
        return;
    // With 0.5 s left of 2 s the scale is 0.25; a zero life time gives 0 instead of a division by
    // zero.
    const float scale = _lifeTime > 0.0f ? _remainLifeTime / _lifeTime : 0.0f;
    _sprite->SetScale(scale);
}

void Projectile_Poison::OnHitUnit(Unit& unit) {
    unit.AddBuff(Buff(unit, BuffType::Poison, PoisonLifeTime, PoisonColorFix, 0)
                     .SetDamageOverTime(PoisonTickTime, PoisonDamagePerTick, _damageSourceIndex));
}

} // namespace kestrune
