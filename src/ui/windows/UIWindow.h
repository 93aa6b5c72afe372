#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

class Sprite;

// How a window's panel comes in and goes out.
enum class UITransitionType { None, Scale, Slide };

// The base of the game's standard windows: a panel that grows or slides in over a dimming black cover and
// leaves the same way. Requests that arrive while a motion runs are dropped.
class UIWindow : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    void ShowWindow(bool useBlackCover) { ShowWindow(0.0f, useBlackCover); }
    // The motion starts after `delay` seconds of scaled time.
    void ShowWindow(float delay, bool useBlackCover);
    void HideWindow();
    bool IsWindowVisible() const { return Owner().IsActiveSelf(); }
    bool IsAnimating() const { return _isAnimating; }
    // For a subclass that builds its panel itself.
    void SetContentsWindow(Object* contentsWindow) { _contentsWindow = contentsWindow; }
    Object* ContentsWindow() const { return _contentsWindow.Get(); }
    void InitWindow();

protected:
    virtual void OnInitialize(bool /*isFirstTime*/) {}
    virtual void OnShowStarted() {}
    virtual void OnShowFinished() {}
    virtual void OnHideStarted() {}
    virtual void OnHideFinished() {}
    virtual void OnClickBlackCover() { HideWindow(); }

    // The unscaled or the scaled frame time, as the window is set.
    float FrameTime() const;
    // A slide's local y, or a scale's local scale.
    void Apply(UITransitionType transitionType, float value);

    Routine Coroutine_BlackCover(float startAlpha, float targetAlpha, float duration, float delay);
    Routine Coroutine_ShowContentsWindow(UITransitionType transitionType, float startValue, float targetValue,
                                         float duration, float delay);
    Routine Coroutine_HideContentsWindow(UITransitionType transitionType, float startValue, float targetValue,
                                         float duration, float delay);

    Ref<Object> _contentsWindow;
    Ref<Sprite> _blackCover;
    UITransitionType _transitionType = UITransitionType::None;
    float _transitionTime = 0.4f;
    float _bounceBackTime = 0.1f;
    float _slideOverRatio = 0.1f;
    bool _ignoreTimeScale = true;
    bool _isAnimating = false;
    bool _shouldUseBlackCover = true;
    bool _isWindowInitialized = false;
    float _windowTargetY = 0.0f;
};

} // namespace kestrune
