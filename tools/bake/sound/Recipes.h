#pragma once

#include "bake/sound/Clip.h"
#include "bake/sound/Synth.h"

namespace kestrune::bake {

// The values of "loud" and "room", for sounds and pieces alike.
constexpr Range LoudnessRange{-50.0f, -6.0f};
constexpr Range RoomRange{0.1f, 10.0f};

// Renders every "sound" among the blocks of the files under art/sounds, in their order.
std::vector<Clip> RenderSounds(const std::vector<Block>& blocks);

} // namespace kestrune::bake
