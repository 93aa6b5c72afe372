#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Marks the enemies near it and pays for the soul of each one that dies.
class Trap_Harvester : public Trap {};

} // namespace kestrune
