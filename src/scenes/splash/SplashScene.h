#pragma once

#include "engine/drawing/Sprite.h"
#include "engine/physics/Body.h"
#include "engine/sound/SoundSource.h"

#include <vector>

namespace kestrune {

// The first scene: the logo fades in and out again, and "Title" follows. Each letter is a body of its own,
// so that a tap can burst them apart.
class SplashScene : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void Colorize();
    void Burst();

    Routine Coroutine_FadeIn();
    Routine Coroutine_FadeOut();
    Routine Coroutine_FadeCover(float from, float to, float duration);

    std::vector<Ref<Body>> _letterFragments;
    Ref<Sprite> _screen;
    Ref<SoundSource> _introSound;
    Ref<SoundSource> _clickSound;
    bool _isClicked = false;
    bool _isColorized = false;
};

} // namespace kestrune
