/*
 * Applies a sprite's own scale to its unscaled area; a sprite without a size or a picture covers
 * an empty Rect.
 */
#include "engine/controls/SpriteBounds.h"

#include "engine/drawing/SizedSprite.h"

namespace kestrune {
namespace {

Rect Scaled(const Rect& area, Vector2 scale) {
    const Transform scaling = Transform::From({}, 0.0f, scale);
    return Rect::FromCorners(scaling.Apply(area.Min()), scaling.Apply(area.Max()));
}

} // namespace

Rect BoundsOf(Sprite& sprite) {
    // This area is in pixels, so the scale also converts it to world units; a picture's area needs
    // no conversion.
    if (const SizedSprite* sized = sprite.As<SizedSprite>())
        return Scaled(sized->Area(), sprite.Scale() / PixelsPerUnit);
    return sprite.GetPicture() ? Scaled(sprite.GetPicture()->Area(), sprite.Scale()) : Rect{};
}

} // namespace kestrune
