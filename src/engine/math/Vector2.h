/*
 * Gives points and directions of the plane their arithmetic, component by component, along with
 * length, distance and dot product. The compound operators are built on the binary ones, so each
 * rule is written once.
 */
#pragma once

#include <cmath>

namespace kestrune {

// A point or a direction in the plane; y points up.
struct Vector2 {
    // A vector no longer than this has no direction.
    static constexpr float Epsilon = 1e-5f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }

    // A vector too short to have a direction gives the zero vector, which callers must expect; (3,
    // 4) has length 5 and gives (0.6, 0.8).
    Vector2 Normalized() const {
        const float length = Length();
        return length > Epsilon ? Vector2{x / length, y / length} : Vector2{};
    }

    // Compares exactly, without a tolerance, so a value that was rounded on its way may differ
    // from its source.
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(Vector2 v, float factor) {
    return {v.x * factor, v.y * factor};
}
constexpr Vector2 operator*(float factor, Vector2 v) {
    return v * factor;
}
constexpr Vector2 operator/(Vector2 v, float divisor) {
    return {v.x / divisor, v.y / divisor};
}
constexpr Vector2& operator+=(Vector2& a, Vector2 b) {
    return a = a + b;
}
constexpr Vector2& operator-=(Vector2& a, Vector2 b) {
    return a = a - b;
}
constexpr Vector2& operator*=(Vector2& v, float factor) {
    return v = v * factor;
}

// Positive when both point to the same side, 0 at right angles, negative when they oppose.
constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}

} // namespace kestrune
