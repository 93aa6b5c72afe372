#pragma once

#include "engine/scene/Pool.h"

#include <deque>

namespace kestrune {

class Particle;

// Hands out the map's particles from the capped pool "Particle". When that has none left it hands out the
// oldest live one again, so their number has a ceiling and new effects always show.
class ParticleManager : public Component {
public:
    void Start() override;

    // Null without a manager or a pool.
    static Particle* GetParticle();
    static void DespawnParticle(Particle& particle);
    // Forgets everything; the scene's unloading removes the objects.
    static void Clear();

private:
    static inline Ref<ParticleManager> _instance;

    Ref<Pool> _pool;
    const Template* _template = nullptr;
    // Oldest first.
    std::deque<Ref<Particle>> _liveParticles;
};

} // namespace kestrune
