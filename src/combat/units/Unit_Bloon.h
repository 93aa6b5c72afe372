#pragma once

#include "combat/units/Unit.h"

namespace kestrune {

// The balloon. It follows the walkers' path over open ground and the fliers' path while it floats over
// holes, lava or walls, whatever its physics layer says.
class Unit_Bloon : public Unit {
public:
    void Update_Move(Tile& currentTile) override;
};

} // namespace kestrune
