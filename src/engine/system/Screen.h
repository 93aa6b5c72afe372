#pragma once

#include "engine/Service.h"

namespace kestrune {

// The surface that the game is drawn on, in its own pixels, with the origin at the bottom left.
class Screen : public Service<Screen> {
public:
    // What every layout is made for; the interface camera always shows at least this much.
    static constexpr int BaseWidth = 480;
    static constexpr int BaseHeight = 270;

    Screen(int width, int height) : _width(width), _height(height) {}

    static int Width() { return Get()._width; }
    static int Height() { return Get()._height; }

    // Screen pixels per base pixel.
    static float PixelScale();

    // Tells every live component when the size differs.
    void Resize(int width, int height);

private:
    int _width;
    int _height;
};

} // namespace kestrune
