#pragma once

#include "ui/windows/UIWindow.h"

namespace kestrune {

// The options window.
class OptionsMenu : public UIWindow {
public:
    void Describe(Fields& fields) override;
    // Bound to the window's close button.
    void OnClickCloseButton();

protected:
    void OnInitialize(bool isFirstTime) override;
};

} // namespace kestrune
