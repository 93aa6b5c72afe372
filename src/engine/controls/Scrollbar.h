#pragma once

#include "engine/controls/Axis.h"
#include "engine/scene/Signal.h"

namespace kestrune {

// A value from 0 to 1, shown by a thumb that travels from the object's position to the right or down. The
// thumb is a child with a hit box; a press on any other hit box of the bar, its track, fetches the thumb.
class Scrollbar : public Component {
public:
    // "axis", "length" (the thumb's travel in world units), "thumb", "value" and the handlers "onScroll" and
    // "onThumbClick".
    void Describe(Fields& fields) override;
    void Check(const JsonReader& reader) const override;
    void Wake() override { SetValue(_value); }

    float Value() const { return _value; }
    // Clamps, and raises nothing.
    void SetValue(float value);

    // The player has changed the value.
    Signal<Scrollbar&> Scrolled;
    // The player has let go of the thumb, whether or not it moved.
    Signal<> ThumbClicked;

private:
    friend class Controls;

    void Grab(const Object& pressed, Vector2 worldPoint);
    void Drag(Vector2 worldPoint);
    void LetGo();
    float ValueAt(Vector2 worldPoint) const;

    Axis _axis = Axis::Horizontal;
    float _length = 1.0f;
    Ref<Object> _thumb;
    float _value = 0.0f;
    HandlerRef _onScroll;
    HandlerRef _onThumbClick;

    // Kept so that a thumb taken by its edge does not jump.
    float _valueAtGrab = 0.0f;
    float _pointerAtGrab = 0.0f;
};

} // namespace kestrune
