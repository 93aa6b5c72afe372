#pragma once

#include "combat/projectiles/Projectile.h"

namespace kestrune {

// A burning bat that flies straight and bursts on the first unit it meets.
class Projectile_Firebat : public Projectile {
public:
    void OnHitUnit(Unit& unit) override;
    void OnProjectileDestroy() override;
};

} // namespace kestrune
