#include "battle/effects/EffectManager.h"

#include "core/settings/OptionManager.h"

namespace kestrune {

void EffectManager::Wake() {
    Instance = this;
}

void EffectManager::Start() {
    _particleLevel = OptionManager::ParticleLevel();
}

} // namespace kestrune
