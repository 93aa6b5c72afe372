#pragma once

#include "engine/controls/Clickable.h"
#include "engine/controls/TwoFaces.h"

namespace kestrune {

// A Clickable that shows one object at rest and another while it is pressed.
class UpDownButton : public Clickable {
public:
    // Also the objects "up" and "down".
    void Describe(Fields& fields) override {
        Clickable::Describe(fields);
        fields.Add("up", _faces.resting);
        fields.Add("down", _faces.engaged);
    }
    void Wake() override { OnPressChanged(); }

    Object* UpFace() const { return _faces.resting.Get(); }
    Object* DownFace() const { return _faces.engaged.Get(); }

private:
    void OnPressChanged() override { _faces.Show(IsPressed()); }

    TwoFaces _faces;
};

} // namespace kestrune
