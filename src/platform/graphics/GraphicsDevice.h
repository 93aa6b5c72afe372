#pragma once

#include "platform/graphics/DrawList.h"

#include <memory>

namespace kestrune::platform {

// Draws through the GL context that is current when it is made, and throws when there is none. It may outlive
// that context, which then has taken everything of the device's with it.
class GraphicsDevice {
public:
    GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    // Clears the target, or the window for a null one, and draws the list into it.
    void Draw(const DrawList& list, const std::shared_ptr<Surface>& target);

    // Spreads the light of what was drawn as Blending::Glowing over its surroundings.
    void AddBloom(const std::shared_ptr<Surface>& target);

    // What was drawn into a target, without transparency.
    Image Read(const std::shared_ptr<Surface>& target);

private:
    class Backend;

    std::unique_ptr<Backend> _backend;
};

} // namespace kestrune::platform
