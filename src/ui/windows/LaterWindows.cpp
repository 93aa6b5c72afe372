// The load-out window and tab, the options window and the mastery window, with the least that the battle asks
// of them for now.
#include "ui/windows/LoadOutMenu.h"
#include "ui/windows/LoadOutWidget.h"
#include "ui/windows/OptionsMenu.h"
#include "ui/windows/UpgradeWindow.h"

#include "ui/hud/BuildButton.h"

namespace kestrune {

void LoadOutMenu::Describe(Fields& fields) {
    UIWindow::Describe(fields);
}
void LoadOutMenu::ShowEquippedTrapButtonOnBottomBelt(int) {}
void LoadOutMenu::ShowEquippedConsumableTrapButtonOnBottomBelt() {}
void LoadOutMenu::UpdateHighlight() {}
void LoadOutMenu::OnClickTrapButton(TrapType) {}
void LoadOutMenu::OnClickTrapButton(ConsumableTrapType) {}
void LoadOutMenu::OnHoverTrapButton(TrapType) {}
void LoadOutMenu::OnHoverTrapButton(ConsumableTrapType) {}
void LoadOutMenu::OnShowStarted() {}
void LoadOutMenu::OnHideStarted() {}

void LoadOutWidget::Describe(Fields& fields) {
    fields.Add("_newMark", _newMark);
}
void LoadOutWidget::Show(bool) {
    Owner().SetActive(true);
}
void LoadOutWidget::Hide() {
    Owner().SetActive(false);
}
void LoadOutWidget::OnClick() {}

void OptionsMenu::Describe(Fields& fields) {
    UIWindow::Describe(fields);
}
void OptionsMenu::OnInitialize(bool) {}

void UpgradeWindow::Describe(Fields&) {}
void UpgradeWindow::Show() {}
void UpgradeWindow::Hide() {}
void UpgradeWindow::OnClickTrapButton(TrapType) {}
void UpgradeWindow::OnClickTrapButton(ConsumableTrapType) {}
void UpgradeWindow::OnClickTrapButton(ScalableUpgradeType) {}

} // namespace kestrune
