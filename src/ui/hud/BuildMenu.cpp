/*
 * Remembers the tile the ring was last shown for, and the trap type when one is given. Hide
 * switches the owning object off.
 */
#include "ui/hud/BuildMenu.h"

#include "map/tiles/Tile.h"
#include "ui/hud/BuildButton.h"
#include "ui/hud/TierUpgradeButton.h"

namespace kestrune {

void BuildMenu::Describe(Fields&) {}
void BuildMenu::Wake() {}
void BuildMenu::LateUpdate() {}
void BuildMenu::Show(Tile* tile, int) {
    _pickedTile = tile;
}
// The reserved type outlasts a later Show with a number, which writes only the tile.
void BuildMenu::Show(Tile* tile, TrapType type) {
    _pickedTile = tile;
    _reservedTrapType = type;
}
// The picked tile is kept, so PickedTile still answers it afterwards.
void BuildMenu::Hide(bool) {
    Owner().SetActive(false);
}
void BuildMenu::UpdateGold(int) {}
void BuildMenu::UpdatePosition() {}
void BuildMenu::ShowDirection() {}
void BuildMenu::HideBuildButtons() {}
void BuildMenu::OnButtonLeft() {}
void BuildMenu::OnButtonRight() {}
void BuildMenu::OnButtonUp() {}
void BuildMenu::OnButtonDown() {}
void BuildMenu::SellInstallableBarricade() {}
void BuildMenu::OnButtonClick(int) {}
Tile* BuildMenu::PickedTile() const {
    return _pickedTile.Get();
}
void BuildMenu::OnDirectionClick(Direction) {}

} // namespace kestrune
