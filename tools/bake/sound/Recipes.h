#pragma once

#include "bake/sound/Clip.h"
#include "bake/sound/Synth.h"

namespace kestrune::bake::sound {

// Renders every "sound" among the blocks of the files under art/sounds, in their order.
std::vector<Clip> RenderSounds(const std::vector<Block>& blocks);

} // namespace kestrune::bake::sound
