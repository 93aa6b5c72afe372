/*
 * Holds an image in a shared surface and lets blocks of it be replaced. Each Write also widens the
 * surface's span of stale rows.
 */
#include "engine/drawing/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace kestrune {

Texture::Texture(int width, int height) : Texture(Image::Blank(width, height)) {}

Texture::Texture(Image image) : _surface(std::make_shared<platform::Surface>()) {
    _surface->image = std::move(image);
}

void Texture::Write(int x, int y, int width, int height, std::span<const Pixel> pixels) {
    if (width <= 0 || height <= 0)
        return;
    if (x < 0 || y < 0 || x + width > Width() || y + height > Height() || std::ssize(pixels) < width * height)
        throw std::out_of_range("the block does not fit the texture");

    platform::Surface& surface = *_surface;
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels.begin() + row * width, width, &surface.image.At(x, y + row));

    // The span runs from staleBottom up to but not including staleTop, and is empty unless the top
    // is higher. Writing rows 2 and 3 and then row 8 gives 2 to 9, so the rows between count as
    // stale too.
    const bool wasStale = surface.staleTop > surface.staleBottom;
    surface.staleBottom = wasStale ? std::min(surface.staleBottom, y) : y;
    surface.staleTop = wasStale ? std::max(surface.staleTop, y + height) : y + height;
}

} // namespace kestrune
