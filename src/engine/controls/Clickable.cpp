/*
 * Runs a press and its release in a fixed order: the state, the subclass's hook, the signal, then
 * the described handler, with the click after the up.
 */
#include "engine/controls/Clickable.h"

namespace kestrune {

void Clickable::Describe(Fields& fields) {
    fields.Add("onDown", _onDown);
    fields.Add("onUp", _onUp);
    fields.Add("onClick", _onClick);
}

void Clickable::Press() {
    _isPressed = true;
    OnPressChanged();
    Pressed.Raise();
    _onDown.Call(*this);
}

void Clickable::Release(bool isClick) {
    _isPressed = false;
    OnPressChanged();
    Released.Raise();
    _onUp.Call(*this);
    if (!isClick)
        return;
    OnClick();
    Clicked.Raise();
    _onClick.Call(*this);
}

} // namespace kestrune
