#include "ui/hud/GameUIManager.h"

#include "battle/CameraManager.h"
#include "battle/GameManager.h"
#include "battle/waves/WaveData.h"
#include "engine/controls/ProgressBar.h"
#include "engine/controls/Toggle.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Template.h"
#include "engine/text/TextMesh.h"
#include "map/tiles/Tile.h"
#include "ui/hud/BottomPanel.h"
#include "ui/hud/BuildButton.h"
#include "ui/hud/BuildMenu.h"
#include "ui/hud/GameOverMenu.h"
#include "ui/hud/GameTextMessage.h"
#include "ui/hud/NotificationManager.h"
#include "ui/hud/PauseMenu.h"
#include "ui/hud/RangeHighlight.h"
#include "ui/hud/SubBuildMenu.h"
#include "ui/hud/TopPanel.h"
#include "ui/hud/TrapMenu.h"
#include "ui/hud/TrapPreview.h"
#include "ui/hud/WaveBar.h"
#include "ui/windows/LoadOutMenu.h"
#include "ui/windows/LoadOutWidget.h"
#include "ui/windows/OptionsMenu.h"
#include "ui/windows/Tooltip.h"
#include "ui/windows/UITextEffect.h"
#include "ui/windows/UpgradeWindow.h"

namespace kestrune {

void GameUIManager::Describe(Fields& fields) {
    fields.Add("_cameraManager", _cameraManager);
    fields.Add("_finalCamera", _finalCamera);
    fields.Add("_hudCamera", _hudCamera);
    fields.Add("_buildButtonPrefab", _buildButtonPrefab);
    fields.Add("_consumableButtonPrefab", _consumableButtonPrefab);
    fields.Add("_buildButtonDummyPrefab", _buildButtonDummyPrefab);
    fields.Add("_bottomPanel", _bottomPanel);
    fields.Add("_subBuildMenu", _subBuildMenu);
    fields.Add("_speedButton", _speedButton);
    fields.Add("_goldMesh", _goldMesh);
    fields.Add("_restorePreviousSetupButton", _restorePreviousSetupButton);
    fields.Add("_consumableGroup", _consumableGroup);
    fields.Add("_freeBarricadeBuildButton", _freeBarricadeBuildButton);
    fields.Add("_freeBarricadeCountTextMesh", _freeBarricadeCountTextMesh);
    fields.Add("_topPanel", _topPanel);
    fields.Add("_experienceMesh", _experienceMesh);
    fields.Add("_lifeMesh", _lifeMesh);
    fields.Add("_killStreakMesh", _killStreakMesh);
    fields.Add("_waveBarPrefab", _waveBarPrefab);
    fields.Add("_leftPanelTransform", _leftPanelTransform);
    fields.Add("_waveBarTransform", _waveBarTransform);
    fields.Add("_tooltip", _tooltip);
    fields.Add("_waveTooltip", _waveTooltip);
    fields.Add("_nextWaveMessage", _nextWaveMessage);
    fields.Add("_gameProgressBarGroup", _gameProgressBarGroup);
    fields.Add("_gameProgressBar", _gameProgressBar);
    fields.Add("_gameProgressBarMaxFillRatio", _gameProgressBarMaxFillRatio);
    fields.Add("_gameProgressBarMaskTransform", _gameProgressBarMaskTransform);
    fields.Add("_gameProgressBarParticleTransform", _gameProgressBarParticleTransform);
    fields.Add("_gameOverMenu", _gameOverMenu);
    fields.Add("_messageTexts", _messageTexts);
    fields.Add("_loadOutMenu", _loadOutMenu);
    fields.Add("_loadOutWidget", _loadOutWidget);
    fields.Add("_pauseMenu", _pauseMenu);
    fields.Add("_pauseText", _pauseText);
    fields.Add("_optionsMenu", _optionsMenu);
    fields.Add("_startButton", _startButton);
    fields.Add("_notificationManager", _notificationManager);
    fields.Add("_upgradeWindow", _upgradeWindow);
    fields.Add("_trapPreview", _trapPreview);
    fields.Add("_buildMenu", _buildMenu);
    fields.Add("_rangeHighlight", _rangeHighlight);
    fields.Add("_trapMenu", _trapMenu);
}

void GameUIManager::Start() {
    Instance = this;
}

void GameUIManager::Update() {}

void GameUIManager::SetGold(int gold) {
    _gold = gold;
}
void GameUIManager::SetLife(int life) {
    _life = life;
}
void GameUIManager::SetKillStreak(int streak) {
    _killStreak = streak;
}
void GameUIManager::UpdateExperienceText(int value) {
    _experience = value;
}
void GameUIManager::SetFreeBarricadeBuildButtonVisibility(bool) {}
void GameUIManager::SetFreeBarricadeCount(int) {}
void GameUIManager::UpdateSpeedButtons() {}

void GameUIManager::ShowMessage(std::string_view message, Color color, MessageType type) {
    _messages.push_back({std::string(message), color, type});
}

void GameUIManager::FlashConsumableButtons() {
    ++_consumableFlashCount;
}
void GameUIManager::OnNextWaveCall() {}

void GameUIManager::ShowGameOver(bool victory, int gem, int gainedEXP, int lastEXP, bool isFirstClear) {
    if (_hasResult)
        return;
    _hasResult = true;
    _result = {
        .isVictory = victory, .gem = gem, .exp = gainedEXP, .lastEXP = lastEXP, .isFirstClear = isFirstClear};
}

void GameUIManager::ShowGameOverEndlessMode(int gainedEXP, int lastEXP) {
    if (_hasResult)
        return;
    _hasResult = true;
    _result = {.isVictory = true, .isEndless = true, .exp = gainedEXP, .lastEXP = lastEXP};
}

void GameUIManager::TogglePauseText() {
    _isPauseTextVisible = !_isPauseTextVisible;
}
void GameUIManager::TogglePauseText(bool flag) {
    _isPauseTextVisible = flag;
}
void GameUIManager::SetGameProgressBarVisibility(bool) {}

bool GameUIManager::IsBottomPanelVisible() const {
    return false;
}

bool GameUIManager::IsMoveRangeExtended() const {
    return (_buildMenu && _buildMenu->IsVisible()) || (_trapMenu && _trapMenu->IsVisible());
}

void GameUIManager::SetStageInfo(const StageWaveData& stageData) {
    _stageInfo = &stageData;
}
void GameUIManager::SetStageInfoEndlessMode(const StageWaveData&) {}
void GameUIManager::AddWaveBar(const WaveData&) {}
void GameUIManager::SetWaveSkip(bool flag) {
    _isWaveSkipOn = flag;
    if (GameManager::Instance)
        GameManager::Instance->SetCallNextWaveButtonVisibility(flag);
}
void GameUIManager::HighlightWaveBarWithStartingPoint(const Tile&) {}
void GameUIManager::HighlightWaveBarWithFinishingPoint(const Tile&) {}

void GameUIManager::TogglePauseMenu() {}
void GameUIManager::OpenPauseMenu() {}
void GameUIManager::ToggleOptionsMenu() {}
void GameUIManager::PauseButtonDown() {}
void GameUIManager::PauseButtonUp() {}
void GameUIManager::OnClickSpeedButton() {}

void GameUIManager::OnClickStartButton() {
    if (GameManager::Instance)
        GameManager::Instance->NextWave();
}

bool GameUIManager::IsTacticalPauseOn() const {
    return GameManager::Instance && GameManager::Instance->IsTacticallyPaused();
}

void GameUIManager::ResetDeck() {}
void GameUIManager::SaveDeck() {}
bool GameUIManager::IsTrapEquipped(TrapType) const {
    return false;
}
void GameUIManager::AddTrapToDeck(TrapType) {}
void GameUIManager::RemoveTrapFromDeck(TrapType) {}
void GameUIManager::SetConsumableDeck(ConsumableTrapType) {}

int GameUIManager::ShowTooltip(TrapType, Vector3) {
    return -1;
}
int GameUIManager::ShowTooltip(ConsumableTrapType, Vector3) {
    return -1;
}
int GameUIManager::ShowTooltip(const WaveData&, int, bool) {
    return -1;
}
int GameUIManager::ShowTooltip(std::string_view, std::string_view, Vector3, bool) {
    return -1;
}
bool GameUIManager::HideTooltip(int) {
    return false;
}
bool GameUIManager::HideWaveTooltip() {
    if (GameManager::Instance)
        GameManager::Instance->CursorPreviewWaveData = nullptr;
    return false;
}

void GameUIManager::OnClickExitGame() {}
void GameUIManager::OnClickRestartGame() {}
void GameUIManager::RestartGame() {}
void GameUIManager::ExitGame(bool) {}

Object* GameUIManager::HudObject() const {
    return Owner().Find("HUD");
}

void GameUIManager::AdjustResolution() {}
void GameUIManager::MakeDeckButtons() {}
void GameUIManager::MakeConsumableButton() {}
void GameUIManager::OfferLoadOut() {}
void GameUIManager::UpdateGoldText() {}
void GameUIManager::UpdateWaveColumn() {}
void GameUIManager::Process_BackKey() {}

} // namespace kestrune
