#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Fires a stream of flame volleys that set units burning.
class Trap_Inferno : public Trap {
public:
    void Describe(Fields& fields) override;

private:
    int _tickCount = 10;
};

} // namespace kestrune
