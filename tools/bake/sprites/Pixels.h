#pragma once

#include "bake/common/Image.h"

namespace kestrune::bake {

// A picture whose every pixel is `colourAt(x, y)`.
template <class Function>
Image Paint(int width, int height, Function colourAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.Set(x, y, colourAt(x, y));
    }
    return image;
}

inline int Wrap(int value, int period) {
    return (value % period + period) % period;
}

// A number in [0, 1) that depends on its arguments alone, on every machine.
inline float Scatter(int x, int y, int seed) {
    uint32_t bits = static_cast<uint32_t>(x) * 0x9E3779B1U + static_cast<uint32_t>(y) * 0x85EBCA77U +
                    static_cast<uint32_t>(seed) * 0xC2B2AE3DU;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6DU;
    bits = (bits ^ (bits >> 13)) * 0x297A2D39U;
    return static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
}

} // namespace kestrune::bake
