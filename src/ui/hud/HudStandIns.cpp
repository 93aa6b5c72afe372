// Stand-in bodies of the display's widgets, until each is built in its own source.
#include "ui/hud/GameOverMenu.h"
#include "ui/hud/GameTextMessage.h"
#include "ui/hud/PauseMenu.h"
#include "ui/hud/RangeHighlight.h"
#include "ui/hud/SubBuildMenu.h"
#include "ui/hud/TierUpgradeButton.h"
#include "ui/hud/TrapPreview.h"

#include "combat/traps/Trap.h"
#include "map/tiles/Tile.h"
#include "ui/hud/GameUIManager.h"

namespace kestrune {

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
