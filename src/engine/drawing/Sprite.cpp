/*
 * Draws a picture, or a part of it, as one quad placed around the picture's pivot. The picture is
 * either a plain pointer to one held elsewhere or one that SetTexture builds and the sprite owns
 * along with its texture. PixelsToWorld tells the two apart to choose the pixel density.
 */
#include "engine/drawing/Sprite.h"

#include "engine/drawing/Canvas.h"
#include "engine/drawing/Texture.h"

namespace kestrune {

void Sprite::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("sprite", _picture);
    fields.Add("color", _color);
    fields.Add("scale", _scale);
}

void Sprite::Draw(Canvas& canvas) {
    DrawPart(canvas, {0.0f, 0.0f, 1.0f, 1.0f});
}

void Sprite::SetTexture(std::shared_ptr<const Texture> texture, Vector2 pivot, float pixelsPerUnit) {
    if (!texture) {
        _picture = nullptr;
        _own.reset();
        return;
    }
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    const Picture picture{.texture = texture.get(),
                          .texels = {0.0f, 0.0f, width, height},
                          .pivot = {width * pivot.x, height * pivot.y}};
    // The picture holds only a raw pointer, so the shared texture is stored beside it and lives as
    // long as it does.
    _own = std::make_unique<OwnPicture>(OwnPicture{picture, std::move(texture), pixelsPerUnit});
    _picture = &_own->picture;
}

Transform Sprite::PixelsToWorld() const {
    // SetPicture leaves _own in place, so its density counts only while its picture is the one
    // shown.
    const float pixelsPerUnit = _own && _picture == &_own->picture ? _own->pixelsPerUnit : PixelsPerUnit;
    Transform toWorld = Owner().WorldTransform();
    toWorld.xAxis *= _scale.x / pixelsPerUnit;
    toWorld.yAxis *= _scale.y / pixelsPerUnit;
    return toWorld;
}

void Sprite::DrawPart(Canvas& canvas, const Rect& part) const {
    if (!_picture || part.width <= 0.0f || part.height <= 0.0f)
        return;
    const Rect& whole = _picture->texels;
    const Vector2 corner{part.x * whole.width, part.y * whole.height};
    const Vector2 size{part.width * whole.width, part.height * whole.height};
    // In a 16 by 16 picture with its pivot at (8, 8), the part {0.5, 0, 0.5, 1} starts at (0, -8)
    // and is 8 by 16, just where it lies in the whole.
    const Vector2 place = corner - _picture->pivot;
    canvas.AddQuad(*_picture->texture, {whole.x + corner.x, whole.y + corner.y, size.x, size.y},
                   PixelsToWorld(), {place.x, place.y, size.x, size.y}, _color);
}

} // namespace kestrune
