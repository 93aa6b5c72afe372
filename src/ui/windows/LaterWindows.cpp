// The mastery window, with the least that the battle asks of it for now.
#include "ui/windows/UpgradeWindow.h"

#include "core/GameConstants.h"

namespace kestrune {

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
