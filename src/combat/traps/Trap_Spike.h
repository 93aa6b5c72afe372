#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Stabs every unit on it, corpses too, and at tier 3 sets them burning.
class Trap_Spike : public Trap {
public:
    void Describe(Fields& fields) override;

private:
    Ref<Sprite> _lightSprite;
};

} // namespace kestrune
