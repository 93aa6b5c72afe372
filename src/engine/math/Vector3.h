#pragma once

#include "engine/math/Vector2.h"

namespace kestrune {

// A point in the plane with a depth; a smaller z is nearer to the viewer.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr bool operator==(const Vector3&) const = default;
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator*(Vector3 v, float factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}

} // namespace kestrune
