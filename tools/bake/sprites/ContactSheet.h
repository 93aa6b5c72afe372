#pragma once

#include "bake/sprites/Sprite.h"

#include <span>

namespace kestrune::bake {

// The sprites side by side under their names, enlarged as far as still fits on a screen.
Image DrawContactSheet(std::span<const Sprite* const> sprites);

} // namespace kestrune::bake
