#pragma once

#include "platform/graphics/Surface.h"

#include <memory>
#include <span>

namespace kestrune {

// A picture that quads are cut from. Row 0 is the bottom row. It can be made and changed without a window:
// the pixels reach the graphics device when they are next drawn.
class Texture {
public:
    // Fully transparent at first.
    Texture(int width, int height);
    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _surface->image.width; }
    int Height() const { return _surface->image.height; }
    const Image& Pixels() const { return _surface->image; }

    // Replaces a block; `pixels` holds its rows from the bottom up. Throws when the block does not fit.
    void Write(int x, int y, int width, int height, std::span<const Pixel> pixels);

    const std::shared_ptr<platform::Surface>& GetSurface() const { return _surface; }

private:
    std::shared_ptr<platform::Surface> _surface;
};

} // namespace kestrune
