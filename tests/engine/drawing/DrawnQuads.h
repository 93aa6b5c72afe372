#pragma once

#include "engine/drawing/Canvas.h"
#include "engine/drawing/Renderer.h"

#include <cmath>
#include <vector>

namespace kestrune {

// One quad as a canvas received it; the corners are in whole pixels from the world's origin.
struct DrawnQuad {
    Canvas::Corners corners;
    Vector2 firstTexel;
    std::array<int, 4> alphas;
};

// What a renderer draws into a view of 200 x 200 pixels around the origin.
inline std::vector<DrawnQuad> QuadsOf(Renderer& renderer) {
    constexpr int Size = 200;
    constexpr float Middle = Size / 2.0f;
    Canvas canvas;
    canvas.Begin(Size, Size, {}, 1.0f, Color::Black);
    canvas.Prepare(renderer, std::nullopt);
    renderer.Draw(canvas);

    const std::vector<platform::Vertex>& vertices = canvas.List().vertices;
    std::vector<DrawnQuad> quads(vertices.size() / 4);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const platform::Vertex& vertex = vertices[i];
        DrawnQuad& quad = quads[i / 4];
        quad.corners[i % 4] = {std::round(vertex.x - Middle), std::round(vertex.y - Middle)};
        quad.alphas[i % 4] = vertex.tint[3];
        if (i % 4 == 0)
            quad.firstTexel = {vertex.u, vertex.v};
    }
    return quads;
}

} // namespace kestrune
