#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kestrune::bake {

// A colour with straight alpha; the default is transparent.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    // This colour laid on top of another.
    Rgba Over(Rgba below) const;
    bool operator==(const Rgba&) const = default;
};

// A picture in memory, with (0, 0) at the top left. Outside its bounds it reads as transparent and ignores
// what is drawn, so that callers never clip.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    Rgba Get(int x, int y) const { return Contains(x, y) ? _pixels[y * _width + x] : Rgba{}; }
    void Set(int x, int y, Rgba colour);
    void Blend(int x, int y, Rgba colour);
    void Fill(int left, int top, int width, int height, Rgba colour);
    void Draw(const Image& source, int left, int top);

    // Creates the file's folder where it is missing.
    void WritePng(const std::filesystem::path& file) const;

    bool operator==(const Image&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Rgba> _pixels;
};

} // namespace kestrune::bake
