/*
 * Records the owner's world position at every LateUpdate, drops what has grown too old and draws
 * the rest as a strip of quads between ribs. New points go to the back of the list and TrimTail
 * cuts at the front, so ages never rise from tail to head. Width, colour and the place in the
 * picture all follow from a point's age, not from the distance covered.
 */
#include "engine/drawing/Trail.h"

#include "engine/drawing/Canvas.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace kestrune {
namespace {

Color Blend(Color from, Color to, float fraction) {
    return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
            Lerp(from.a, to.a, fraction)};
}

} // namespace

void Trail::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("sprite", _picture);
    fields.Add("time", _duration);
    fields.Add("headWidth", _headWidth);
    fields.Add("tailWidth", _tailWidth);
    fields.Add("headColor", _headColor);
    fields.Add("tailColor", _tailColor);
}

void Trail::Check(const JsonReader& reader) const {
    if (!_picture)
        reader.Fail("needs a \"sprite\"");
}

void Trail::LateUpdate() {
    if (_duration <= 0.0f) {
        Clear();
        return;
    }
    for (Point& point : _points)
        point.age += Time::UnscaledDelta();
    // This point has age 0 and the duration is above 0 here, so TrimTail always finds a young
    // point.
    _points.push_back({Owner().WorldPosition(), 0.0f});
    TrimTail();
}

// The tail slides along its segment, so the length does not jitter with the frame rate.
void Trail::TrimTail() {
    const auto young = std::ranges::find_if(_points, [this](Point point) { return point.age < _duration; });
    if (young == _points.begin())
        return;
    const auto tail = young - 1;
    // The tail is the last point at or past the duration and its neighbour is still below it, so
    // the divisor is above 0. With a duration of 0.3 and ages of 0.34 and 0.24, expired is 0.4 and
    // the tail moves 40 percent of the way to its neighbour.
    const float expired = (tail->age - _duration) / (tail->age - young->age);
    *tail = {Lerp(tail->position, young->position, expired), _duration};
    _points.erase(_points.begin(), tail);
}

Trail::Rib Trail::RibAt(size_t index) const {
    const Point& point = _points[index];
    // At either end the index stays in range, so the missing segment is a zero vector.
    const Vector2 in = point.position - _points[index > 0 ? index - 1 : index].position;
    const Vector2 out = _points[std::min(index + 1, _points.size() - 1)].position - point.position;
    const Vector2 forward = (in.Normalized() + out.Normalized()).Normalized();
    // The clamp matters when the duration is shortened after the last trim, since points may then
    // be older than it.
    const float along = Clamp01(1.0f - point.age / _duration);
    const float halfWidth = Lerp(_tailWidth, _headWidth, along) * 0.5f / PixelsPerUnit;
    // A quarter turn counter-clockwise from the direction of travel points to the ribbon's left.
    const Vector2 side = Vector2{-forward.y, forward.x} * halfWidth;
    return {point.position + side, point.position - side, Blend(_tailColor, _headColor, along), along};
}

void Trail::Draw(Canvas& canvas) {
    // RibAt needs a point to read and divides by the duration. A single point passes but draws
    // nothing, as the loop starts at the second.
    if (!_picture || _points.empty() || _duration <= 0.0f)
        return;
    const Rect& whole = _picture->texels;
    Rib back = RibAt(0);
    for (size_t i = 1; i < _points.size(); ++i) {
        const Rib front = RibAt(i);
        const Rect texels{whole.x + whole.width * back.along, whole.y,
                          whole.width * (front.along - back.along), whole.height};
        canvas.AddQuad(*_picture->texture, texels, {back.right, front.right, front.left, back.left},
                       {back.color, front.color, front.color, back.color});
        // Neighbouring quads share a rib, which leaves no seam at a bend.
        back = front;
    }
}

} // namespace kestrune
