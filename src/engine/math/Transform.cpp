/*
 * Builds a transform from a position, an angle and a scale, and inverts one by solving its two
 * axes for the point.
 */
#include "engine/math/Transform.h"

#include "engine/math/Math.h"

#include <array>

namespace kestrune {
namespace {

Vector2 UnitVector(float degrees) {
    // Quarter turns are exact, so that turned tiles stay on the pixel grid.
    constexpr std::array<Vector2, 4> QuarterTurns{{{1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}}};
    const float quarters = degrees / 90.0f;
    // The limit keeps the cast to int defined. The mask wraps negative turns too: -90 degrees
    // gives -1, which becomes index 3 and points down.
    if (std::abs(quarters) < 1e6f && quarters == static_cast<float>(static_cast<int>(quarters)))
        return QuarterTurns[static_cast<size_t>(static_cast<int>(quarters) & 3)];
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

} // namespace

Transform Transform::From(Vector2 position, float degrees, Vector2 scale) {
    const Vector2 right = UnitVector(degrees);
    return {.xAxis = right * scale.x, .yAxis = Vector2{-right.y, right.x} * scale.y, .origin = position};
}

std::optional<Vector2> Transform::Unapply(Vector2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // The determinant is the signed area that the axes span. Near 0 they have collapsed to a line,
    // and no single point can be given.
    if (std::abs(determinant) < 1e-12f)
        return std::nullopt;
    const Vector2 d = point - origin;
    return Vector2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant;
}

} // namespace kestrune
