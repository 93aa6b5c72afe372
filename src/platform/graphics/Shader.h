#pragma once

#include <compare>

namespace kestrune::platform {

enum class Effect { Sprite, GatherGlow, Blur };

// One program. Without a graphics card every instruction of a fragment shader counts, so a sprite's shader
// holds only the parts that its batch needs.
struct ShaderChoice {
    Effect effect = Effect::Sprite;
    bool lifts = false;
    bool evensTexels = false;
    bool hasHole = false;

    auto operator<=>(const ShaderChoice&) const = default;
};

// A linked program with the places of its uniforms; one that it lacks is -1, which GL ignores.
struct Shader {
    unsigned program = 0;
    int targetSize = -1;
    int surfaceSize = -1;
    int holeBox = -1;
    int holeShape = -1;
    int blurStep = -1;

    // Throws with the driver's message when it does not compile.
    static Shader Build(const ShaderChoice& choice);
};

} // namespace kestrune::platform
