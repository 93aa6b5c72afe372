/*
 * Blends and stores pixels in one row-by-row array and writes it out as a PNG. All drawing ends in
 * Set, whose bounds check does the clipping for filled areas and drawn pictures alike.
 */
#include "bake/common/Image.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace kestrune::bake {

Rgba Rgba::Over(Rgba below) const {
    // Also prevents a division by zero below: from here on alpha is at least 1.
    if (a == 0)
        return below;
    // The lower colour counts only as far as the upper one lets it through. With a = 128 over an
    // opaque colour the share is 127 and alpha is 255; channels 200 over 100 give (200 * 128 + 100
    // * 127) / 255 = 150.
    const int belowShare = below.a * (255 - a) / 255;
    const int alpha = a + belowShare;
    const auto mix = [&](int top, int bottom) {
        return static_cast<uint8_t>((top * a + bottom * belowShare) / alpha);
    };
    return {mix(r, below.r), mix(g, below.g), mix(b, below.b), static_cast<uint8_t>(alpha)};
}

Image::Image(int width, int height, Rgba fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

void Image::Set(int x, int y, Rgba colour) {
    if (Contains(x, y))
        _pixels[y * _width + x] = colour;
}

void Image::Blend(int x, int y, Rgba colour) {
    Set(x, y, colour.Over(Get(x, y)));
}

void Image::Fill(int left, int top, int width, int height, Rgba colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x)
            Set(x, y, colour);
    }
}

void Image::Draw(const Image& source, int left, int top) {
    for (int y = 0; y < source._height; ++y) {
        for (int x = 0; x < source._width; ++x)
            Blend(left + x, top + y, source.Get(x, y));
    }
}

void Image::WritePng(const std::filesystem::path& file) const {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    // The PNG writer takes the pixels as raw bytes, so Rgba must stay four bytes in the order r,
    // g, b, a.
    constexpr int Channels = sizeof(Rgba);
    if (!stbi_write_png(file.c_str(), _width, _height, Channels, _pixels.data(), _width * Channels))
        throw std::runtime_error(file.string() + ": cannot be written");
}

} // namespace kestrune::bake
