/*
 * Applies the shown fraction to a sprite's clip, size or scale, whichever its kind allows.
 */
#include "engine/controls/ProgressBar.h"

#include "engine/drawing/ClippedSprite.h"
#include "engine/drawing/SizedSprite.h"

namespace kestrune {

void ProgressBar::Describe(Fields& fields) {
    fields.Add("bar", _bar);
    fields.Add("axis", _axis);
    fields.Add("value", _value);
}

float ProgressBar::Fill() const {
    return std::isnan(_value) ? 0.0f : Clamp01(_value);
}

void ProgressBar::SetValue(float value) {
    _value = value;
    if (!_bar)
        return;
    if (ClippedSprite* clipped = _bar->As<ClippedSprite>()) {
        // A fill of 0.25 on the horizontal axis clips from (0, 0) to (0.25, 1).
        clipped->SetClip(Rect::FromCorners({}, Shortened({1.0f, 1.0f})));
        return;
    }
    SizedSprite* const sized = _bar->As<SizedSprite>();
    // Measured once; every later length is a fraction of this, so shortening does not compound and
    // a bar at 0 can grow again.
    if (!_whole)
        _whole = sized ? sized->Size() : _bar->Scale();
    const Vector2 part = Shortened(*_whole);
    if (sized)
        sized->SetSize({std::round(part.x), std::round(part.y)});
    else
        _bar->SetScale(part);
}

Vector2 ProgressBar::Shortened(Vector2 whole) const {
    (_axis == Axis::Horizontal ? whole.x : whole.y) *= Fill();
    return whole;
}

} // namespace kestrune
