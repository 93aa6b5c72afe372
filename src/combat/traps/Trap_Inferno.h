#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Fires a stream of flame volleys that set units burning.
class Trap_Inferno : public Trap {
public:
    void Describe(Fields& fields) override;
    void Load() override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
    void OnTierChanged(int currentTier, int oldTier) override;
    // Also cuts a stream short.
    void Stun(float time) override;

    int TickCount() const { return _tickCount; }

private:
    Routine Coroutine_Fire();

    int _tickCount = 10;
};

} // namespace kestrune
