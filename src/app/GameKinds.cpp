#include "app/GameKinds.h"

#include "engine/scene/ComponentKinds.h"

namespace kestrune {

void AddGameKinds([[maybe_unused]] ComponentKinds& kinds) {}

} // namespace kestrune
