#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Fires a row of parallel bolts along its facing, and may be ready again without reloading.
class Trap_Bolt : public Trap {
public:
    void Describe(Fields& fields) override;
    void Load() override;
    void OnSkillComplete(Animator& animator, const AnimationClip& clip) override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
    // With a muzzle flash.
    Projectile* CreateProjectile(Vector2 offset, ProjectileType type, int damageSource) override;
    using Trap::CreateProjectile;

private:
    float _instantRechargeChance = 0.0f;
};

} // namespace kestrune
