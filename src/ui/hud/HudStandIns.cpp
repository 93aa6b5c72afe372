// Stand-in bodies of the display's widgets, until each is built in its own source.
#include "ui/hud/BottomPanel.h"
#include "ui/hud/BuildButton.h"
#include "ui/hud/GameOverMenu.h"
#include "ui/hud/GameTextMessage.h"
#include "ui/hud/PauseMenu.h"
#include "ui/hud/RangeHighlight.h"
#include "ui/hud/SubBuildMenu.h"
#include "ui/hud/TierUpgradeButton.h"
#include "ui/hud/TopPanel.h"
#include "ui/hud/TrapPreview.h"
#include "ui/hud/WaveBar.h"

#include "combat/traps/Trap.h"
#include "map/tiles/Tile.h"
#include "ui/hud/GameUIManager.h"

namespace kestrune {

// BuildButton
void BuildButton::Describe(Fields&) {}
void BuildButton::Start() {}
void BuildButton::SetType(TrapType type) {
    _type = type;
}
void BuildButton::SetType(ConsumableTrapType type) {
    _consumableType = type;
}
void BuildButton::SetType(ScalableUpgradeType type) {
    _scalableType = type;
}
void BuildButton::OnClick() {}
void BuildButton::OnToggleHover(Hoverable&) {}
void BuildButton::UpdateGold(int) {}
void BuildButton::SetCooldown(float) {}
void BuildButton::Flash() {}
void BuildButton::SetGameUIManager(GameUIManager* manager) {
    _gameUIManager = manager;
}
void BuildButton::SetSelectedTile(Tile* tile) {
    _selectedTile = tile;
}
Tile* BuildButton::SelectedTile() const {
    return _selectedTile.Get();
}
Routine BuildButton::Coroutine_Flash() {
    co_return;
}
void AvailableTrapButton::Describe(Fields& fields) {
    BuildButton::Describe(fields);
}
void AvailableTrapButton::SetLevel(int) {}
void AvailableTrapButton::SetHighlight(bool) {}
void AvailableTrapButton::OnClick() {}
void AvailableTrapButton::OnToggleHover(Hoverable&) {}

// BottomPanel
void BottomPanel::Describe(Fields&) {}
void BottomPanel::Init() {}
void BottomPanel::Toggle() {}
void BottomPanel::Show() {}
void BottomPanel::Hide() {}
Routine BottomPanel::Coroutine_Toggle() {
    co_return;
}
Routine BottomPanel::Coroutine_MoveTo(Vector2) {
    co_return;
}
Routine BottomPanel::Coroutine_FadeFlash(Ref<Sprite>) {
    co_return;
}

// WaveBar
void WaveBar::Describe(Fields&) {}
void WaveBar::Init(int index, const WaveData& data, Object* parent) {
    _waveIndex = index + 1;
    _waveData = &data;
    Owner().SetParent(parent);
}
void WaveBar::InitEndlessMode(int index, const WaveData& data, Object* parent) {
    Init(index, data, parent);
    _isEndlessMode = true;
}
void WaveBar::OnClick() {}
void WaveBar::SetBlink(bool flag) {
    _isBlinking = flag;
}
void WaveBar::SetHighlightWithStartingPoint(int) {}
void WaveBar::SetHighlightWithFinishPoint(int) {}
void WaveBar::SetOffset(float) {}
Routine WaveBar::Coroutine_Blink() {
    co_return;
}
Routine WaveBar::Coroutine_Highlight() {
    co_return;
}

// TopPanel
void TopPanel::Describe(Fields&) {}
void TopPanel::Update() {}
void TopPanel::SetInfo(Trap*) {}
void TopPanel::SetInfo(std::string_view, std::string_view, int, int) {}
void TopPanel::SetInfo(HittableObject*) {}
void TopPanel::SetInfo(MineCart*) {}
void TopPanel::SetInfo(Decoration*) {}
void TopPanel::Hide() {}
void TopPanel::Show() {}
void TopPanel::UpdateTrapInfo(Trap&) {}
void TopPanel::UpdateObjectInfo(HittableObject&) {}
void TopPanel::UpdateMineCartInfo(MineCart&) {}
void TopPanel::UpdateDecorationInfo(Decoration&) {}
Routine TopPanel::Coroutine_Show() {
    co_return;
}
Routine TopPanel::Coroutine_Hide() {
    co_return;
}

// SubBuildMenu
void SubBuildMenu::Describe(Fields&) {}
void SubBuildMenu::Show(TrapType, float, int) {}
void SubBuildMenu::Hide() {}
void SubBuildMenu::UpdateGold(int) {}

// TierUpgradeButton
void TierUpgradeButton::Describe(Fields&) {}
void TierUpgradeButton::Init(TrapType type, int tierIndex, const TrapTierData* tierData, Trap*) {
    _trapType = type;
    _index = tierIndex;
    _tierData = tierData;
}
void TierUpgradeButton::UpdateGold(int) {}
void TierUpgradeButton::OnClick() {}
void TierUpgradeButton::OnToggleHover(Hoverable&) {}

// RangeHighlight
void RangeHighlight::Describe(Fields&) {}
void RangeHighlight::Wake() {}
void RangeHighlight::LateUpdate() {}
void RangeHighlight::Show(Tile*, RangeHighlightType, int) {}
void RangeHighlight::Hide() {}
bool RangeHighlight::CheckPositionInRange(Vector2) const {
    return false;
}
Trap* RangeHighlight::TargetTrap() const {
    return _targetTrap.Get();
}
void RangeHighlight::SetTargetTrap(Trap* trap) {
    _targetTrap = trap;
}
Tile* RangeHighlight::TargetTile() const {
    return _targetTile.Get();
}

// TrapPreview
void TrapPreview::Describe(Fields&) {}
void TrapPreview::Show(std::string_view, bool, bool) {}
void TrapPreview::Hide() {}
void TrapPreview::SetRotation(int) {}

// GameTextMessage
void GameTextMessage::Describe(Fields&) {}
void GameTextMessage::ShowMessage(std::string_view, Color) {}
Routine GameTextMessage::Coroutine_ShowMessage() {
    co_return;
}

// GameOverMenu
void GameOverMenu::Describe(Fields&) {}
void GameOverMenu::Show(bool, int, int, int, bool) {}
void GameOverMenu::ShowEndlessMode(int, int) {}
void GameOverMenu::Hide() {}
void GameOverMenu::ScaleExplosion(Object*, float) {}

// PauseMenu
void PauseMenu::Describe(Fields&) {}
void PauseMenu::TogglePauseMenu() {
    _isPauseMenuActive = !_isPauseMenuActive;
}
void PauseMenu::OnClickOptionsButton() {}
void PauseMenu::OnClickExit() {}
void PauseMenu::OnClickRestart() {}
void PauseMenu::ShowBlackCover() {}
void PauseMenu::HideBlackCover() {}
void PauseMenu::SetRandomProtip() {}
void PauseMenu::HideProTip() {}

} // namespace kestrune
