#pragma once

#include "ui/windows/UIWindow.h"

namespace kestrune {

// The encyclopedia of enemies: a row per enemy, shown once a stage that brings it has been played.
class Encyclopedia : public UIWindow {
public:
    void Describe(Fields& fields) override;
};

} // namespace kestrune
