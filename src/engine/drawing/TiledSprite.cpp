/*
 * Covers the area with copies of the picture, row by row from the bottom left, and trims those
 * that stick out. Flow moves only the point where the first tile starts, while the area stays put.
 */
#include "engine/drawing/TiledSprite.h"

#include "engine/drawing/Canvas.h"

namespace kestrune {
namespace {

// How far the pattern is shifted along one axis: by whole pixels, and by less than one tile.
float Shift(float flow, float tileSize) {
    // Taking off the floor gives a fraction of at least 0 for negative flow too: -0.25 becomes
    // 0.75, which shifts a 16-pixel tile by 12.
    return std::floor((flow - std::floor(flow)) * tileSize);
}

} // namespace

void TiledSprite::Draw(Canvas& canvas) {
    const Picture* picture = GetPicture();
    // A tile without width or height would never move the loops below forward.
    if (!picture || picture->texels.width <= 0.0f || picture->texels.height <= 0.0f)
        return;

    const Rect area = Area();
    const Rect& texels = picture->texels;
    const Vector2 flow = GetMaterial().kind == MaterialKind::Liquid ? GetMaterial().flow : Vector2{};
    // The start only ever moves back, so no gap opens at the left or bottom edge.
    const Vector2 first = area.Min() - Vector2{Shift(flow.x, texels.width), Shift(flow.y, texels.height)};
    const Transform toWorld = PixelsToWorld();

    Rect tile{first.x, first.y, texels.width, texels.height};
    for (; tile.y < area.Max().y; tile.y += tile.height) {
        for (tile.x = first.x; tile.x < area.Max().x; tile.x += tile.width) {
            const Rect part = Intersection(tile, area);
            // A tile trimmed at its left or bottom starts that many texels into the picture, so
            // the pattern is cut and not squeezed.
            const Vector2 source = texels.Min() + (part.Min() - tile.Min());
            canvas.AddQuad(*picture->texture, {source.x, source.y, part.width, part.height}, toWorld, part,
                           GetColor());
        }
    }
}

} // namespace kestrune
