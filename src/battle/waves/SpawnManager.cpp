// Stand-in bodies, to be replaced.
#include "battle/waves/SpawnManager.h"

#include "combat/units/Unit.h"

namespace kestrune {

void SpawnManager::Update() {}
void SpawnManager::Init(GameManager&) {}
void SpawnManager::InitEndless(GameManager&) {}
void SpawnManager::StartSpawn() {}
void SpawnManager::Stop() {}
Unit* SpawnManager::SpawnUnit(UnitType, int) {
    return nullptr;
}
void SpawnManager::BossNotification(int) {}

} // namespace kestrune
