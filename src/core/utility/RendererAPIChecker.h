#pragma once

#include "engine/scene/Object.h"
#include "engine/system/Application.h"

namespace kestrune {

// Moves its object one pixel down on Direct3D 9, whose pixel centres lie elsewhere.
class RendererAPIChecker : public Component {
public:
    void Wake() override {
        constexpr Vector2 Correction{0.0f, -0.01f};
        if (Application::GraphicsDevice() == GraphicsDeviceType::Direct3D9)
            Owner().SetLocalPosition(Owner().LocalPosition() + Correction);
    }
};

} // namespace kestrune
