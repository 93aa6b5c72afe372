#pragma once

#include "combat/projectiles/Projectile.h"

namespace kestrune {

// The dart trap's shot; at tier 3 it throws back the unit it hits.
class Projectile_Dart : public Projectile {
public:
    void OnHitUnit(Unit& unit) override;
    void OnProjectileDestroy() override;
};

} // namespace kestrune
