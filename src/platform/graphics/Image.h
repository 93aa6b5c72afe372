#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// One pixel with straight alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// A block of pixels in memory. Row 0 is the bottom row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    // Fully transparent.
    static Image Blank(int width, int height);
    // Throws a DataError that starts with `source`.
    static Image FromPng(std::string_view bytes, std::string_view source);

    // Answers whether the file was written.
    bool SavePng(const std::string& path) const;

    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[IndexOf(x, y)]; }

private:
    size_t IndexOf(int x, int y) const { return static_cast<size_t>(y * width + x); }
};

} // namespace kestrune
