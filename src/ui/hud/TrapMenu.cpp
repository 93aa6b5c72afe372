/*
 * Keeps the chosen trap and switches the menu's object on and off. Hide leaves the trap stored, so
 * Trap can still answer it afterwards.
 */
#include "ui/hud/TrapMenu.h"

#include "combat/traps/Trap.h"
#include "ui/hud/TierUpgradeButton.h"
#include "ui/windows/Tooltip.h"

namespace kestrune {

void TrapMenu::Describe(Fields&) {}
void TrapMenu::Wake() {}
void TrapMenu::Update() {}
void TrapMenu::LateUpdate() {}

kestrune::Trap* TrapMenu::Trap() const {
    return _trap.Get();
}

void TrapMenu::SetTrap(kestrune::Trap* trap) {
    _trap = trap;
}

// A null trap leaves the menu as it was, whether open or closed.
void TrapMenu::Show(kestrune::Trap* trap, int) {
    if (!trap)
        return;
    _trap = trap;
    Owner().SetActive(true);
}

void TrapMenu::Hide(bool) {
    Owner().SetActive(false);
}

void TrapMenu::UpdateGold(int) {}
void TrapMenu::UpdatePosition() {}

} // namespace kestrune
