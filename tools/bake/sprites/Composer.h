#pragma once

#include "bake/sprites/Palette.h"
#include "bake/sprites/Sprite.h"

namespace kestrune::bake {

// Draws every sprite and part that the lines define, in their order. The format is told in docs/SPRITES.md.
std::vector<Sprite> ComposeSprites(std::vector<Line> lines, const Palette& palette);

} // namespace kestrune::bake
