#include "engine/physics/Shape.h"

#include <algorithm>

namespace kestrune {
namespace {

// The part of a path, in fractions of it, that lies within every strip seen so far.
class Passage {
public:
    // The strip reaches `halfWidth` to both sides of 0; the path begins at `start` and changes by `change`.
    void Narrow(float start, float change, float halfWidth) {
        if (change == 0.0f) {
            if (std::abs(start) > halfWidth)
                _exit = -1.0f;
            return;
        }
        const float first = (-halfWidth - start) / change;
        const float second = (halfWidth - start) / change;
        _entry = std::max(_entry, std::min(first, second));
        _exit = std::min(_exit, std::max(first, second));
    }

    std::optional<float> Entry() const { return _entry <= _exit ? std::optional(_entry) : std::nullopt; }

private:
    float _entry = 0.0f;
    float _exit = 1.0f;
};

// Both targets lie around the origin.
std::optional<float> EnterBox(Vector2 start, Vector2 path, Vector2 halfSize) {
    Passage passage;
    passage.Narrow(start.x, path.x, halfSize.x);
    passage.Narrow(start.y, path.y, halfSize.y);
    return passage.Entry();
}

std::optional<float> EnterCircle(Vector2 start, Vector2 path, float radius) {
    if (start.SquaredLength() <= radius * radius)
        return 0.0f;
    const float squaredLength = path.SquaredLength();
    const float approach = -Dot(start, path);
    if (approach <= 0.0f || squaredLength == 0.0f)
        return std::nullopt;
    const float nearest = approach / squaredLength;
    const float squaredHalfChord = radius * radius - (start + path * nearest).SquaredLength();
    if (squaredHalfChord < 0.0f)
        return std::nullopt;
    const float entry = nearest - std::sqrt(squaredHalfChord / squaredLength);
    return entry <= 1.0f ? std::optional(std::max(entry, 0.0f)) : std::nullopt;
}

// The circle's centre runs against the target grown by the radius, which has round corners.
std::optional<float> SweepCircle(const Shape& circle, Vector2 worldPath, const Shape& target) {
    const Vector2 start = target.ToLocal(circle.center - target.center);
    const Vector2 path = target.ToLocal(worldPath);
    const float radius = circle.radius + target.radius;
    if (target.IsRound())
        return EnterCircle(start, path, radius);

    const Vector2 half = target.halfSize;
    const std::optional<float> entry = EnterBox(start, path, half + Vector2{radius, radius});
    if (!entry || radius == 0.0f)
        return entry;
    std::optional<float> first;
    const auto consider = [&first](std::optional<float> fraction) {
        if (fraction && (!first || *fraction < *first))
            first = fraction;
    };
    consider(EnterBox(start, path, {half.x + radius, half.y}));
    consider(EnterBox(start, path, {half.x, half.y + radius}));
    for (const Vector2 corner : {half, -half, Vector2{half.x, -half.y}, Vector2{-half.x, half.y}})
        consider(EnterCircle(start - corner, path, radius));
    return first;
}

float HalfWidthAlong(const Shape& box, Vector2 direction) {
    const Vector2 local = box.ToLocal(direction);
    return std::abs(local.x) * box.halfSize.x + std::abs(local.y) * box.halfSize.y;
}

// Two boxes overlap exactly while their shadows do on all four of their axes.
std::optional<float> SweepBox(const Shape& box, Vector2 path, const Shape& target) {
    Passage passage;
    for (const Vector2 axis : {box.axis, box.Up(), target.axis, target.Up()}) {
        passage.Narrow(Dot(box.center - target.center, axis), Dot(path, axis),
                       HalfWidthAlong(box, axis) + HalfWidthAlong(target, axis));
    }
    return passage.Entry();
}

} // namespace

bool detail::OverlapBoxes(const Shape& a, const Shape& b) {
    return SweepBox(a, {}, b).has_value();
}

std::optional<float> Sweep(const Shape& moving, Vector2 path, const Shape& target) {
    if (moving.IsRound())
        return SweepCircle(moving, path, target);
    return target.IsRound() ? SweepCircle(target, -path, moving) : SweepBox(moving, path, target);
}

} // namespace kestrune
