/*
 * Applies the usual rotation formula; the version for degrees converts its angle and calls the one
 * for radians.
 */
#pragma once

#include "engine/math/Math.h"
#include "engine/math/Vector2.h"

// Turns a vector counter-clockwise.
namespace kestrune::Vector2Extension {

inline Vector2 RotateWithRadian(Vector2 v, float radians) {
    // For a quarter turn, sine is 1 and cosine 0: (1, 0) becomes (0, 1).
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

inline Vector2 RotateWithDegree(Vector2 v, float degrees) {
    return RotateWithRadian(v, degrees * DegreesToRadians);
}

} // namespace kestrune::Vector2Extension
