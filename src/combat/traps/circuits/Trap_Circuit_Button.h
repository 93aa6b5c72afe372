#pragma once

#include "combat/traps/circuits/Trap_Circuit.h"

namespace kestrune {

// The plate on a wall that starts a signal: it fires as a trap does, when an enemy steps in front of it, and
// its press sends a new signal down its wires.
class Trap_Circuit_Button : public Trap_Circuit {
public:
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
    // Presses it, when it is loaded.
    void OnClickAction(Vector2 position) override;
};

} // namespace kestrune
