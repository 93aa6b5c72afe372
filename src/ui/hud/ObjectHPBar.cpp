/*
 * Shows an object's health bar for a while after Show, or as long as the reveal key is held, and
 * fades it in and out. Show merely sets a flag and restarts a timer; Update compares flag, key and
 * bar state each frame and starts the fades. A bar set to show permanently skips all of this.
 */
#include "ui/hud/ObjectHPBar.h"

#include "battle/GameManager.h"
#include "engine/controls/ProgressBar.h"
#include "engine/drawing/Sprite.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr float FadeTime = 0.1f;
// A fade that falls below this alpha counts as finished, and the bar is switched off.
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
    if (!_alwaysShow && !_isVisible)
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

// Repeated calls restart the display time, so the bar stays up while they keep coming.
void ObjectHPBar::Show() {
    _isVisible = true;
    _showTimer = 0.0f;
}

void ObjectHPBar::SetAlwaysShow(bool alwaysShow) {
    if (alwaysShow == _alwaysShow)
        return;
    _alwaysShow = alwaysShow;
    if (alwaysShow)
        SetBarActive(true);
}

bool ObjectHPBar::IsShown() const {
    return IsBarActive();
}

// A fade-out still under way is turned round from its present alpha: at 0.4 with 0.1 seconds the
// step is 0.6 / 0.1 = 6 a second. Otherwise the bar starts from zero. The duration must not be
// zero, as it divides.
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

void ObjectHPBar::Update() {
    if (_alwaysShow || !GameManager::Instance)
        return;

    // Unscaled time lets fades finish while the game is paused.
    if (_fadeTimer <= _fadeDuration) {
        const float delta = Time::UnscaledDelta();
        _fadeTimer += delta;
        SetAlpha(_alpha + _fadeStep * delta);
        if (_alpha < HiddenAlpha) {
            // A negative duration stops the stepping and tells a finished fade-out from a running
            // one.
            _fadeDuration = -1.0f;
            SetBarActive(false);
            _isVisible = false;
        }
    }

    const bool held = IsRevealHeld();
    const bool active = IsBarActive();
    const bool fadingOut = _isFadingOut && _fadeDuration >= 0.0f;
    // Holding the key does not set _isVisible, so its release leads here and the bar fades out.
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
    }

    if (_showTimer <= _showTime) {
        _showTimer += Time::Delta();
    } else if (!fadingOut && !held && IsBarActive() && _isVisible) {
        fadeOut(FadeTime);
        // Without this the next frame would find the bar visible and fading out, and would fade it
        // in again.
        _isVisible = false;
    }
}

void ObjectHPBar::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Each keeps its own tint.
    if (_spriteBg)
        _spriteBg->SetAlpha(_alpha);
    if (_spriteBar)
        _spriteBar->SetAlpha(_alpha);
}

void ObjectHPBar::SetBarActive(bool isActive) {
    if (_progressBar)
        _progressBar->Owner().SetActive(isActive);
}

bool ObjectHPBar::IsBarActive() const {
    return _progressBar && _progressBar->Owner().IsActiveSelf();
}

} // namespace kestrune
