#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Fires one dart at a time from two alternating barrels, with a small spread.
class Trap_Dart : public Trap {
public:
    void Describe(Fields& fields) override;

private:
    bool alternatingFireBoolean = false;
};

} // namespace kestrune
