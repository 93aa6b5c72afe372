// The options window and the mastery window, with the least that the battle asks of them for now.
#include "ui/windows/OptionsMenu.h"
#include "ui/windows/UpgradeWindow.h"

#include "core/GameConstants.h"

namespace kestrune {

void OptionsMenu::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.AddHandler<&OptionsMenu::OnClickCloseButton>("OnClickCloseButton", *this);
}
void OptionsMenu::OnInitialize(bool) {}
void OptionsMenu::OnClickCloseButton() {
    GameConstants::PlaySFX("metal_lock");
    HideWindow();
}

void UpgradeWindow::Describe(Fields&) {}
void UpgradeWindow::Show() {
    Owner().SetActive(true);
}
void UpgradeWindow::Hide() {
    Owner().SetActive(false);
}
void UpgradeWindow::OnClickTrapButton(TrapType) {}
void UpgradeWindow::OnClickTrapButton(ConsumableTrapType) {}
void UpgradeWindow::OnClickTrapButton(ScalableUpgradeType) {}

} // namespace kestrune
