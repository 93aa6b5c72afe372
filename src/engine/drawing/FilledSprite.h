#pragma once

#include "engine/drawing/Sprite.h"

namespace kestrune {

// From the left, from the bottom, or clockwise from twelve o'clock.
enum class FillMethod { Horizontal, Vertical, Radial };

// Shows a fraction of its picture, as a gauge or a cool-down does.
class FilledSprite : public Sprite {
public:
    // Also "method", "fill" and "reversed", which fills from the other side or the other way round.
    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas) override;

    // Kept as written and clamped to 0 to 1 when drawn.
    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = fill; }

private:
    void DrawSector(Canvas& canvas, float fill) const;

    FillMethod _method = FillMethod::Horizontal;
    float _fill = 1.0f;
    bool _isReversed = false;
};

} // namespace kestrune
