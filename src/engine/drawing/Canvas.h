#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Transform.h"

#include <array>

namespace kestrune {

class Texture;

// Takes the quads of one Renderer while a camera draws it, and batches them with their neighbours'.
class Canvas {
public:
    // `area` lies in the space that `toWorld` maps to the world; a negative size flips the picture. `texels`
    // is in pixels from the texture's bottom left.
    void AddQuad(const Texture& texture, const Rect& texels, const Transform& toWorld, const Rect& area,
                 Color color);

    // A free quad in world units, counter-clockwise from the corner that shows the bottom left texel.
    void AddQuad(const Texture& texture, const Rect& texels, const std::array<Vector2, 4>& corners,
                 const std::array<Color, 4>& colors);

    // The part of the world that can be seen, for renderers that can cheaply leave out the rest.
    Rect View() const;
};

} // namespace kestrune
