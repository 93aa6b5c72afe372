/*
 * Draws a picture as up to nine quads by cutting its texels and the area to fill into three
 * columns and three rows each, then pairing the slices of equal index. Both cuts use the same
 * borders, so only the middle column and row change size.
 */
#include "engine/drawing/SlicedSprite.h"

#include "engine/drawing/Canvas.h"

namespace kestrune {
namespace {

// The edges of the three slices along one axis.
using Cuts = std::array<float, 4>;

// With borders of 6 and 2 on a length of 4, fit is 0.5 and the edges from 0 are 0, 3, 3 and 4: the
// borders keep their ratio and the middle vanishes.
Cuts Cut(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    const float fit = borders > length ? length / borders : 1.0f;
    return {start, start + firstBorder * fit, start + length - lastBorder * fit, start + length};
}

Rect Slice(const Cuts& xs, const Cuts& ys, size_t column, size_t row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

void SlicedSprite::Draw(Canvas& canvas) {
    const Picture* picture = GetPicture();
    const Rect area = Area();
    if (!picture || area.width <= 0.0f || area.height <= 0.0f)
        return;

    const auto [left, bottom, right, top] = picture->border;
    const Cuts us = Cut(picture->texels.x, picture->texels.width, left, right);
    const Cuts vs = Cut(picture->texels.y, picture->texels.height, bottom, top);
    const Cuts xs = Cut(area.x, area.width, left, right);
    const Cuts ys = Cut(area.y, area.height, bottom, top);

    const Transform toWorld = PixelsToWorld();
    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        for (size_t column = 0; column + 1 < xs.size(); ++column) {
            const Rect slice = Slice(xs, ys, column, row);
            // A border of 0, or a middle that the borders have used up, leaves a slice with
            // nothing to draw.
            if (slice.width > 0.0f && slice.height > 0.0f)
                canvas.AddQuad(*picture->texture, Slice(us, vs, column, row), toWorld, slice, GetColor());
        }
    }
}

} // namespace kestrune
