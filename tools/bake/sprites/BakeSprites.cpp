#include "bake/sprites/BakeSprites.h"

namespace kestrune::bake {

void BakeSprites(const Job&) {}

} // namespace kestrune::bake
