#pragma once

#include "engine/Service.h"
#include "engine/math/Rect.h"
#include "platform/window/Resolution.h"

#include <vector>

namespace kestrune {

namespace platform {
class Window;
}

// The surface that the game is drawn on, in its own pixels, with the origin at the bottom left.
class Screen : public Service<Screen> {
public:
    // What every layout is made for; the interface camera always shows at least this much.
    static constexpr int BaseWidth = 480;
    static constexpr int BaseHeight = 270;

    // A window, where there is one, has the say over `size`.
    Screen(Resolution size, platform::Window* window);

    static int Width() { return Get()._width; }
    static int Height() { return Get()._height; }

    // Screen pixels per base pixel.
    static float PixelScale();

    // The part that no notch or rounded corner hides: on a desktop, all of it.
    static Rect SafeArea();

    // The sizes to choose from, smallest first; never empty.
    static std::vector<Resolution> Resolutions();
    static bool IsFullScreen();
    // The size changes in a later frame, and the desktop may pick another. The choice is kept for the next
    // start.
    static void SetResolution(int width, int height, bool isFullScreen);
    static void SetFullScreen(bool isFullScreen) { SetResolution(Width(), Height(), isFullScreen); }

    // Tells every live component when the size differs.
    void Resize(int width, int height);

private:
    void RestoreChosenSize();

    platform::Window* _window;
    int _width;
    int _height;
    // Stands in for the window's state where there is none.
    bool _isFullScreen = false;
};

} // namespace kestrune
