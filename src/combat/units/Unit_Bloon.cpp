/*
 * Tries a skill when CheckBattle is false, then steers by the tile beneath: off spikes, along the
 * route, or nowhere without a route or field.
 */
#include "combat/units/Unit_Bloon.h"

#include "core/GameConstants.h"
#include "map/Field.h"
#include "map/tiles/Tile.h"

namespace kestrune {

void Unit_Bloon::Update_Move(Tile& currentTile) {
    if (!CheckBattle() && CheckSkill())
        UseSkill();
    if (currentTile.Type() == TileType::SpikedWall) {
        // Off the spikes first.
        MoveTo(GameConstants::DirectionVector(currentTile.Direction));
    } else if (_routeInfo && Field::Instance) {
        // Asked anew on each call, so the choice of path changes with the tile.
        const bool overOpenGround = currentTile.IsPassable(false);
        MoveWithPath(Field::Instance->GetTargetPoint(_route, RouteCursor(), !overOpenGround, X(), Y()));
    } else {
        MoveTo({});
    }
}

} // namespace kestrune
