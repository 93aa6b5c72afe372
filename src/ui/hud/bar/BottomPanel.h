#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

class Sprite;

// The bottom build bar, which slides up by 0.42 to show more of itself and back down.
class BottomPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Toggle();
    void Show();
    void Hide();
    bool IsVisible() const { return _isShow; }

private:
    // Marks the bar shown or hidden, flashes that side's light and starts both moves.
    void Slide(bool isShow, Vector2 openButtonTarget);
    Routine Coroutine_Toggle();
    Routine Coroutine_MoveTo(Vector2 target);
    Routine Coroutine_FadeFlash(Ref<Sprite> light);

    bool _isInitialized = false;
    bool _isShow = false;
    Vector2 _showPosition;
    Vector2 _hidePosition;
    Vector2 _openButtonShownPosition;
    Vector2 _openButtonHiddenPosition;
    Ref<Object> _openButton;
    Ref<Sprite> _openButtonLight;
    Ref<Sprite> _closeButtonLight;
};

} // namespace kestrune
