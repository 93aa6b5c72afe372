// What a tap on the map or a build button leads to: builds, rally points, the rings, selling and upgrading.
#include "ui/hud/GameUIManager.h"

#include "battle/GameManager.h"
#include "core/data/TrapData.h"
#include "map/tiles/Tile.h"

namespace kestrune {

bool GameUIManager::IsBuilding() const {
    return false;
}
bool GameUIManager::IsInstallingConsumableTrap() const {
    return false;
}
bool GameUIManager::IsWatingForPositionInput() const {
    return false;
}
bool GameUIManager::OnClickTerrain(Vector2, Tile*) {
    return false;
}
void GameUIManager::OnRightClickTerrain(Vector2, Tile*) {}
void GameUIManager::OnClickBuildButton(TrapType, Tile*) {}
void GameUIManager::OnClickBuildButton(TrapType type) {
    _selectedTrapType = type;
}
void GameUIManager::OnInstallingConsumableButton(Tile*) {}
void GameUIManager::OnClickTierUpgradeButton(int, const TrapTierData*) {}
bool GameUIManager::ShowRangeHighlight(Tile*) {
    return false;
}
bool GameUIManager::OnClickCancel() {
    return false;
}
void GameUIManager::HideSelection() {}
bool GameUIManager::Fits(TrapType, const TrapData&, const Tile&) const {
    return false;
}

} // namespace kestrune
