#pragma once

#include "engine/scene/Signal.h"

namespace kestrune {

// Tells of presses on its object's hit boxes. Every down is followed by an up, also when the object has been
// hidden since; a click follows the up when the pointer was let go over the same object.
class Clickable : public Component {
public:
    // The handlers "onDown", "onUp" and "onClick".
    void Describe(Fields& fields) override;

    bool IsPressed() const { return _isPressed; }

    Signal<> Pressed;
    Signal<> Released;
    Signal<> Clicked;

protected:
    // Each runs before the handlers hear of it.
    virtual void OnPressChanged() {}
    virtual void OnClick() {}

private:
    friend class Controls;

    void Press();
    void Release(bool isClick);

    HandlerRef _onDown;
    HandlerRef _onUp;
    HandlerRef _onClick;
    bool _isPressed = false;
};

} // namespace kestrune
