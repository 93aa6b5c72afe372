#pragma once

#include "engine/controls/Axis.h"
#include "engine/scene/Object.h"

namespace kestrune {

class Scrollbar;

// Slides a long content, which runs to the right or down from its local position 0, past a shorter view. It
// follows the wheel and drags on any hit box on or below its object, and glides on after a drag, in unscaled
// time. A drag takes the press away from the control it began on. Hiding the rest is a Mask's job.
class ScrollArea : public Component {
public:
    // "axis", "content", "scrollbar" and, in world units, "visibleLength", "contentLength" and "wheelStep".
    void Describe(Fields& fields) override;
    void Check(const JsonReader& reader) const override;
    void Wake() override;
    void OnDisable() override { _speed = 0.0f; }
    void Update() override;

    float ContentLength() const { return _contentLength; }
    void SetContentLength(float length);
    // From the content's position to the far edge of its last sprite or hit box, hidden children left out.
    float MeasureContent() const;

    // From 0 at the start to 1 at the end.
    float Value() const { return Range() > 0.0f ? _offset / Range() : 0.0f; }
    void SetValue(float value);

    bool IsDragging() const { return _grip == Grip::Dragging; }

private:
    friend class Controls;

    enum class Grip { Free, Held, Dragging };

    void Grab(Vector2 worldPoint);
    void Drag(Vector2 worldPoint);
    void LetGo() { _grip = Grip::Free; }
    void TurnWheel(float notches);

    float Range() const { return _contentLength > _visibleLength ? _contentLength - _visibleLength : 0.0f; }
    float PointerAt(Vector2 worldPoint) const;
    void ScrollTo(float offset);

    Axis _axis = Axis::Vertical;
    Ref<Object> _content;
    Ref<Scrollbar> _scrollbar;
    float _visibleLength = 1.0f;
    float _contentLength = 0.0f;
    float _wheelStep = 0.24f;

    float _offset = 0.0f;
    float _speed = 0.0f;
    Grip _grip = Grip::Free;
    // Where the press began and, once it drags, where it was in the previous frame.
    float _pointer = 0.0f;
};

} // namespace kestrune
