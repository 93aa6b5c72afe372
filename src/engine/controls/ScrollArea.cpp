/*
 * Moves a content object along one axis by an offset between 0 and Range, the length that does not
 * fit the view. Wheel, drag, glide, scrollbar and callers' values all end in ScrollTo, which
 * clamps the offset, places the content and sets the bar. Setting the bar raises nothing, so the
 * two do not call each other in a circle. Dragging measures the speed that Update uses up as a
 * glide once the grip is free.
 */
#include "engine/controls/ScrollArea.h"

#include "engine/controls/HitBox.h"
#include "engine/controls/Scrollbar.h"
#include "engine/controls/SpriteBounds.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace kestrune {
namespace {

// A press that wanders less than this is still a click.
constexpr float DragThreshold = 0.05f;
// Rates per second: how fast the measured speed follows the pointer, and how fast a glide dies down.
constexpr float SpeedFollowRate = 30.0f;
constexpr float GlideDecayRate = 5.0f;
constexpr float RestSpeed = 0.03f;

float FarEdge(Axis axis, const Rect& area, const Transform& toContent) {
    const Vector2 min = area.Min();
    const Vector2 max = area.Max();
    float edge = 0.0f;
    // All four corners count, as a rotation can make any of them the farthest. Starting from 0
    // ignores what lies before the content's start.
    for (const Vector2 corner : {min, max, Vector2{min.x, max.y}, Vector2{max.x, min.y}})
        edge = std::max(edge, Along(axis, toContent.Apply(corner)));
    return edge;
}

// By local transforms, so that it also works in a window that is hidden or scaled to nothing.
float FarEdge(Axis axis, const Object& object, const Transform& toContent) {
    float edge = 0.0f;
    for (const auto& component : object.Components()) {
        // A box that covers another object's sprite has its area in that object's space, which
        // toContent does not map, so it is left out.
        if (Sprite* sprite = component->As<Sprite>())
            edge = std::max(edge, FarEdge(axis, BoundsOf(*sprite), toContent));
        else if (const HitBox* box = component->As<HitBox>(); box && &box->Frame() == &object)
            edge = std::max(edge, FarEdge(axis, box->Area(), toContent));
    }
    for (const Object* child : object.Children()) {
        if (!child->IsActiveSelf())
            continue;
        const Transform local =
            Transform::From(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        edge = std::max(edge, FarEdge(axis, *child, toContent * local));
    }
    return edge;
}

} // namespace

void ScrollArea::Describe(Fields& fields) {
    fields.Add("axis", _axis);
    fields.Add("content", _content);
    fields.Add("scrollbar", _scrollbar);
    fields.Add("visibleLength", _visibleLength);
    fields.Add("contentLength", _contentLength);
    fields.Add("wheelStep", _wheelStep);
}

void ScrollArea::Check(const JsonReader& reader) const {
    if (!_content)
        reader.Fail("a scroll area needs a \"content\"");
    if (Along(_axis, _content->LocalPosition()) != 0.0f)
        reader.Fail("a scroll area's content must start at 0 along its axis");
}

void ScrollArea::Wake() {
    if (_scrollbar)
        _scrollbar->Scrolled.Subscribe(*this, [this](const Scrollbar& bar) { SetValue(bar.Value()); });
    ScrollTo(_offset);
}

void ScrollArea::Update() {
    if (_grip != Grip::Free || _speed == 0.0f)
        return;
    const float decay = std::exp(-GlideDecayRate * Time::UnscaledDelta());
    // The exact distance covered while the speed decays, so the path does not depend on the frame
    // rate: a speed of 1 carries about 1 / 5 = 0.2 units in all.
    const float wanted = _offset + _speed * (1.0f - decay) / GlideDecayRate;
    ScrollTo(wanted);
    _speed *= decay;
    // An offset other than the wanted one means that ScrollTo clamped it: the glide has hit an
    // end.
    if (_offset != wanted || std::abs(_speed) < RestSpeed)
        _speed = 0.0f;
}

void ScrollArea::SetContentLength(float length) {
    _contentLength = length;
    ScrollTo(_offset);
}

float ScrollArea::MeasureContent() const {
    // Only the content's scale goes in; with its position, the result would change as it scrolls.
    return FarEdge(_axis, *_content, Transform::From({}, 0.0f, _content->LocalScale()));
}

void ScrollArea::SetValue(float value) {
    _speed = 0.0f;
    ScrollTo(value * Range());
}

void ScrollArea::Grab(Vector2 worldPoint) {
    _grip = Grip::Held;
    _speed = 0.0f;
    _pointer = PointerAt(worldPoint);
}

void ScrollArea::Drag(Vector2 worldPoint) {
    const float pointer = PointerAt(worldPoint);
    const float step = _pointer - pointer;
    // Until the threshold is passed _pointer stays where the press began, so slow movement adds
    // up: at 0.02 a frame, the third frame starts the drag with the whole 0.06.
    if (!IsDragging() && (std::abs(step) < DragThreshold || Range() == 0.0f))
        return;
    _grip = Grip::Dragging;
    _pointer = pointer;
    ScrollTo(_offset + step);
    // At 60 frames a second the old speed keeps a weight of exp(-0.5), about 0.61. Holding still
    // feeds in steps of 0, so a pause before letting go ends the glide.
    if (const float seconds = Time::UnscaledDelta(); seconds > 0.0f)
        _speed = Lerp(step / seconds, _speed, std::exp(-SpeedFollowRate * seconds));
}

void ScrollArea::TurnWheel(float notches) {
    _speed = 0.0f;
    ScrollTo(_offset - notches * _wheelStep);
}

float ScrollArea::PointerAt(Vector2 worldPoint) const {
    const std::optional<Vector2> point = Owner().WorldTransform().Unapply(worldPoint);
    // Measured in the area's own space, since the content moves with the drag. Without a usable
    // transform the last position stands, which makes the step 0.
    return point ? Along(_axis, *point) : _pointer;
}

void ScrollArea::ScrollTo(float offset) {
    _offset = Clamp(offset, 0.0f, Range());
    // An offset of 2 puts vertical content at y = 2 and horizontal content at x = -2.
    if (_content)
        _content->SetLocalPosition(MovedAlong(_axis, _content->LocalPosition(), -_offset));
    if (_scrollbar)
        _scrollbar->SetValue(Value());
}

} // namespace kestrune
