#pragma once

#include "engine/math/Vector2.h"

namespace kestrune {

// An upright rectangle given by its bottom left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // Takes two opposite corners in any order.
    static constexpr Rect FromCorners(Vector2 a, Vector2 b) {
        const Vector2 min{a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
        const Vector2 max{a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y};
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    static constexpr Rect Around(Vector2 center, Vector2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // The left and bottom edges are inside, the right and top edges outside.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    constexpr bool operator==(const Rect&) const = default;
};

// What two rectangles have in common; it has no width or no height when they lie apart.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min{a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    const Vector2 max{a.Max().x < b.Max().x ? a.Max().x : b.Max().x,
                      a.Max().y < b.Max().y ? a.Max().y : b.Max().y};
    return {min.x, min.y, max.x > min.x ? max.x - min.x : 0.0f, max.y > min.y ? max.y - min.y : 0.0f};
}

} // namespace kestrune
