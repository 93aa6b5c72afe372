#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The visual effects of a scene with a map.
class EffectManager : public Component {
public:
    // The higher the level, the more of the particles are shown.
    static constexpr int ParticleLevel_Low = 0;
    static constexpr int ParticleLevel_Mid = 1;
    static constexpr int ParticleLevel_High = 2;

    // None in a scene without a map.
    static inline Ref<EffectManager> Instance;

    void Wake() override;
    void Start() override;

    int ParticleLevel() const { return _particleLevel; }
    void SetParticleLevel(int level) { _particleLevel = level; }

private:
    int _particleLevel = ParticleLevel_High;
};

} // namespace kestrune
