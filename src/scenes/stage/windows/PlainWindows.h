#pragma once

#include "ui/windows/UIWindow.h"

namespace kestrune {

// Windows whose whole content is laid out in the scene; they only come and go.
class InfoWindow : public UIWindow {};
class CloudSaveWindow : public UIWindow {};

} // namespace kestrune
