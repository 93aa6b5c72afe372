#pragma once

#include "engine/math/Random.h"
#include "engine/scene/Object.h"

namespace kestrune {

class ParticleEmitter;

// A burst of sparks where the pointer lets go of an interface element.
class TapEffect : public Component {
public:
    // "_tapParticle".
    void Describe(Fields& fields) override;
    void Update() override;

private:
    static constexpr uint64_t TapSeed = 0x7a9e;

    Ref<ParticleEmitter> _tapParticle;
    // Its own sequence: a cosmetic burst must not move the game's draws.
    RandomGenerator _random{TapSeed};
};

} // namespace kestrune
