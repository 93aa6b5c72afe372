#pragma once

#include "engine/drawing/Canvas.h"
#include "platform/graphics/GraphicsDevice.h"

namespace kestrune {

// Puts the cameras' pictures on the graphics device: first the map's, then the interface's, which shows it.
// This is the only part of drawing that needs a window.
class Painter {
public:
    void PaintWindow() { Paint(nullptr); }
    Image Capture();

private:
    void Paint(const std::shared_ptr<platform::Surface>& target);

    // Made for the first picture, so that an engine that never draws needs no window.
    std::optional<platform::GraphicsDevice> _device;
    Canvas _canvas;
};

} // namespace kestrune
