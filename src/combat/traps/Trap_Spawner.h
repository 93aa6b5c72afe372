#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

class Unit;

// Calls the player's own units to a rally tile beside it.
class Trap_Spawner : public Trap {
public:
    // One of its units died.
    void OnUnitDead(Unit& /*unit*/) {}

    Ref<Tile> _rallyPointTile;
};

} // namespace kestrune
