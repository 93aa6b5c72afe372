#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Fires one dart at a time from two alternating barrels, with a small spread.
class Trap_Dart : public Trap {
public:
    void Load() override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;

    // Within ±`angleRange` radians of the facing.
    Projectile* FireProjectileWithRandomizedAngle(Vector2 offset, ProjectileType type, float angleRange);

private:
    // The next dart leaves the -0.02 barrel when set, else the +0.02 one.
    bool alternatingFireBoolean = false;
};

} // namespace kestrune
