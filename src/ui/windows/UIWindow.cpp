/*
 * Shows and hides a window by moving or scaling its panel while a black cover fades beside it.
 * ShowWindow activates the object, lets the subclass prepare through OnInitialize, records the
 * panel's resting place in InitWindow and starts the routines; HideWindow plays the reverse and
 * deactivates the object at the end. The panel's routines hold _isAnimating up while they run, and
 * both requests check it, so two motions cannot fight over the panel. Without a transition the
 * change is immediate and only the finished hooks are called.
 */
#include "ui/windows/UIWindow.h"

#include "engine/controls/Clickable.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"

namespace kestrune {
namespace {

constexpr float CoverAlpha = 0.6f;
// The cover fades in this share of the panel's motion.
constexpr float CoverTimeShare = 0.7f;
// A sliding panel starts and ends this far above its resting place.
constexpr float SlideDistance = 3.8f;

} // namespace

void UIWindow::Describe(Fields& fields) {
    fields.Add("_contentsWindow", _contentsWindow);
    fields.Add("_blackCover", _blackCover);
    fields.Add("_transitionType", _transitionType);
    fields.Add("_transitionTime", _transitionTime);
    fields.Add("_bounceBackTime", _bounceBackTime);
    fields.Add("_slideOverRatio", _slideOverRatio);
    fields.Add("_ignoreTimeScale", _ignoreTimeScale);
}

void UIWindow::OnDisable() {
    // Deactivation ends the motion's routine; without this a window switched off mid-motion would refuse
    // every later request.
    _isAnimating = false;
}

void UIWindow::ShowWindow(float delay, bool useBlackCover) {
    if (IsWindowVisible() || _isAnimating)
        return;
    _shouldUseBlackCover = useBlackCover;
    Owner().SetActive(true);
    // Told true until InitWindow has run, so a subclass can build its panel before the resting
    // place is read.
    OnInitialize(!_isWindowInitialized);
    InitWindow();

    if (_blackCover && _shouldUseBlackCover) {
        if (_transitionType == UITransitionType::None)
            _blackCover->SetAlpha(CoverAlpha);
        else
            StartRoutine(Coroutine_BlackCover(0.0f, CoverAlpha, CoverTimeShare * _transitionTime, delay));
    }
    if (!_contentsWindow)
        return;

    float start = 0.0f;
    float target = 0.0f;
    switch (_transitionType) {
    case UITransitionType::Slide:
        start = _windowTargetY + SlideDistance;
        target = _windowTargetY;
        break;
    case UITransitionType::Scale:
        start = 0.0f;
        target = 1.0f;
        break;
    case UITransitionType::None:
        // This path skips the delay and OnShowStarted.
        OnShowFinished();
        return;
    default:
        return;
    }
    StartRoutine(Coroutine_ShowContentsWindow(_transitionType, start, target, _transitionTime, delay));
}

void UIWindow::HideWindow() {
    // A window that was active from the beginning may be hidden without ever being shown, and the
    // slide below needs its resting place.
    InitWindow();
    if (!IsWindowVisible() || _isAnimating)
        return;
    if (_blackCover && _shouldUseBlackCover) {
        if (_transitionType == UITransitionType::None)
            _blackCover->SetAlpha(0.0f);
        else
            StartRoutine(Coroutine_BlackCover(CoverAlpha, 0.0f, CoverTimeShare * _transitionTime, 0.0f));
    }
    if (!_contentsWindow)
        return;

    float start = 0.0f;
    float target = 0.0f;
    switch (_transitionType) {
    case UITransitionType::Slide:
        start = _windowTargetY;
        target = _windowTargetY + SlideDistance;
        break;
    case UITransitionType::Scale:
        start = 1.0f;
        target = 0.0f;
        break;
    case UITransitionType::None:
        Owner().SetActive(false);
        OnHideFinished();
        return;
    default:
        return;
    }
    StartRoutine(Coroutine_HideContentsWindow(_transitionType, start, target, _transitionTime, 0.0f));
}

void UIWindow::InitWindow() {
    // Runs once only: a slide out leaves the panel 3.8 above its rest, so a second reading would
    // take that as the resting place, and the cover's click would be subscribed again.
    if (_isWindowInitialized)
        return;
    _isWindowInitialized = true;
    if (_contentsWindow)
        _windowTargetY = _contentsWindow->LocalPosition().y;
    if (_blackCover) {
        if (auto* clickable = _blackCover->Owner().Get<Clickable>())
            clickable->Clicked.Subscribe(*this, &UIWindow::OnClickBlackCover);
    }
}

float UIWindow::FrameTime() const {
    return _ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
}

void UIWindow::Apply(UITransitionType transitionType, float value) {
    if (!_contentsWindow)
        return;
    Object& panel = *_contentsWindow;
    if (transitionType == UITransitionType::Slide)
        panel.SetLocalPosition({panel.LocalPosition().x, value});
    else if (transitionType == UITransitionType::Scale)
        panel.SetLocalScale(value);
}

Routine UIWindow::Coroutine_BlackCover(float startAlpha, float targetAlpha, float duration, float delay) {
    // Set before the wait, so the cover does not show its old alpha during the delay.
    _blackCover->SetAlpha(startAlpha);
    if (delay != 0.0f)
        co_await Wait(delay);
    for (float t = 0.0f; t <= duration;) {
        t += FrameTime();
        // The cover may have gone during a wait, so it is checked again on each frame.
        if (!_blackCover)
            co_return;
        _blackCover->SetAlpha(Lerp(startAlpha, targetAlpha, Clamp01(t / duration)));
        co_await NextFrame();
    }
}

Routine UIWindow::Coroutine_ShowContentsWindow(UITransitionType transitionType, float startValue,
                                               float targetValue, float duration, float delay) {
    // Raised before the delay, so requests made during the wait are dropped too.
    _isAnimating = true;
    // Puts the panel at its start now, or it would be seen at its old place during the delay.
    Apply(transitionType, startValue);
    if (delay != 0.0f)
        co_await Wait(delay);
    OnShowStarted();

    // The bounce is part of the duration: with the defaults, 0.3 seconds go to the overshoot and
    // 0.1 to the return.
    const float overshootTime = duration - _bounceBackTime;
    // With a ratio of 0.1 a scale from 0 to 1 goes to 1.1, and a slide from 3.8 to 0 goes to
    // -0.38.
    const float overshoot = startValue + (targetValue - startValue) * (1.0f + _slideOverRatio);
    for (float t = 0.0f; t <= overshootTime;) {
        t += FrameTime();
        float value = overshoot;
        // A frame time of 0 leaves t at 0 and holds the panel at its start.
        if (t <= 0.0f) {
            value = startValue;
        } else if (t < overshootTime) {
            // u runs from -1 to 0, so the panel comes in fast and slows: half the time covers 7/8
            // of the way.
            const float u = t / overshootTime - 1.0f;
            value = startValue + (overshoot - startValue) * (u * u * u + 1.0f);
        }
        Apply(transitionType, value);
        co_await NextFrame();
    }
    // The loop runs until t is past the bounce time, so the clamped last pass sets the exact
    // target.
    for (float t = 0.0f; t <= _bounceBackTime;) {
        t += FrameTime();
        Apply(transitionType, Lerp(overshoot, targetValue, Clamp01(t / _bounceBackTime)));
        co_await NextFrame();
    }
    // The flag is still up here, so a HideWindow called from this hook is dropped.
    OnShowFinished();
    _isAnimating = false;
}

Routine UIWindow::Coroutine_HideContentsWindow(UITransitionType transitionType, float startValue,
                                               float targetValue, float duration, float delay) {
    _isAnimating = true;
    OnHideStarted();
    Apply(transitionType, startValue);
    if (delay != 0.0f)
        co_await Wait(delay);

    // The pull-back goes beyond the start, away from the target.
    const float overshoot = targetValue + (startValue - targetValue) * (1.0f + _slideOverRatio);
    // First a small swell away from the exit: a scale goes from 1 to 1.1.
    for (float t = 0.0f; t <= _bounceBackTime;) {
        t += FrameTime();
        Apply(transitionType, Lerp(startValue, overshoot, Clamp01(t / _bounceBackTime)));
        co_await NextFrame();
    }
    const float exitTime = duration - _bounceBackTime;
    for (float t = 0.0f; t <= exitTime;) {
        t += FrameTime();
        float value = targetValue;
        if (t <= 0.0f) {
            value = overshoot;
        } else if (t < exitTime) {
            const float u = t / exitTime;
            // Slow at first, then faster: for a scale from 1.1 to 0, half the time gives 1.1 - 1.1
            // / 8, about 0.96.
            value = overshoot + (targetValue - overshoot) * u * u * u;
        }
        Apply(transitionType, value);
        co_await NextFrame();
    }
    Owner().SetActive(false);
    // Lowered before the hook, so OnHideFinished can show the window again at once.
    _isAnimating = false;
    OnHideFinished();
}

} // namespace kestrune
