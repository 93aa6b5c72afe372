/*
 * Draws the filled fraction of a picture. The straight methods hand one rectangle to DrawPart,
 * while the radial one lays triangles around the picture's middle, cut where its rim bends.
 */
#include "engine/drawing/FilledSprite.h"

#include "engine/drawing/Canvas.h"

#include <algorithm>

namespace kestrune {
namespace {

// Twelve o'clock and the four corners, in turns; between two of them the picture's rim is straight.
constexpr std::array RimBends{0.0f, 0.125f, 0.375f, 0.625f, 0.875f, 1.0f};

// Where a clock's hand meets the rim, in fractions of the picture.
Vector2 RimPoint(float turns) {
    // Sine for x and cosine for y make 0 turns point up and let the angle grow clockwise.
    const Vector2 hand{std::sin(turns * 2.0f * Pi), std::cos(turns * 2.0f * Pi)};
    // Dividing by the longer component stretches the hand to the rim: an eighth of a turn reaches
    // the corner (1, 1), a quarter reaches (1, 0.5).
    return Vector2{0.5f, 0.5f} + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

} // namespace

void FilledSprite::Describe(Fields& fields) {
    Sprite::Describe(fields);
    fields.Add("method", _method);
    fields.Add("fill", _fill);
    fields.Add("reversed", _isReversed);
}

void FilledSprite::Draw(Canvas& canvas) {
    const float fill = Clamp01(_fill);
    // A reversed fill of 0.25 starts at 0.75 and ends at the far side.
    const float start = _isReversed ? 1.0f - fill : 0.0f;
    if (_method == FillMethod::Horizontal)
        DrawPart(canvas, {start, 0.0f, fill, 1.0f});
    else if (_method == FillMethod::Vertical)
        DrawPart(canvas, {0.0f, start, 1.0f, fill});
    else if (GetPicture())
        DrawSector(canvas, fill);
}

void FilledSprite::DrawSector(Canvas& canvas, float fill) const {
    const Picture& picture = *GetPicture();
    const Transform toWorld = PixelsToWorld();
    const float direction = _isReversed ? -1.0f : 1.0f;

    // A fill of 0.25 gives two wedges, from 0 to 0.125 and from there to 0.25; a fill of 0 gives
    // none. The last bend is 1 and the fill is at most 1, so the index stays in range.
    for (size_t bend = 0; RimBends[bend] < fill; ++bend) {
        const Vector2 from = RimPoint(direction * RimBends[bend]);
        const Vector2 to = RimPoint(direction * std::min(RimBends[bend + 1], fill));
        const Canvas::Corners wedge{{{0.5f, 0.5f}, from, to, to}};

        Canvas::Corners texels;
        Canvas::Corners corners;
        for (size_t i = 0; i < wedge.size(); ++i) {
            const Vector2 point{wedge[i].x * picture.texels.width, wedge[i].y * picture.texels.height};
            texels[i] = picture.texels.Min() + point;
            corners[i] = toWorld.Apply(point - picture.pivot);
        }
        canvas.AddShape(*picture.texture, texels, corners, GetColor());
    }
}

} // namespace kestrune
