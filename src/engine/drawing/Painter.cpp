/*
 * Draws the map into its own texture and then the interface into the target. Both go through one
 * canvas, so each list must reach the device before the next is begun.
 */
#include "engine/drawing/Painter.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/Texture.h"
#include "engine/system/Screen.h"

namespace kestrune {

Image Painter::Capture() {
    const Texture target(Image{Screen::Width(), Screen::Height()});
    Paint(target.GetSurface());
    // Paint has made the device by now.
    return _device->Read(target.GetSurface());
}

void Painter::Paint(const std::shared_ptr<platform::Surface>& target) {
    if (!_device)
        _device.emplace();

    if (Camera* map = Camera::Map()) {
        map->Draw(_canvas);
        _device->Draw(_canvas.List(), map->Target().GetSurface());
        // Asked while the canvas still holds the map's list, which the interface then replaces.
        if (map->HasBloom() && _canvas.HasGlow())
            _device->AddBloom(map->Target().GetSurface());
    }

    if (Camera* interface = Camera::Interface())
        interface->Draw(_canvas);
    else
        _canvas.Begin(Screen::Width(), Screen::Height(), {}, 1.0f, Color::Black);
    _device->Draw(_canvas.List(), target);
}

} // namespace kestrune
