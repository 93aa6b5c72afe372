#pragma once

#include "engine/math/Vector2.h"

#include <string_view>

namespace kestrune {

enum class MaterialKind {
    // texel * colour.
    Tint,
    // Adds texel * colour to what lies behind.
    Additive,
    // texel + (1 - colour): white changes nothing, black flashes white.
    UnitBody,
    // A tint whose TiledSprite scrolls by "_FlowX" and "_FlowY", in tiles.
    Liquid,
    // A tint with a hole of "_Radius" around "_CenterX", "_CenterY".
    RoundCover,
    // A tint with a hole of "_Width" by "_Height" around the same.
    SquareCover,
};

// How one renderer's texels become pixels. A hole is measured in world units from the middle of the view.
struct Material {
    MaterialKind kind = MaterialKind::Tint;
    Vector2 flow;
    Vector2 holeCenter;
    Vector2 holeSize;
    float holeRadius = 0.0f;

    // Both throw for a name that no kind has.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
};

} // namespace kestrune
