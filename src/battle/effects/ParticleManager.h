#pragma once

#include "engine/scene/Pool.h"

namespace kestrune {

// Hands out the map's particles from the pool "Particle".
class ParticleManager : public Component {
public:
    // Forgets the instance and its pool; the scene's unloading removes the objects.
    static void Clear() {
        _instance = nullptr;
        _pool = nullptr;
    }

private:
    static inline Ref<ParticleManager> _instance;
    static inline Ref<Pool> _pool;
};

} // namespace kestrune
