#pragma once

#include "engine/drawing/Material.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Transform.h"
#include "platform/graphics/DrawList.h"

#include <array>
#include <optional>

namespace kestrune {

class Renderer;
class Texture;

// Takes the quads of one Renderer while a camera draws it, and batches them with their neighbours'. Quads
// that cannot be seen are dropped. It only fills a list, so it needs no window.
class Canvas {
public:
    using Corners = std::array<Vector2, 4>;

    // Starts an empty picture of that size whose middle shows the world point `center`, with `pixelScale` of
    // its pixels to one pixel of a sprite.
    void Begin(int width, int height, Vector2 center, float pixelScale, Color background);
    // The quads that follow are that renderer's, and show only within `clip`, a part of the world.
    void Prepare(const Renderer& renderer, const std::optional<Rect>& clip);
    const platform::DrawList& List() const { return _list; }
    bool HasGlow() const;

    // `area` lies in the space that `toWorld` maps to the world; a negative size flips the picture. `texels`
    // is in pixels from the texture's bottom left.
    void AddQuad(const Texture& texture, const Rect& texels, const Transform& toWorld, const Rect& area,
                 Color color);

    // A free quad in world units, counter-clockwise from the corner that shows the bottom left texel.
    void AddQuad(const Texture& texture, const Rect& texels, const Corners& corners,
                 const std::array<Color, 4>& colors);

    // The same with a texture point for each corner. A triangle repeats its last corner.
    void AddShape(const Texture& texture, const Corners& texels, const Corners& corners, Color color);

    // The part of the world that can be seen, for renderers that can cheaply leave out the rest.
    Rect View() const { return _visible; }

private:
    Vector2 ToPixels(Vector2 point) const { return (point - _center) * _pixelsPerUnit + _middle; }
    platform::PixelBox ToPixels(const Rect& area) const;
    platform::Hole HoleOf(const Material& material) const;
    bool IsInSight(const Corners& corners) const;
    // Answers the four new vertices, whose colours are still to be set.
    platform::Vertex* Append(const Texture& texture, const Corners& texels, const Corners& corners);
    platform::Batch& BatchFor(const Texture& texture);
    void Paint(platform::Vertex& vertex, Color color);

    platform::DrawList _list;
    Vector2 _center;
    Vector2 _middle;
    float _pixelScale = 1.0f;
    float _pixelsPerUnit = 1.0f;
    bool _isScaleWhole = true;
    Rect _view;

    // Of the renderer being drawn.
    Rect _visible;
    MaterialKind _material = MaterialKind::Tint;
    platform::BatchState _state;
};

} // namespace kestrune
