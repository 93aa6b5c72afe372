#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Fires a row of parallel bolts along its facing, and may be ready again without reloading.
class Trap_Bolt : public Trap {
public:
    void Describe(Fields& fields) override;

private:
    float _instantRechargeChance = 0.0f;
};

} // namespace kestrune
