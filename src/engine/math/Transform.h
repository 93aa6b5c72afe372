#pragma once

#include "engine/math/Vector2.h"

#include <optional>

namespace kestrune {

// Maps an object's own space to another: where its axes and its origin end up. Depths only add up, so that
// scaling a panel never reorders what lies on it.
struct Transform {
    Vector2 xAxis{1.0f, 0.0f};
    Vector2 yAxis{0.0f, 1.0f};
    Vector2 origin;
    float z = 0.0f;

    // Scales, then turns counter-clockwise, then moves.
    static Transform From(Vector2 position, float degrees = 0.0f, Vector2 scale = {1.0f, 1.0f});

    constexpr Vector2 ApplyToDirection(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vector2 Apply(Vector2 point) const { return ApplyToDirection(point) + origin; }

    // The point that Apply maps to `point`; none when a scale is 0.
    std::optional<Vector2> Unapply(Vector2 point) const;
};

// First `inner`, then `outer`.
constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.ApplyToDirection(inner.xAxis), outer.ApplyToDirection(inner.yAxis),
            outer.Apply(inner.origin), outer.z + inner.z};
}

} // namespace kestrune
