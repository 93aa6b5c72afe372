#pragma once

#include "engine/drawing/Sprite.h"

namespace kestrune {

// Shows only a rectangle of its picture, in the place it has in the whole.
class ClippedSprite : public Sprite {
public:
    // Also "clip".
    void Describe(Fields& fields) override {
        Sprite::Describe(fields);
        fields.Add("clip", _clip);
    }
    void Draw(Canvas& canvas) override { DrawPart(canvas, Intersection(_clip, Whole)); }

    // In fractions of the picture from its bottom left; kept as written and clamped when drawn.
    Rect Clip() const { return _clip; }
    void SetClip(const Rect& clip) { _clip = clip; }

private:
    static constexpr Rect Whole{0.0f, 0.0f, 1.0f, 1.0f};

    Rect _clip = Whole;
};

} // namespace kestrune
