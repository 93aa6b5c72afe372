/*
 * Turns quads given in world units into the vertices and batches of a draw list. Begin sets how
 * the world maps to pixels and empties the list; Prepare then sets the material, clip, blending
 * and hole under which the following quads are added. A quad is first tested against the visible
 * area, then Append writes its vertices and finds its batch, and Paint sets the colours. The order
 * matters: Prepare builds on the view from Begin, and Paint marks the batch that Append used last.
 */
#include "engine/drawing/Canvas.h"

#include "engine/drawing/Renderer.h"
#include "engine/drawing/Texture.h"
#include "engine/math/Math.h"

#include <algorithm>

namespace kestrune {
namespace {

// Keeps the edges of a sprite that lies on half a pixel off the pixels' centres, where rounding would pick
// the texel at random.
constexpr Vector2 TieBreak{1.0f / 64.0f, 1.0f / 64.0f};

// Texels and areas both go through this order, so corner i of one belongs to corner i of the
// other.
Canvas::Corners CornersOf(const Rect& rect) {
    const Vector2 max = rect.Max();
    return {{{rect.x, rect.y}, {max.x, rect.y}, max, {rect.x, max.y}}};
}

// Written so that a value that is not a number becomes 0.
float Saturate(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

// Adding a half rounds to the nearest, since the fraction is saturated and never negative.
uint8_t ToByte(float fraction) {
    // 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, which is cut to 255 and so cannot overflow.
    return static_cast<uint8_t>(fraction * 255.0f + 0.5f);
}

bool IsWhole(float value) {
    // Absorbs rounding errors: 2.0005 passes as whole, 1.01 does not.
    constexpr float Tolerance = 0.001f;
    return std::abs(value - std::rint(value)) < Tolerance;
}

// Whether the quad stands upright and each of its texels covers a whole number of pixels.
bool HasWholeTexels(const platform::Vertex* quad) {
    // Corners 0 and 2 lie opposite each other, so their differences are the quad's size in pixels
    // and in texels; the tie-break cancels out. 32 pixels over 16 texels give 2, which is whole,
    // but 24 over 16 give 1.5. Without any texels across, the division gives infinity or no
    // number, and neither counts as whole.
    const platform::Vertex& first = quad[0];
    const platform::Vertex& opposite = quad[2];
    return first.y == quad[1].y && IsWhole((opposite.x - first.x) / (opposite.u - first.u)) &&
           IsWhole((opposite.y - first.y) / (opposite.v - first.v));
}

} // namespace

void Canvas::Begin(int width, int height, Vector2 center, float pixelScale, Color background) {
    _list.width = width;
    _list.height = height;
    _list.background = {background.r, background.g, background.b};
    _list.vertices.clear();
    _list.batches.clear();

    const Vector2 size{static_cast<float>(width), static_cast<float>(height)};
    _center = center;
    // Rounded down so that the centre falls on a border between pixels at odd sizes too: a width
    // of 225 puts it at 112, not 112.5.
    _middle = {std::floor(size.x * 0.5f), std::floor(size.y * 0.5f)};
    _pixelScale = pixelScale;
    _pixelsPerUnit = pixelScale * PixelsPerUnit;
    _isScaleWhole = IsWhole(pixelScale);
    // The two sides may differ by a pixel: of a width of 225, 112 pixels lie left of the centre
    // and 113 right of it.
    _view = Rect::FromCorners(center - _middle / _pixelsPerUnit, center + (size - _middle) / _pixelsPerUnit);

    // Until Prepare is called, the whole picture is visible and nothing is left of the renderer
    // that was drawn last.
    _visible = _view;
    _material = MaterialKind::Tint;
    _state = {.clip = {0, 0, width, height}};
}

// This starts no batch itself. The next quad does, if the state set here differs from that of the
// last batch, so neighbours with equal settings still share one.
void Canvas::Prepare(const Renderer& renderer, const std::optional<Rect>& clip) {
    _material = renderer.GetMaterial().kind;
    _visible = clip ? Intersection(_view, *clip) : _view;
    _state.blending = renderer.Glows() ? platform::Blending::Glowing : platform::Blending::Over;
    _state.clip = clip ? ToPixels(_visible) : platform::PixelBox{0, 0, _list.width, _list.height};
    _state.hole = HoleOf(renderer.GetMaterial());
}

// Only batches count, so a glowing renderer whose quads were all dropped does not make the picture
// glow.
bool Canvas::HasGlow() const {
    return std::any_of(_list.batches.begin(), _list.batches.end(), [](const platform::Batch& batch) {
        return batch.state.blending == platform::Blending::Glowing;
    });
}

void Canvas::AddQuad(const Texture& texture, const Rect& texels, const Transform& toWorld, const Rect& area,
                     Color color) {
    Corners corners = CornersOf(area);
    // The corners are transformed one by one, so a turned or flipped object needs no special case.
    for (Vector2& corner : corners)
        corner = toWorld.Apply(corner);
    AddShape(texture, CornersOf(texels), corners, color);
}

void Canvas::AddQuad(const Texture& texture, const Rect& texels, const Corners& corners,
                     const std::array<Color, 4>& colors) {
    // Alpha is not tested here, so a quad in sight is added even if its four colours are all
    // clear.
    if (!IsInSight(corners))
        return;
    platform::Vertex* quad = Append(texture, CornersOf(texels), corners);
    for (size_t i = 0; i < colors.size(); ++i)
        Paint(quad[i], colors[i]);
}

void Canvas::AddShape(const Texture& texture, const Corners& texels, const Corners& corners, Color color) {
    if (color.a <= 0.0f || !IsInSight(corners))
        return;
    platform::Vertex* quad = Append(texture, texels, corners);
    // One colour serves all four corners, so it is converted once and copied.
    Paint(quad[0], color);
    for (size_t i = 1; i < corners.size(); ++i) {
        quad[i].tint = quad[0].tint;
        quad[i].lift = quad[0].lift;
    }
}

platform::PixelBox Canvas::ToPixels(const Rect& area) const {
    const Vector2 min = ToPixels(area.Min());
    const Vector2 max = ToPixels(area.Max());
    // The edges are rounded, not the size, so areas that share an edge neither overlap nor leave a
    // gap. From 10.4 to 20.6 the box starts at 10 and is 21 - 10 = 11 wide.
    const int left = RoundHalfToEven(min.x);
    const int bottom = RoundHalfToEven(min.y);
    return {left, bottom, RoundHalfToEven(max.x) - left, RoundHalfToEven(max.y) - bottom};
}

platform::Hole Canvas::HoleOf(const Material& material) const {
    // Other kinds get the same empty hole whatever their hole parameters hold, so these cannot
    // split a batch.
    if (material.kind != MaterialKind::RoundCover && material.kind != MaterialKind::SquareCover)
        return {};
    // The hole is measured from the middle of the view. Adding the centre, which ToPixels takes
    // off again, keeps it in its place on the screen while the camera moves.
    const Vector2 center = ToPixels(_center + material.holeCenter);
    if (material.kind == MaterialKind::RoundCover)
        return {center.x, center.y, 0.0f, 0.0f, material.holeRadius * _pixelsPerUnit, _pixelScale};
    const Vector2 half = material.holeSize * (_pixelsPerUnit * 0.5f);
    return {center.x, center.y, half.x, half.y, 0.0f, 1.0f};
}

bool Canvas::IsInSight(const Corners& corners) const {
    // Tests the upright box around the corners, so a turned quad may be kept though none of it
    // shows. One that merely touches the edge of the visible area is dropped.
    const auto& [a, b, c, d] = corners;
    const Vector2 min{std::min(std::min(a.x, b.x), std::min(c.x, d.x)),
                      std::min(std::min(a.y, b.y), std::min(c.y, d.y))};
    const Vector2 max{std::max(std::max(a.x, b.x), std::max(c.x, d.x)),
                      std::max(std::max(a.y, b.y), std::max(c.y, d.y))};
    return max.x > _visible.x && max.y > _visible.y && min.x < _visible.Max().x && min.y < _visible.Max().y;
}

platform::Vertex* Canvas::Append(const Texture& texture, const Corners& texels, const Corners& corners) {
    for (size_t i = 0; i < corners.size(); ++i) {
        // The vertices keep the order of the calls, which is also the order of the batches and
        // their quad counts.
        const Vector2 point = ToPixels(corners[i]) + TieBreak;
        _list.vertices.push_back({point.x, point.y, texels[i].x, texels[i].y});
    }
    // Taken only after the last push_back, which may move the vertices. For the same reason it
    // holds only until the next Append.
    platform::Vertex* quad = &_list.vertices[_list.vertices.size() - corners.size()];

    // Evening belongs to the whole batch: once one quad has switched it on, it stays on and later
    // quads are not tested.
    platform::Batch& batch = BatchFor(texture);
    ++batch.quadCount;
    // At a whole scale sprites keep their exact colours even when stretched; only the zoomed map is evened.
    if (!batch.evensTexels && (!_isScaleWhole || batch.surface->IsTarget()))
        batch.evensTexels = !HasWholeTexels(quad);
    return quad;
}

platform::Batch& Canvas::BatchFor(const Texture& texture) {
    // A copy, so that the change for a camera's picture does not stick to the renderer's other
    // quads.
    platform::BatchState state = _state;
    // A camera's picture is solid; its alpha only tells what glows.
    if (texture.GetSurface()->IsTarget())
        state.blending = platform::Blending::Opaque;

    std::vector<platform::Batch>& batches = _list.batches;
    // Only the last batch can be extended, since joining an earlier one would change what covers
    // what. Textures A, B, A therefore make three batches.
    if (batches.empty() || batches.back().surface != texture.GetSurface() || batches.back().state != state)
        batches.push_back({texture.GetSurface(), state});
    return batches.back();
}

void Canvas::Paint(platform::Vertex& vertex, Color color) {
    const auto [r, g, b, a] =
        Color{Saturate(color.r), Saturate(color.g), Saturate(color.b), Saturate(color.a)};
    const uint8_t alpha = ToByte(a);
    // A unit's colour goes into the lift, as its distance from white, and the tint carries only
    // alpha. White gives a lift of 0; a red of 0.25 gives 0.75 * 255 + 0.5, cut to 191. The batch
    // is marked only when some channel is below white.
    if (_material == MaterialKind::UnitBody) {
        vertex.tint = {alpha, alpha, alpha, alpha};
        vertex.lift = {ToByte(1.0f - r), ToByte(1.0f - g), ToByte(1.0f - b), 0};
        if (r < 1.0f || g < 1.0f || b < 1.0f)
            _list.batches.back().lifts = true;
    } else {
        // The colour is multiplied by its alpha beforehand: full red at alpha 0.5 becomes 128 with
        // a coverage of 128. An additive quad has a coverage of 0, so it hides nothing of what
        // lies behind.
        const uint8_t coverage = _material == MaterialKind::Additive ? 0 : alpha;
        vertex.tint = {ToByte(r * a), ToByte(g * a), ToByte(b * a), coverage};
    }
}

} // namespace kestrune
