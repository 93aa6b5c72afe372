#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// A single-use trap, which removes itself when its attack ends.
class ConsumableTrap : public Trap {};

} // namespace kestrune
