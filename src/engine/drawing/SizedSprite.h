#pragma once

#include "engine/drawing/Sprite.h"

#include <optional>

namespace kestrune {

// The base of the sprites that fill a rectangle of any size with their picture.
class SizedSprite : public Sprite {
public:
    // Also "size" and "anchor".
    void Describe(Fields& fields) override;

    // In pixels; the picture's own until one is set.
    Vector2 Size() const;
    void SetSize(Vector2 size) { _size = size; }

    // The point that lies on the object's position, in fractions of the size from the bottom left.
    Vector2 Anchor() const { return _anchor; }
    void SetAnchor(Vector2 anchor) { _anchor = anchor; }

    // The rectangle to fill, in pixels from the object's position.
    Rect Area() const;

private:
    std::optional<Vector2> _size;
    Vector2 _anchor{0.5f, 0.5f};
};

} // namespace kestrune
