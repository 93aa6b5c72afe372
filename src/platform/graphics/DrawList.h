#pragma once

#include "platform/graphics/Surface.h"

#include <array>
#include <memory>
#include <vector>

namespace kestrune::platform {

// A pixel's colour is (texel + lift) * tint, with alpha premultiplied. A tint without alpha therefore adds
// light, and tinted, glowing and flashing quads can share one batch.
struct Vertex {
    // In the target's pixels from its bottom left.
    float x;
    float y;
    // In the surface's pixels from its bottom left.
    float u;
    float v;
    std::array<uint8_t, 4> tint;
    std::array<uint8_t, 4> lift;
};

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelBox&) const = default;
};

// A rectangle grown by a radius, in the target's pixels, in which nothing is drawn.
struct Hole {
    float centerX = 0.0f;
    float centerY = 0.0f;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    float radius = 0.0f;
    // The size of the steps of its outline; 0 for no hole at all.
    float grain = 0.0f;

    bool operator==(const Hole&) const = default;
};

enum class Blending {
    Over,
    // Like Over, but takes what it covers out of the target's alpha, which is where bloom looks for light.
    Glowing,
    // Replaces the target, whatever the texel's alpha.
    Opaque,
};

// What all quads of a batch must agree on, besides their surface.
struct BatchState {
    Blending blending = Blending::Over;
    PixelBox clip;
    Hole hole;

    bool operator==(const BatchState&) const = default;
};

// A run of quads that is drawn in one call.
struct Batch {
    std::shared_ptr<Surface> surface;
    BatchState state;
    int quadCount = 0;
    // Each of these makes every pixel dearer, so it is on only where some quad needs it.
    bool lifts = false;
    // Blends the one pixel in which two texels meet, so that all texels look equally wide.
    bool evensTexels = false;
};

// One picture: four vertices for each quad, in the order of the batches.
struct DrawList {
    int width = 0;
    int height = 0;
    std::array<float, 3> background{};
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

} // namespace kestrune::platform
