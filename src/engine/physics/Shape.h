#pragma once

#include "engine/math/Vector2.h"

#include <algorithm>
#include <optional>

namespace kestrune {

// False for infinities, for what is not a number, and for sizes at which single precision falls apart.
inline bool IsUsable(float value) {
    constexpr float Limit = 1e6f;
    return std::abs(value) < Limit;
}
inline bool IsUsable(Vector2 v) {
    return IsUsable(v.x) && IsUsable(v.y);
}

// A circle or a turned box in the world. A point is a circle without a radius.
struct Shape {
    Vector2 center;
    // The box's own x axis, of length 1.
    Vector2 axis{1.0f, 0.0f};
    Vector2 halfSize;
    float radius = 0.0f;

    static Shape Circle(Vector2 center, float radius) {
        return {.center = center, .radius = std::abs(radius)};
    }
    static Shape Box(Vector2 center, Vector2 size, Vector2 axis = {1.0f, 0.0f}) {
        return {center, axis, {std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f}};
    }

    bool IsRound() const { return halfSize == Vector2{}; }
    Vector2 Up() const { return {-axis.y, axis.x}; }
    Vector2 ToLocal(Vector2 direction) const { return {Dot(direction, axis), Dot(direction, Up())}; }

    // Half the size of the upright box around the shape.
    Vector2 Reach() const {
        const float cosine = std::abs(axis.x);
        const float sine = std::abs(axis.y);
        return {cosine * halfSize.x + sine * halfSize.y + radius,
                sine * halfSize.x + cosine * halfSize.y + radius};
    }

    Shape Moved(Vector2 way) const { return {center + way, axis, halfSize, radius}; }

    Shape Grown(float margin) const {
        if (IsRound())
            return Circle(center, radius + margin);
        return {center, axis, halfSize + Vector2{margin, margin}};
    }
};

inline bool IsUsable(const Shape& shape) {
    return IsUsable(shape.center) && IsUsable(shape.Reach());
}

namespace detail {

bool OverlapBoxes(const Shape& a, const Shape& b);

inline bool OverlapCircle(const Shape& circle, const Shape& other) {
    const Vector2 local = other.ToLocal(circle.center - other.center);
    const Vector2 gap{std::max(std::abs(local.x) - other.halfSize.x, 0.0f),
                      std::max(std::abs(local.y) - other.halfSize.y, 0.0f)};
    const float radius = circle.radius + other.radius;
    return gap.SquaredLength() <= radius * radius;
}

} // namespace detail

// Shapes that only touch overlap too. Here, so that a search through a crowd tests each circle in place.
inline bool Overlap(const Shape& a, const Shape& b) {
    if (a.IsRound())
        return detail::OverlapCircle(a, b);
    return b.IsRound() ? detail::OverlapCircle(b, a) : detail::OverlapBoxes(a, b);
}

// The fraction of `path` after which `moving` first meets `target`: 0 when they overlap at the start.
std::optional<float> Sweep(const Shape& moving, Vector2 path, const Shape& target);

} // namespace kestrune
