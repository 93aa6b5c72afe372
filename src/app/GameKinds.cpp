#include "app/GameKinds.h"

#include "battle/effects/EffectManager.h"
#include "core/utility/RendererAPIChecker.h"
#include "engine/scene/ComponentKinds.h"

namespace kestrune {

void AddGameKinds(ComponentKinds& kinds) {
    kinds.Add<EffectManager>("EffectManager");
    kinds.Add<RendererAPIChecker>("RendererAPIChecker");
}

} // namespace kestrune
