/*
 * Answers by layer first and by component second, so an object-layer body without a Trap_Barricade
 * is no wall.
 */
#include "combat/units/UnitWalls.h"

#include "combat/traps/Trap_Barricade.h"
#include "core/GameConstants.h"
#include "engine/scene/Object.h"

namespace kestrune {

bool IsWall(const Object& object) {
    if (object.IsOnLayers(GameConstants::WallLayer))
        return true;
    return object.IsOnLayers(GameConstants::ObjectLayer) && object.Get<Trap_Barricade>() != nullptr;
}

} // namespace kestrune
