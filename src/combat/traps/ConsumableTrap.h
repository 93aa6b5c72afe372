#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// A single-use trap, which removes itself when its attack ends.
class ConsumableTrap : public Trap {
public:
    // The consumables that act at once: a boost on a trap that reloads, or a repair of a damaged barricade.
    // True when the kind acts on that tile, and then, unless `checkOnly`, it has acted. Otherwise false, and
    // the player is told why when the kind acts at once but finds nothing there.
    static bool ProcessInstantEffect(ConsumableTrapType type, Tile* tile, bool checkOnly);
};

} // namespace kestrune
