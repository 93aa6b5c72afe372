#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

class Sprite;

// A simple pop-up panel with a grow and shrink motion of its own, over an optional dimming cover.
class PopupDialog : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    bool IsVisible() const { return Owner().IsActiveSelf(); }
    bool IsAnimating() const { return _isAnimating; }
    // Each answers the motion it started; nothing while a motion runs.
    RoutineHandle Show();
    RoutineHandle Hide();

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    void ApplyScale(float scale);

    Routine Coroutine_ShowCover();
    Routine Coroutine_Show();
    Routine Coroutine_HideCover();
    Routine Coroutine_HidePauseMenu();

    Ref<Object> _dialogTransform;
    Ref<Sprite> _blackCoverSprite;
    bool _isAnimating = false;
};

} // namespace kestrune
