#include "engine/EngineKinds.h"

#include "engine/scene/ComponentKinds.h"
#include "engine/scene/Pool.h"

namespace kestrune {

void AddEngineKinds(ComponentKinds& kinds) {
    kinds.Add<Pool>("Pool");
}

} // namespace kestrune
