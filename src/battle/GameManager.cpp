// Stand-in bodies, to be replaced.
#include "battle/GameManager.h"

#include "battle/waves/SpawnManager.h"
#include "combat/traps/ConsumableSkill.h"

namespace kestrune {

GameManager::~GameManager() = default;

void GameManager::Describe(Fields&) {}
void GameManager::Wake() {}
void GameManager::Start() {}
void GameManager::Update() {}
void GameManager::LateUpdate() {}
void GameManager::OnApplicationPause(bool) {}
void GameManager::SetGold(int gold) {
    _gold = gold;
}
void GameManager::SetLife(int life) {
    _life = life;
}
void GameManager::SetEXP(int exp) {
    _earnedEXP = exp;
}
void GameManager::SetFreeBarricadeCount(int count) {
    _freeBarricadeCount = count;
}
void GameManager::SetKillStreak(int streak) {
    _killStreak = streak;
}
int GameManager::CurrentWave() const {
    return 0;
}
void GameManager::CalcLifeAndGold() {}
void GameManager::SetBloomState(bool) {}
void GameManager::SetLiquidState(bool) {}
bool GameManager::IncreaseExpUsingSlotMachine(int) {
    return false;
}
void GameManager::ShakeCamera(float magnitude) {
    if (_cameraManager)
        _cameraManager->ShakeCamera(magnitude);
}
void GameManager::SetTimeScale(TimeActionType, float) {}
void GameManager::PauseGame(bool) {}
void GameManager::PauseGameWithoutMenu() {}
bool GameManager::NextWave() {
    return false;
}
void GameManager::SetCallNextWaveButtonVisibility(bool) {}
void GameManager::SaveGameResult() {}
void GameManager::FinishGame() {}
void GameManager::OnUnitDead(UnitType, SideType, Vector2, UnitDeathReason, int, int) {}
void GameManager::ToggleManualSpawning() {}
void GameManager::NextUnitType() {}
void GameManager::PrevUnitType() {}
void GameManager::IncreaseSpawnInterval() {}
void GameManager::DecreaseSpawnInterval() {}
void GameManager::ToggleHealthBarVisibility() {}

} // namespace kestrune
