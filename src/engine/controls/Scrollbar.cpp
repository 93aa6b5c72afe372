/*
 * Turns a pointer on the bar into a value, and the value into the thumb's place. Drag works from
 * the value and pointer that Grab stores, so Grab must come first. Of the ways to change the
 * value, only Drag tells the listeners.
 */
#include "engine/controls/Scrollbar.h"

#include "engine/math/Math.h"

namespace kestrune {
namespace {

bool IsWithin(const Object* object, const Object* ancestor) {
    return object && (object == ancestor || IsWithin(object->Parent(), ancestor));
}

} // namespace

void Scrollbar::Describe(Fields& fields) {
    fields.Add("axis", _axis);
    fields.Add("length", _length);
    fields.Add("thumb", _thumb);
    fields.Add("value", _value);
    fields.Add("onScroll", _onScroll);
    fields.Add("onThumbClick", _onThumbClick);
}

void Scrollbar::Check(const JsonReader& reader) const {
    if (!_thumb || _thumb->Parent() != &Owner())
        reader.Fail("a scrollbar needs one of its children as \"thumb\"");
    if (_length <= 0.0f)
        reader.Fail("a scrollbar needs a \"length\" above 0");
}

void Scrollbar::SetValue(float value) {
    _value = std::isnan(value) ? 0.0f : Clamp01(value);
    if (_thumb)
        _thumb->SetLocalPosition(MovedAlong(_axis, _thumb->LocalPosition(), _value * _length));
}

float Scrollbar::ValueAt(Vector2 worldPoint) const {
    const std::optional<Vector2> point = Owner().WorldTransform().Unapply(worldPoint);
    // Not clamped: with a length of 4, a point 1 unit along gives 0.25 and one at 5 gives 1.25.
    return point ? Along(_axis, *point) / _length : _value;
}

void Scrollbar::Grab(const Object& pressed, Vector2 worldPoint) {
    _pointerAtGrab = ValueAt(worldPoint);
    // A thumb at 0.5 taken at 0.54 and pulled to 0.64 goes to 0.6. On the track both stored values
    // are equal, so the Drag below brings the thumb to the pointer at once.
    _valueAtGrab = IsWithin(&pressed, _thumb.Get()) ? _value : _pointerAtGrab;
    Drag(worldPoint);
}

void Scrollbar::Drag(Vector2 worldPoint) {
    const float value = Clamp01(_valueAtGrab + (ValueAt(worldPoint) - _pointerAtGrab));
    if (value == _value)
        return;
    SetValue(value);
    Scrolled.Raise(*this);
    _onScroll.Call(*this);
}

void Scrollbar::LetGo() {
    ThumbClicked.Raise();
    _onThumbClick.Call(*this);
}

} // namespace kestrune
