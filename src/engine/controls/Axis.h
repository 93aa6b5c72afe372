#pragma once

#include "engine/math/Vector2.h"

namespace kestrune {

enum class Axis { Horizontal, Vertical };

// The way in which lists and scrollbars run: to the right, or down.
constexpr Vector2 ReadingDirection(Axis axis) {
    return axis == Axis::Horizontal ? Vector2{1.0f, 0.0f} : Vector2{0.0f, -1.0f};
}

// How far along the axis a point lies.
constexpr float Along(Axis axis, Vector2 point) {
    return Dot(point, ReadingDirection(axis));
}

// The point moved to that distance along the axis.
constexpr Vector2 MovedAlong(Axis axis, Vector2 point, float distance) {
    return axis == Axis::Horizontal ? Vector2{distance, point.y} : Vector2{point.x, -distance};
}

} // namespace kestrune
