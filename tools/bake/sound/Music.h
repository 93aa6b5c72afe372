#pragma once

#include "bake/sound/Clip.h"
#include "bake/sound/Synth.h"

namespace kestrune::bake::sound {

// Renders every "piece" among the blocks of the files under art/music, in their order and in stereo.
std::vector<Clip> RenderMusic(const std::vector<Block>& blocks);

} // namespace kestrune::bake::sound
