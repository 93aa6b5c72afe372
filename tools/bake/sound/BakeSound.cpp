#include "bake/sound/BakeSound.h"

namespace kestrune::bake {

void BakeSounds(const Job&) {}

void BakeMusic(const Job&) {}

} // namespace kestrune::bake
