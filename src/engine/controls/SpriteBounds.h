#pragma once

#include "engine/math/Rect.h"

namespace kestrune {

class Sprite;

// What a sprite of any kind covers in its object's space, in world units.
Rect BoundsOf(Sprite& sprite);

} // namespace kestrune
