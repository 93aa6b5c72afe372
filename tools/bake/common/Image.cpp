#include "bake/common/Image.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace kestrune::bake {

Image::Image(int width, int height, Rgba fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

void Image::Set(int x, int y, Rgba colour) {
    if (Contains(x, y))
        _pixels[y * _width + x] = colour;
}

void Image::Blend(int x, int y, Rgba colour) {
    if (colour.a == 0)
        return;
    const Rgba below = Get(x, y);
    const int belowShare = below.a * (255 - colour.a) / 255;
    const int alpha = colour.a + belowShare;
    const auto mix = [&](int top, int bottom) {
        return static_cast<uint8_t>((top * colour.a + bottom * belowShare) / alpha);
    };
    Set(x, y,
        {mix(colour.r, below.r), mix(colour.g, below.g), mix(colour.b, below.b),
         static_cast<uint8_t>(alpha)});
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
    constexpr int Channels = sizeof(Rgba);
    if (!stbi_write_png(file.c_str(), _width, _height, Channels, _pixels.data(), _width * Channels))
        throw std::runtime_error(file.string() + ": cannot be written");
}

} // namespace kestrune::bake
