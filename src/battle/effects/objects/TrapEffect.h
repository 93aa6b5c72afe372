#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Sits on a trap for as long as a state of that trap lasts.
class TrapEffect : public Component {
public:
    void SetParentTrap(Trap& trap) {
        _parentTrap = &trap;
        Owner().SetLocalPosition(trap.Position(), 0.0f);
    }

protected:
    Ref<Trap> _parentTrap;
};

// Sparks around a stunned trap.
class Effect_TrapStun : public TrapEffect {};

// Gears on a boosted trap.
class Effect_Boost : public TrapEffect {};

} // namespace kestrune
