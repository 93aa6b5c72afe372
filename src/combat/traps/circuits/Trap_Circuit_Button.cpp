/*
 * A click only starts the skill; the signal leaves from the skill's action.
 */
#include "combat/traps/circuits/Trap_Circuit_Button.h"

namespace kestrune {

void Trap_Circuit_Button::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/,
                                        int /*frame*/) {
    // Null makes the base start an empty list, with this button its first entry.
    CircuitAction(nullptr);
}

void Trap_Circuit_Button::OnClickAction(Vector2 /*position*/) {
    if (IsSkillUsable())
        UseSkill();
}

} // namespace kestrune
