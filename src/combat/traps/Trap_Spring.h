#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Throws units far along its facing; at tier 3 it also slows whatever stands on it.
class Trap_Spring : public Trap {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;

private:
    float _slowCooldownTimer = 0.0f;
    float _slowCooldown = 0.25f;
    float _slowDuration = 0.25f;
    float _speedMultiplier = 0.65f;
};

} // namespace kestrune
