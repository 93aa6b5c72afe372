#pragma once

#include "core/types/TrapTypes.h"
#include "ui/windows/UIWindow.h"

#include <vector>

namespace kestrune {

class BuildButton;
class Template;

// The window in which the deck is chosen before the first build. Its slot buttons mirror the bottom bar's
// deck buttons index by index; when it starts to hide, the deck is saved.
class LoadOutMenu : public UIWindow {
public:
    void Describe(Fields& fields) override;

    void ShowEquippedTrapButtonOnBottomBelt(int index);
    void ShowEquippedConsumableTrapButtonOnBottomBelt();
    void UpdateHighlight();
    void OnClickTrapButton(TrapType type);
    void OnClickTrapButton(ConsumableTrapType type);
    void OnHoverTrapButton(TrapType type);
    void OnHoverTrapButton(ConsumableTrapType type);

    // Bound to the window's done button.
    void OnClickDoneButton();

    std::vector<Ref<BuildButton>> _slotButtons;
    Ref<BuildButton> _consumableSlotButton;

protected:
    void OnInitialize(bool isFirstTime) override;
    void OnShowStarted() override;
    void OnHideStarted() override;
    void OnHideFinished() override;

private:
    void MakeSlotRow();

    const Template* _slotButtonPrefab = nullptr;
    const Template* _slotDummyPrefab = nullptr;
    Ref<Object> _slotButtonGroup;
};

} // namespace kestrune
