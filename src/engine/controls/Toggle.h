#pragma once

#include "engine/controls/Clickable.h"
#include "engine/controls/TwoFaces.h"

namespace kestrune {

// A Clickable that each click switches on or off, before any handler runs.
class Toggle : public Clickable {
public:
    // Also "isOn", the objects "on" and "off" and the handler "onToggle".
    void Describe(Fields& fields) override;
    void Wake() override { _faces.Show(_isOn); }

    bool IsOn() const { return _isOn; }
    // Raises nothing.
    void SetOn(bool isOn);

    Object* OnFace() const { return _faces.engaged.Get(); }
    Object* OffFace() const { return _faces.resting.Get(); }

    Signal<Toggle&> Toggled;

private:
    void OnClick() override;

    TwoFaces _faces;
    HandlerRef _onToggle;
    bool _isOn = false;
};

} // namespace kestrune
