#pragma once

#include "combat/projectiles/Projectile.h"

namespace kestrune {

// The rolling boulder: it crushes the units on its way, leaves a trail of dust, and tells how many it killed
// when it breaks.
class Projectile_Boulder : public Projectile {
public:
    void Update() override;
    void OnHitUnit(Unit& unit) override;
    void OnProjectileDestroy() override;

    int KillCount() const { return _killCount; }

private:
    float _smokeTrailTimer = 0.0f;
    float _smokeTrailInterval = 0.3f;
    int _killCount = 0;
};

} // namespace kestrune
