#include "ui/hud/bar/BottomPanel.h"

#include "engine/drawing/Sprite.h"
#include "engine/scene/Time.h"
#include "ui/windows/UIAnchor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

// How far the bar slides up to show the rest of itself.
constexpr float SlideHeight = 0.42f;
constexpr float SlideTime = 0.3f;
constexpr float LightRiseTime = 0.03f;
constexpr float LightFallTime = 0.1f;
constexpr float QuarterTurn = 1.57f;

float SlideEase(float t) {
    return std::sin(std::numbers::pi_v<float> / 2.0f * std::min(t / SlideTime, 1.0f));
}

} // namespace

void BottomPanel::Describe(Fields& fields) {
    fields.Add("_openButton", _openButton);
    fields.Add("_openButtonLight", _openButtonLight);
    fields.Add("_closeButtonLight", _closeButtonLight);
    fields.AddHandler<&BottomPanel::Toggle>("Toggle", *this);
}

void BottomPanel::Init() {
    if (_isInitialized)
        return;
    _isInitialized = true;
    // Only a bar pinned to the screen's edge has room below it to slide up from.
    const bool isAnchored = Owner().Get<UIAnchor>() != nullptr;
    _hidePosition = Owner().LocalPosition();
    if (isAnchored)
        _showPosition = _hidePosition + Vector2{0.0f, SlideHeight};
    if (_openButton) {
        _openButtonShownPosition = _openButton->LocalPosition();
        if (isAnchored)
            _openButtonHiddenPosition = _openButtonShownPosition + Vector2{0.0f, -SlideHeight};
    }
}

void BottomPanel::Toggle() {
    Init();
    if (_isShow)
        Hide();
    else
        Show();
}

void BottomPanel::Show() {
    Init();
    if (_isShow)
        return;
    Slide(true, _openButtonHiddenPosition);
}

void BottomPanel::Hide() {
    Init();
    if (!_isShow)
        return;
    Slide(false, _openButtonShownPosition);
}

void BottomPanel::Slide(bool isShow, Vector2 openButtonTarget) {
    // Each light has a flash of its own name, so that a quick second toggle leaves neither lit.
    const Ref<Sprite>& light = isShow ? _openButtonLight : _closeButtonLight;
    const std::string_view flashName = isShow ? "Coroutine_FadeFlash_Open" : "Coroutine_FadeFlash_Close";
    if (light) {
        StopRoutine(flashName);
        StartRoutine(flashName, Coroutine_FadeFlash(light));
    }
    StopRoutine("Coroutine_Toggle");
    _isShow = isShow;
    StartRoutine("Coroutine_Toggle", Coroutine_Toggle());
    // Two moves of the open button would pull it both ways at once.
    StopRoutine("Coroutine_MoveTo");
    StartRoutine("Coroutine_MoveTo", Coroutine_MoveTo(openButtonTarget));
}

Routine BottomPanel::Coroutine_Toggle() {
    // Unscaled, so that the bar slides while the battle is paused.
    const Vector2 start = Owner().LocalPosition();
    const Vector2 target = _isShow ? _showPosition : _hidePosition;
    for (float t = 0.0f; t < SlideTime; t += Time::UnscaledDelta()) {
        Owner().SetLocalPosition(start + (target - start) * SlideEase(t));
        co_await NextFrame();
    }
    Owner().SetLocalPosition(target);
}

Routine BottomPanel::Coroutine_MoveTo(Vector2 target) {
    if (!_openButton)
        co_return;
    const Vector2 start = _openButton->LocalPosition();
    for (float t = 0.0f; t < SlideTime && _openButton; t += Time::UnscaledDelta()) {
        _openButton->SetLocalPosition(start + (target - start) * SlideEase(t));
        co_await NextFrame();
    }
    if (_openButton)
        _openButton->SetLocalPosition(target);
}

Routine BottomPanel::Coroutine_FadeFlash(Ref<Sprite> light) {
    // Game time: the light stands still while the battle is paused.
    light->SetColor(Color::White);
    for (float t = 0.0f; t < LightRiseTime && light; t += Time::Delta()) {
        light->SetAlpha(std::sin(QuarterTurn * t / LightRiseTime));
        co_await NextFrame();
    }
    for (float t = 0.0f; t < LightFallTime && light; t += Time::Delta()) {
        light->SetAlpha(std::sin(QuarterTurn * (1.0f - t / LightFallTime)));
        co_await NextFrame();
    }
    if (light)
        light->SetAlpha(0.0f);
}

} // namespace kestrune
