#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// The base of the wall traps that pass a signal on to their neighbours.
class Trap_Circuit : public Trap {};

} // namespace kestrune
