#pragma once

#include "ui/windows/UIWindow.h"

namespace kestrune {

// Brings the progress of a cloud slot onto this device, after a question.
class CloudImportWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
};

} // namespace kestrune
