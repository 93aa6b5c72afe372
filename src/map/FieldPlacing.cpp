/*
 * Puts traps, consumables, units and pit indicators on the finished map and takes traps off again.
 * Installing follows one pattern: test the tile, instantiate the template, set the object up, then
 * record it in the tile's slot. The trap counts move with InstallTrap and RemoveTrap, and
 * InstalledTrapCount is derived from them. A barricade changes where units can walk, so both
 * adding and removing one go through OnBarricadeChanged to refresh flow fields, shadows and nearby
 * ranges.
 */
#include "map/Field.h"

#include "combat/traps/consumables/ConsumableTrap.h"
#include "combat/units/Unit.h"
#include "core/data/DataManager.h"
#include "core/services/AchievementManager.h"
#include "core/utility/Utility.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "map/PrefabManager.h"
#include "map/objects/Decoration.h"

#include <numeric>

namespace kestrune {
namespace {

// How many cells away a barricade can still cut a trap's range short.
constexpr int BarricadeReach = 3;
// The largest shift on either axis, so that units from one entrance tile do not all start on the
// same point.
constexpr float SpawnScatter = 0.1f;

// The wall's collider comes first, then that of a barricade carrying the trap; on a tile with
// neither the answer is null.
Ref<Collider> ColliderUnderTrap(const Tile& tile) {
    if (tile.WallCollider)
        return tile.WallCollider;
    return tile._trapInstallableBarricade ? tile._trapInstallableBarricade->Owner().Get<Collider>() : nullptr;
}

} // namespace

Trap* Field::InstallTrap(int row, int col, TrapType type, Direction direction, bool isPrebuilt) {
    Tile* const tile = GetTile(row, col);
    // Only _installedTrap blocks the tile. A barricade held in _trapInstallableBarricade does not,
    // which lets a trap be put on it.
    if (!tile || tile->_installedTrap)
        return nullptr;
    auto* const trap = Utility::Instantiate<Trap>(PrefabManager::GetTrapPrefab(type), &Owner());
    if (!trap)
        return nullptr;
    trap->IsPrebuilt = isPrebuilt;
    trap->SetPosition(tile->Position());
    trap->SetDirection(direction);
    // Runs before the tile's slot is filled, so at its start OnInstall still finds _installedTrap
    // empty.
    trap->OnInstall(*tile);
    tile->_installedTrap = trap;
    trap->_parentCollider = ColliderUnderTrap(*tile);
    if (type == TrapType::Barricade)
        OnBarricadeChanged(row, col);

    // Priced before it is counted, as the player saw it.
    trap->SetSpentGold(trap->SpentGold() + DataManager::GetTrapPrice(type));
    // The count passed on already includes this trap. Prebuilt and renewed traps come through here
    // too, so they are reported like the player's.
    AchievementManager::OnBuildTrap(type, ++_trapCount[ToIndex(type)]);
    return trap;
}

void Field::RemoveTrap(int row, int col) {
    Tile* const tile = GetTile(row, col);
    if (!tile)
        return;
    // A reference to the slot itself, so that clearing it below empties the right one. A trap
    // standing on a barricade goes first, and a second call takes the barricade.
    Ref<Trap>& slot = tile->_installedTrap ? tile->_installedTrap : tile->_trapInstallableBarricade;
    Trap* const trap = slot.Get();
    if (!trap)
        return;
    trap->OnSell();
    trap->Owner().Destroy();
    slot = nullptr;
    if (trap->Type() == TrapType::Barricade) {
        // The cell must be open again before the flow fields are recomputed, or units would still
        // be steered around it.
        tile->_isPassable = true;
        OnBarricadeChanged(row, col);
    }

    --_trapCount[ToIndex(trap->Type())];
    if (trap->Tier() >= GameConstants::TrapLastTier)
        AddFinalTierTrapCount(trap->Type(), -1);
    if (trap->IsPrebuilt)
        --_prebuiltTrapCount[ToIndex(trap->Type())];
}

// Rows grow upwards, so row plus reach is the top. A barricade at row 10, column 5 refreshes the
// traps in rows 7 to 13 and columns 2 to 8.
void Field::OnBarricadeChanged(int row, int col) {
    UpdateFlowField(true, true);
    UpdateShadow();
    UpdateTrapRangeInArea(col - BarricadeReach, row + BarricadeReach, col + BarricadeReach,
                          row - BarricadeReach);
}

// Bounds are inclusive, and cells off the grid are skipped, so callers need not clamp them. With
// top below bottom nothing happens.
void Field::UpdateTrapRangeInArea(int left, int top, int right, int bottom) {
    for (int row = bottom; row <= top; ++row) {
        for (int col = left; col <= right; ++col) {
            const Tile* const tile = GetTile(row, col);
            if (tile && tile->_installedTrap && tile->_installedTrap->_updateRangeWithTerrain)
                tile->_installedTrap->UpdateRangeWithTerrain();
        }
    }
}

// Seven traps on the map, two of them prebuilt, give five.
int Field::InstalledTrapCount() const {
    return std::reduce(_trapCount.begin(), _trapCount.end()) -
           std::reduce(_prebuiltTrapCount.begin(), _prebuiltTrapCount.end());
}

ConsumableTrap* Field::InstallConsumableTrap(int row, int col, ConsumableTrapType type) {
    Tile* const tile = GetTile(row, col);
    // Consumables have a slot of their own and are not part of _trapCount. They need a passable
    // cell, so one under a barricade is refused.
    if (!tile || !tile->_isPassable || tile->InstalledConsumableTrap)
        return nullptr;
    auto* const trap =
        Utility::Instantiate<ConsumableTrap>(PrefabManager::GetConsumableTrapPrefab(type), &Owner());
    if (!trap)
        return nullptr;
    trap->SetPosition(tile->Position());
    trap->OnInstall(*tile);
    tile->InstalledConsumableTrap = trap;
    return trap;
}

void Field::RemoveConsumableTrap(int row, int col) {
    // The slot is emptied before the object is destroyed, leaving the tile free for another
    // consumable.
    if (Tile* const tile = GetTile(row, col); tile && tile->InstalledConsumableTrap)
        std::exchange(tile->InstalledConsumableTrap, nullptr)->Owner().Destroy();
}

Unit* Field::SpawnUnit(UnitType type, int routeIndex) {
    Vector2 position = Random::Pick(GetRouteInfo(routeIndex).StartingPoints)->Position();
    position.x += Random::Range(-SpawnScatter, SpawnScatter);
    position.y += Random::Range(-SpawnScatter, SpawnScatter);
    return SpawnUnit(type, position, routeIndex);
}

Unit* Field::SpawnUnit(UnitType type, Vector2 position, int routeIndex) {
    // Looked up first, so an unknown route throws before a unit exists.
    const RouteInfo& route = GetRouteInfo(routeIndex);
    auto* const unit = Utility::Instantiate<Unit>(PrefabManager::GetUnitPrefab(type), nullptr);
    if (!unit)
        return nullptr;
    unit->SetPosition(position);
    unit->SpawnedPosition = position;
    unit->_route = routeIndex;
    unit->_startPoint = route.StartPointID;
    return unit;
}

Object* Field::CreateSacrificalPitIndicator(const SacrificialPitData& data) {
    const Template* const prefab = PrefabManager::GetDecorationPrefab(DecorationType::SacrificalPitIndicator);
    auto* const indicator = Utility::Instantiate<Decoration>(prefab, _decorationTransform.Get());
    if (!indicator)
        return nullptr;
    // If either corner of the pit is off the grid, GetCenterOfRect gives the zero vector and the
    // indicator lands at the origin.
    indicator->SetPosition(GetCenterOfRect(data.Left, data.Top, data.Right, data.Bottom));
    return &indicator->Owner();
}

} // namespace kestrune
