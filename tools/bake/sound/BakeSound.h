#pragma once

#include "bake/common/Job.h"

namespace kestrune::bake {

// Turns the recipes of art/sounds into Sound/<clip>.wav.
void BakeSounds(const Job& job);

// Turns the scores of art/music into Music/<piece>.wav.
void BakeMusic(const Job& job);

} // namespace kestrune::bake
