#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Aims harpoons at the first units in range; each harpoon drags its victim back towards the trap.
class Projectile_Harpoon;

class Trap_Harpoon : public Trap {
public:
    void Describe(Fields& fields) override;
    void Load() override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
    void OnTierChanged(int currentTier, int oldTier) override;

    // Turned from the facing by `angle` radians.
    Projectile_Harpoon* FireProjectileWithAngle(Vector2 offset, ProjectileType type, float angle);
    // The turn from the facing that points at the unit, in radians.
    float AimAt(const Unit& unit) const;
    // While a harpoon holds a unit the attack is under way, so the trap does not reload.
    void PlayPullingAnimation();
    void StopPullingAnimation();

    float PullDamage() const { return _pullDamage; }
    float PullForcePerSecond() const { return _pullForcePerSecond; }

private:
    float _pullDamage = 0.5f;
    float _pullForcePerSecond = 110.0f;
};

} // namespace kestrune
