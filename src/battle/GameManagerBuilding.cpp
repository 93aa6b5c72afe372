// Trap building, consumables, the restore of the last layout and the sacrificial pits.
#include "battle/GameManager.h"

#include "combat/traps/ConsumableTrap.h"
#include "combat/traps/Trap.h"
#include "engine/scene/Time.h"
#include "map/Field.h"

namespace kestrune {

GameManager::SacrificialPitInfo::SacrificialPitInfo(const SacrificialPitData& data, int index)
    : _index(index), _data(data) {
    SetCount(data.SacrificeCount);
}

void GameManager::SacrificialPitInfo::SetCount(int value) {
    _counter = value;
}

bool GameManager::SacrificialPitInfo::Sacrifice(UnitType /*unit*/) {
    if (!_isAvailable || _counter <= 0)
        return false;
    SetCount(_counter - 1);
    return _counter <= 0;
}

void GameManager::SacrificialPitInfo::Use() {}

Trap* GameManager::InstallTrap(int row, int col, TrapType type, Direction direction) {
    return _field ? _field->InstallTrap(row, col, type, direction, false) : nullptr;
}

ConsumableTrap* GameManager::InstallConsumableTrap(int /*row*/, int /*col*/, ConsumableTrapType /*type*/) {
    return nullptr;
}

bool GameManager::UseConsumableSkill(int /*row*/, int /*col*/, ConsumableTrapType /*type*/) {
    return false;
}

void GameManager::SetConsumableSkill(ConsumableTrapType /*type*/) {}

void GameManager::RestoreLastSetup() {}

bool GameManager::IsRestoreAvailable() const {
    return false;
}

GameManager::SacrificialPitInfo* GameManager::GetSacrificialPitInfo(int index) {
    return index >= 0 && index < std::ssize(_sacrificialPitInfos)
               ? &_sacrificialPitInfos[static_cast<size_t>(index)]
               : nullptr;
}

void GameManager::ActivateSacrificalPit(int /*index*/) {}

void GameManager::Beam(Vector2 /*targetPosition*/) {}

void GameManager::SetPlayerHasOpenedLoadoutMenu(bool opened) {
    _playerHasOpenedLoadoutMenu = opened;
}

void GameManager::CloseLoadOut() {
    _isLoadOutEnabled = false;
}

void GameManager::SpawnHighlightPathWisp(const Tile& /*tile*/) {}

Routine GameManager::Coroutine_SpawnHighlightPathWisp(std::vector<int> /*landRoutes*/,
                                                      std::vector<int> /*flyingRoutes*/) {
    co_return;
}

} // namespace kestrune
