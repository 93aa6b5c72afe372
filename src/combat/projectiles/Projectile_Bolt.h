#pragma once

#include "combat/projectiles/Projectile.h"

namespace kestrune {

// The bolt trap's shot: it sticks in the unit it hits, and hurts big units a little more.
class Projectile_Bolt : public Projectile {
public:
    void OnHitUnit(Unit& unit) override;
    void OnProjectileDestroy() override;
};

} // namespace kestrune
