// Stand-in bodies, to be replaced.
#include "combat/projectiles/Projectile_Harpoon.h"

#include "combat/traps/Trap_Harpoon.h"
#include "combat/units/Unit.h"

namespace kestrune {

void Projectile_Harpoon::Describe(Fields& fields) {
    Projectile::Describe(fields);
}
void Projectile_Harpoon::Update() {}
void Projectile_Harpoon::OnHitUnit(Unit&) {}
void Projectile_Harpoon::OnProjectileDestroy() {}
void Projectile_Harpoon::Init(Vector2, Vector2, Collider*, int, Trap_Harpoon&) {}
void Projectile_Harpoon::PlaceRope(Vector2) {}

} // namespace kestrune
