#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace kestrune {

// One pixel with straight alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// A picture that quads are cut from. Row 0 is the bottom row. It can be made and changed without a window:
// the pixels reach the graphics device when they are next drawn.
class Texture {
public:
    // Fully transparent at first.
    Texture(int width, int height);
    ~Texture();

    int Width() const;
    int Height() const;

    // Replaces a block; `pixels` holds its rows from the bottom up.
    void Write(int x, int y, int width, int height, std::span<const Pixel> pixels);

private:
    struct Storage;
    std::unique_ptr<Storage> _storage;
};

} // namespace kestrune
