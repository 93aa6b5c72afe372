#include "engine/EngineKinds.h"

#include "engine/scene/ComponentKinds.h"
#include "engine/scene/Pool.h"
#include "engine/sound/SoundSource.h"

namespace kestrune {

void AddEngineKinds(ComponentKinds& kinds) {
    kinds.Add<Pool>("Pool");
    kinds.Add<SoundSource>("SoundSource");
}

} // namespace kestrune
