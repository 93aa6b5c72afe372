// Stand-in bodies, to be replaced.
#include "combat/projectiles/Projectile.h"

#include "combat/units/Unit.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace kestrune {

void Projectile::Describe(Fields& fields) {
    VisualObject::Describe(fields);
}
void Projectile::Wake() {}
void Projectile::Update() {}
void Projectile::OnTriggerBegin(Collider&) {}
void Projectile::Init(Vector2, Vector2, Collider*, int) {}
void Projectile::OnHitUnit(Unit&) {}
void Projectile::DestroyProjectile() {}
Routine Projectile::Coroutine_Lifetime() {
    co_return;
}

} // namespace kestrune
