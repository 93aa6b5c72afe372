#pragma once

#include "ui/windows/UIWindow.h"

namespace kestrune {

// The list of achievements, one row each, earned or not.
class AchievementWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
};

} // namespace kestrune
