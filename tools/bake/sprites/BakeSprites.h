#pragma once

#include "bake/common/Job.h"

namespace kestrune::bake {

// Turns art/sprites into the atlas pages and their index, Atlas/Sprites.json.
void BakeSprites(const Job& job);

} // namespace kestrune::bake
