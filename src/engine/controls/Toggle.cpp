/*
 * Flips the state in the OnClick hook, which Clickable runs ahead of its click signal, so
 * "onToggle" is called before "onClick".
 */
#include "engine/controls/Toggle.h"

namespace kestrune {

void Toggle::Describe(Fields& fields) {
    Clickable::Describe(fields);
    fields.Add("isOn", _isOn);
    fields.Add("on", _faces.engaged);
    fields.Add("off", _faces.resting);
    fields.Add("onToggle", _onToggle);
}

void Toggle::SetOn(bool isOn) {
    _isOn = isOn;
    _faces.Show(isOn);
}

void Toggle::OnClick() {
    SetOn(!_isOn);
    Toggled.Raise(*this);
    _onToggle.Call(*this);
}

} // namespace kestrune
