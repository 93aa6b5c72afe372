#include "ui/windows/PopupDialog.h"

#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr float CoverAlpha = 0.6f;
constexpr float CoverFadeTime = 0.2f;
constexpr float GrowTime = 0.3f;
constexpr float PeakScale = 1.05f;
// After the pop the scale is counted down at this rate before it snaps to 1.
constexpr float SettleRate = 20.0f;
constexpr float ShrinkRate = 15.0f;

} // namespace

void PopupDialog::Describe(Fields& fields) {
    fields.Add("_dialogTransform", _dialogTransform);
    fields.Add("_blackCoverSprite", _blackCoverSprite);
}

void PopupDialog::OnDisable() {
    // Deactivation ends a motion's routine; the dialog must still take the next request.
    _isAnimating = false;
}

void PopupDialog::ApplyScale(float scale) {
    if (_dialogTransform)
        _dialogTransform->SetLocalScale(scale);
}

RoutineHandle PopupDialog::Show() {
    if (_isAnimating)
        return {};
    Owner().SetActive(true);
    // The cover's routine comes first, so that it sees the dialog before the motion marks it as moving.
    if (_blackCoverSprite)
        StartRoutine("Coroutine_ShowCover", Coroutine_ShowCover());
    return StartRoutine("Coroutine_Show", Coroutine_Show());
}

RoutineHandle PopupDialog::Hide() {
    if (_isAnimating)
        return {};
    if (_blackCoverSprite)
        StartRoutine("Coroutine_HideCover", Coroutine_HideCover());
    return StartRoutine("Coroutine_HidePauseMenu", Coroutine_HidePauseMenu());
}

Routine PopupDialog::Coroutine_ShowCover() {
    Object& cover = _blackCoverSprite->Owner();
    if (cover.IsActiveSelf() || _isAnimating)
        co_return;
    cover.SetActive(true);
    for (float t = 0.0f; t < CoverFadeTime;) {
        t += Time::UnscaledDelta();
        _blackCoverSprite->SetColor(Color::Black.WithAlpha(CoverAlpha * std::min(t / CoverFadeTime, 1.0f)));
        co_await NextFrame();
    }
}

Routine PopupDialog::Coroutine_Show() {
    _isAnimating = true;
    ApplyScale(0.0f);
    float scale = 0.0f;
    for (float t = 0.0f; t < GrowTime;) {
        t += Time::UnscaledDelta();
        scale = PeakScale * PopCurve(std::min(t / GrowTime, 1.0f));
        ApplyScale(scale);
        co_await NextFrame();
    }
    // The panel keeps its last scale while the count runs down.
    while (scale >= 1.0f) {
        scale -= SettleRate * Time::UnscaledDelta();
        co_await NextFrame();
    }
    ApplyScale(1.0f);
    _isAnimating = false;
    OnShow();
}

Routine PopupDialog::Coroutine_HideCover() {
    Object& cover = _blackCoverSprite->Owner();
    if (!cover.IsActiveSelf() || _isAnimating)
        co_return;
    for (float t = 0.0f; t < CoverFadeTime;) {
        t += Time::UnscaledDelta();
        _blackCoverSprite->SetColor(
            Color::Black.WithAlpha(CoverAlpha * (1.0f - std::min(t / CoverFadeTime, 1.0f))));
        co_await NextFrame();
    }
    cover.SetActive(false);
}

Routine PopupDialog::Coroutine_HidePauseMenu() {
    _isAnimating = true;
    // Scaled time: a paused game keeps the dialog where it is.
    for (float scale = 1.0f;;) {
        scale -= ShrinkRate * Time::Delta();
        ApplyScale(std::max(scale, 0.0f));
        if (scale <= 0.0f)
            break;
        co_await NextFrame();
    }
    OnHide();
    Owner().SetActive(false);
    _isAnimating = false;
}

} // namespace kestrune
