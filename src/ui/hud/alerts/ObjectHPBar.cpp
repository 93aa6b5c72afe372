#include "ui/hud/alerts/ObjectHPBar.h"

#include "battle/GameManager.h"
#include "engine/controls/ProgressBar.h"
#include "engine/drawing/Sprite.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr float FadeTime = 0.1f;
constexpr float HiddenAlpha = 0.01f;

bool IsRevealHeld() {
    return Input::IsKeyHeld(KeyCode::LeftAlt);
}

} // namespace

void ObjectHPBar::Describe(Fields& fields) {
    fields.Add("_progressBar", _progressBar);
    fields.Add("_spriteBg", _spriteBg);
    fields.Add("_spriteBar", _spriteBar);
    fields.Add("_showTime", _showTime);
}

void ObjectHPBar::Start() {
    // A barricade built straight at its last tiers has switched the bar on for good already.
    if (!_alwaysShow)
        SetBarActive(false);
    _fadeTimer = 0.0f;
    _fadeDuration = 0.0f;
    _fadeStep = 0.0f;
}

float ObjectHPBar::Value() const {
    return _progressBar ? _progressBar->Value() : 0.0f;
}

void ObjectHPBar::SetValue(float value) {
    if (_progressBar)
        _progressBar->SetValue(value);
}

void ObjectHPBar::Show() {
    _isVisible = true;
    _showTimer = 0.0f;
}

void ObjectHPBar::SetAlwaysShow(bool alwaysShow) {
    if (alwaysShow == _alwaysShow)
        return;
    _alwaysShow = alwaysShow;
    if (!alwaysShow)
        return;
    // Frozen as it is, a bar that had faded out would stay up but unseen; it is shown in full instead.
    SetBarActive(true);
    SetAlpha(1.0f);
}

bool ObjectHPBar::IsShown() const {
    return IsBarActive();
}

void ObjectHPBar::fadeIn(float duration) {
    SetBarActive(true);
    if (!_isFadingOut || _fadeDuration < 0.0f)
        SetAlpha(0.0f);
    _fadeTimer = 0.0f;
    _fadeDuration = duration;
    _isFadingIn = true;
    _isFadingOut = false;
    _fadeStep = (1.0f - _alpha) / duration;
}

void ObjectHPBar::fadeOut(float duration) {
    _fadeTimer = 0.0f;
    _fadeDuration = duration;
    _isFadingIn = false;
    _isFadingOut = true;
    _fadeStep = -_alpha / duration;
}

void ObjectHPBar::fadeOut(float duration, float delay) {
    StartRoutine(Coroutine_FadeOutWithDelay(duration, delay));
}

Routine ObjectHPBar::Coroutine_FadeOutWithDelay(float duration, float delay) {
    co_await Wait(delay);
    fadeOut(duration);
}

void ObjectHPBar::Update() {
    if (_alwaysShow || !GameManager::Instance)
        return;

    if (_fadeTimer <= _fadeDuration) {
        const float delta = Time::UnscaledDelta();
        _fadeTimer += delta;
        SetAlpha(_alpha + _fadeStep * delta);
        // Only a fade-out ends the bar: the empty fade that the start leaves would otherwise drop a Show
        // that came before the first frame, such as a new barricade's.
        if (_isFadingOut && _alpha < HiddenAlpha) {
            _fadeDuration = -1.0f;
            SetBarActive(false);
            _isVisible = false;
        }
    }

    // The first rule that matches acts. A fade-out that runs already is not started again, or each frame
    // would restart it from the alpha it has reached and it would drag on.
    const bool held = IsRevealHeld();
    const bool active = IsBarActive();
    const bool fadingOut = IsFadeOutUnderWay();
    if (active && !held && !_isVisible) {
        if (!fadingOut)
            fadeOut(FadeTime);
    } else if (held && !active) {
        fadeIn(FadeTime);
        _showTimer = 0.0f;
    } else if (held && fadingOut) {
        fadeIn(FadeTime);
    } else if (!active && _isVisible && !_isFadingIn) {
        fadeIn(FadeTime);
    } else if (active && _isVisible && fadingOut) {
        fadeIn(FadeTime);
    } else if (active && !_isVisible && !_isFadingIn) {
        if (!fadingOut)
            fadeOut(FadeTime);
    }

    if (_showTimer <= _showTime) {
        _showTimer += Time::Delta();
    } else if (!IsFadeOutUnderWay() && !held && IsBarActive() && _isVisible) {
        fadeOut(FadeTime);
        // The owner no longer asks for the bar; while it did, the next step would turn this fade-out back
        // into a fade-in, and the bar would never leave.
        _isVisible = false;
    }
}

void ObjectHPBar::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
    // The fill has its colour in its picture; both take the same white.
    const Color color = Color::White.WithAlpha(_alpha);
    if (_spriteBg)
        _spriteBg->SetColor(color);
    if (_spriteBar)
        _spriteBar->SetColor(color);
}

void ObjectHPBar::SetBarActive(bool isActive) {
    if (_progressBar)
        _progressBar->Owner().SetActive(isActive);
}

bool ObjectHPBar::IsFadeOutUnderWay() const {
    return _isFadingOut && _fadeDuration >= 0.0f;
}

bool ObjectHPBar::IsBarActive() const {
    return _progressBar && _progressBar->Owner().IsActiveSelf();
}

} // namespace kestrune
