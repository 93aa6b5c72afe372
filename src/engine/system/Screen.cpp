#include "engine/system/Screen.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace kestrune {

float Screen::PixelScale() {
    return std::min(static_cast<float>(Width()) / BaseWidth, static_cast<float>(Height()) / BaseHeight);
}

void Screen::Resize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == _width && height == _height))
        return;
    _width = width;
    _height = height;
    World::Broadcast([](Component& component) { component.OnScreenResize(); });
}

} // namespace kestrune
