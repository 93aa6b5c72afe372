#include "engine/drawing/SizedSprite.h"

namespace kestrune {
namespace {

// A middle anchor rounds down like a picture's pivot, so that an odd size stays on the pixel grid.
float AnchorOffset(float size, float anchor) {
    return anchor == 0.5f ? std::floor(size * anchor) : size * anchor;
}

} // namespace

void SizedSprite::Describe(Fields& fields) {
    Sprite::Describe(fields);
    fields.Add("size", _size);
    fields.Add("anchor", _anchor);
}

Vector2 SizedSprite::Size() const {
    return _size.value_or(GetPicture() ? GetPicture()->texels.Size() : Vector2{});
}

Rect SizedSprite::Area() const {
    const Vector2 size = Size();
    return {-AnchorOffset(size.x, _anchor.x), -AnchorOffset(size.y, _anchor.y), size.x, size.y};
}

} // namespace kestrune
