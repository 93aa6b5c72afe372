#include "combat/traps/Trap.h"

#include "map/tiles/Tile.h"

namespace kestrune {

void Trap::Describe(Fields& fields) {
    VisualObject::Describe(fields);
    fields.Add("_type", _type);
    fields.Add("_updateRangeWithTerrain", _updateRangeWithTerrain);
}

void Trap::OnInstall(Tile& tile) {
    _parentTile = &tile;
}

} // namespace kestrune
