#pragma once

#include "engine/drawing/Sprite.h"

#include <string>

namespace kestrune {

// The fade through black that changes scenes outside battle. Its object survives the load and destroys
// itself once the new scene has faded in.
class SceneTransition : public Component {
public:
    // Ignored while another transition has not yet loaded its scene.
    static void Transition(std::string_view sceneName);
    void DoTransition(std::string_view sceneName);

    void Describe(Fields& fields) override;

private:
    Routine Coroutine_Transition(std::string sceneName);
    Routine Coroutine_Fade(float from, float to);

    Ref<Sprite> _fadeSprite;
};

} // namespace kestrune
