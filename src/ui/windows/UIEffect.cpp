/*
 * Drives one sprite's alpha from two routines that share _isFading. The pulse runs from OnEnable
 * to OnDisable and leaves the sprite alone while the flag is up; Fade raises the flag, and the
 * fade routine lowers it when done. Both run on unscaled time, so the game's time scale does not
 * slow them.
 */
#include "ui/windows/UIEffect.h"

#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr std::string_view TransparentRoutine = "Coroutine_Transparent";
constexpr std::string_view FadeRoutine = "Coroutine_FadeTo";
// The pulse swings between 0.6 and 1 in alpha.
constexpr float PulseMiddle = 0.8f;
constexpr float PulseDepth = 0.2f;
constexpr float PulseSpeed = 4.0f;

} // namespace

void UIEffect::Describe(Fields& fields) {
    fields.Add("_sprite", _sprite);
    fields.Add("_isFading", _isFading);
}

void UIEffect::OnEnable() {
    StartRoutine(TransparentRoutine, Coroutine_Transparent());
}

void UIEffect::OnDisable() {
    StopRoutine(TransparentRoutine);
    // Deactivation has ended any fade too, which would otherwise keep the pulse still for good.
    _isFading = false;
}

void UIEffect::Fade(float targetAlpha, float duration) {
    _isFading = true;
    // A fade to full alpha begins from invisible; the routine reads its start alpha after this.
    if (targetAlpha == 1.0f && _sprite)
        _sprite->SetColor(Color::White.WithAlpha(0.0f));
    StartRoutine(FadeRoutine, Coroutine_FadeTo(targetAlpha, duration));
}

Routine UIEffect::Coroutine_Transparent() {
    // The pulse's clock stands still while a fade has the say.
    for (float t = 0.0f;;) {
        if (!_isFading && _sprite)
            _sprite->SetColor(Color::White.WithAlpha(PulseMiddle + PulseDepth * std::sin(PulseSpeed * t)));
        co_await NextFrame();
        if (!_isFading)
            t += Time::UnscaledDelta();
    }
}

Routine UIEffect::Coroutine_FadeTo(float targetAlpha, float duration) {
    // Fade has already raised the flag, so this early exit must lower it as well.
    if (!_sprite) {
        _isFading = false;
        co_return;
    }
    const float startAlpha = _sprite->Alpha();
    const float change = startAlpha - targetAlpha;
    for (float t = 0.0f; t <= duration;) {
        t += Time::UnscaledDelta();
        // A quarter sine, fast first and slow at the end: from 0 to 1, half the time gives about
        // 0.71.
        _sprite->SetAlpha(startAlpha - change * std::sin(t / duration * Pi * 0.5f));
        co_await NextFrame();
    }
    // The last step can run past the duration, where the sine falls again, so the exact target is
    // set here.
    _sprite->SetAlpha(targetAlpha);
    _isFading = false;
}

} // namespace kestrune
