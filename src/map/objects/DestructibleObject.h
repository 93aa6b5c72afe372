#pragma once

#include "map/VisualObject.h"

namespace kestrune {

// A door.
class DestructibleObject : public VisualObject {};

} // namespace kestrune
