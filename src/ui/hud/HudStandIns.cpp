// Stand-in bodies of the display's widgets, until each is built in its own source.
#include "ui/hud/GameTextMessage.h"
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

} // namespace kestrune
