#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

class Sprite;

// A highlight that pulses while it is enabled and can fade in and out.
class UIEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Fade(float targetAlpha, float duration);

private:
    Routine Coroutine_Transparent();
    Routine Coroutine_FadeTo(float targetAlpha, float duration);

    Ref<Sprite> _sprite;
    bool _isFading = false;
};

} // namespace kestrune
