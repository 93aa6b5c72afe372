// The load-out's motions: an equipped button's pop-in, the window's shake and the grid's blinking down arrow.
#include "battle/effects/EffectManager.h"
#include "core/GameConstants.h"
#include "engine/controls/ScrollArea.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Time.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/windows/loadout/LoadOutMenu.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

// The pop-in of an equipped button.
constexpr float PopStartScale = 8.0f;
constexpr float PopTime = 0.1f;
// Just under a quarter turn, so Pop ends a hair short of 1 and the exact size is set afterwards.
constexpr float PopCurveFactor = 1.57f;
constexpr int PopSmokeCount = 21;
constexpr float PopSmokeSpread = 0.1f;
constexpr float PopSmokeMinForce = 0.5f;
constexpr float PopSmokeMaxForce = 0.8f;
constexpr int PopSmokeOrder = 231;
constexpr float PopSmokeScale = 0.4f;
constexpr Vector2 PopFlashScale{0.6f, 0.9f};
constexpr int PopFlashOrder = 233;
constexpr float ShakeTime = 0.1f;
constexpr float ShakeSize = 0.03f;

// The down arrow blinks until the grid is scrolled this far.
constexpr float DownArrowScrollLimit = 0.2f;
constexpr float DownArrowRiseTime = 0.3f;
constexpr float DownArrowFallTime = 0.3f;
constexpr float DownArrowReriseTime = 0.15f;

// Two sines, one inside the other, rush most of the way early on: Pop(0.5) is about 0.90. A button
// with rest size 1 has then already shrunk from 8 to about 1.7.
float Pop(float p) {
    return std::sin(std::sin(p * PopCurveFactor) * PopCurveFactor);
}

} // namespace

// An index outside the slots, or a slot whose button is gone, is ignored.
void LoadOutMenu::ShowEquippedTrapButtonOnBottomBelt(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _slotButtons.size() ||
        !_slotButtons[static_cast<size_t>(index)])
        return;
    // Started without a name, so several pops can run at once, unlike the preview and the column,
    // which replace their own running routine.
    StartRoutine(Coroutine_ShowButton(&_slotButtons[static_cast<size_t>(index)]->Owner()));
}

void LoadOutMenu::ShowEquippedConsumableTrapButtonOnBottomBelt() {
    if (!_uiManager || _uiManager->_consumableButtons.empty() || !_uiManager->_consumableButtons.front())
        return;
    StartRoutine(Coroutine_ShowButton(&_uiManager->_consumableButtons.front()->Owner()));
}

// Must be called before the button's scale is touched. The first pop records the size; one that
// overlaps it adds to the count and gets the recorded size back.
Vector2 LoadOutMenu::BeginPop(Object& button) {
    for (PopIn& pop : _pops) {
        if (pop.button.Get() == &button) {
            ++pop.count;
            return pop.restScale;
        }
    }
    _pops.push_back({&button, button.LocalScale(), 1});
    return button.LocalScale();
}

void LoadOutMenu::EndPop(const Object& button) {
    // The count goes down only for the matching button, because the test on the left is made
    // first. The entry is dropped when its last pop ends, and the next pop then measures the size
    // afresh.
    std::erase_if(_pops, [&button](PopIn& pop) { return pop.button.Get() == &button && --pop.count == 0; });
}

Routine LoadOutMenu::Coroutine_ShowButton(Ref<Object> button) {
    button->SetActive(true);
    const Vector2 scale = BeginPop(*button);
    const Vector2 start{PopStartScale, PopStartScale};
    // The button is tested again after each frame, since it may be destroyed while the routine
    // waits.
    for (float t = 0.0f; t < PopTime && button;) {
        button->SetLocalScale(start - (start - scale) * Pop(t / PopTime));
        co_await NextFrame();
        // Time is added after the wait, so the first frame shows the button at the full starting
        // size. It is unscaled time, so the game's speed doesn't matter.
        t += Time::UnscaledDelta();
    }
    if (!button)
        co_return;
    // The loop stops before its curve is complete, so the resting size is set exactly here.
    button->SetLocalScale(scale);
    EndPop(*button);

    const Vector2 centre = button->WorldPosition();
    EffectManager::SpawnUISmokeBurst(centre, {PopSmokeSpread, PopSmokeSpread}, PopSmokeCount,
                                     PopSmokeMinForce, PopSmokeMaxForce, PopSmokeOrder, PopSmokeScale);
    EffectManager::SpawnUIFlasher(centre, "hud_nextwavebutton_flash", PopFlashScale, PopFlashOrder);
    GameConstants::PlaySFX("boulder_smash");
    auto shake = Coroutine_Shake(ShakeTime, ShakeSize);
    co_await std::move(shake);
}

Routine LoadOutMenu::Coroutine_Shake(float duration, float size) {
    return Tweens::Shake(&_shakes, ShakenWindow(), duration, size);
}

void LoadOutMenu::OnDisable() {
    UIWindow::OnDisable();
    EndPopsAndShakes();
}

void LoadOutMenu::EndPopsAndShakes() {
    // Restores the recorded sizes before the list is cleared, as the list is the only place that
    // holds them.
    for (const PopIn& pop : _pops) {
        if (pop.button)
            pop.button->SetLocalScale(pop.restScale);
    }
    _pops.clear();
    _shakes.Settle(*ShakenWindow());
}

void LoadOutMenu::Update() {
    UpdateDownArrow();
}

void LoadOutMenu::SetDownArrowAlpha(float alpha) {
    if (!_downArrow)
        return;
    if (auto* const sprite = _downArrow->Get<Sprite>())
        sprite->SetAlpha(alpha);
}

void LoadOutMenu::UpdateDownArrow() {
    // An arrow that is switched off doesn't blink and isn't brought back from here; ShowDownArrow
    // has to do that.
    if (!_downArrow || !_downArrow->IsActiveSelf())
        return;
    if (_trapScrollArea && _trapScrollArea->Value() >= DownArrowScrollLimit) {
        HideDownArrow();
        return;
    }
    auto* const sprite = _downArrow->Get<Sprite>();
    if (!sprite)
        return;
    // While a fade is running the alpha moves by its step; when its time is over the opposite fade
    // begins. The first rise takes 0.3 s, later ones 0.15 s, and each fall 0.3 s.
    if (_fadeTimer <= _fadeDuration) {
        _fadeTimer += Time::Delta();
        sprite->SetAlpha(std::clamp(sprite->Alpha() + _fadeStep * Time::Delta(), 0.0f, 1.0f));
        return;
    }
    if (_isFadingIn)
        fadeOut(DownArrowFallTime);
    else
        fadeIn(DownArrowReriseTime);
}

void LoadOutMenu::fadeIn(float duration) {
    SetDownArrowAlpha(0.0f);
    _fadeStep = 1.0f / duration;
    _fadeTimer = 0.0f;
    _fadeDuration = duration;
    _isFadingIn = true;
}

void LoadOutMenu::fadeOut(float duration) {
    const auto* const sprite = _downArrow ? _downArrow->Get<Sprite>() : nullptr;
    // The speed is taken from the present alpha, so the fall reaches 0 in the given time wherever
    // it begins: from 0.9 over 0.3 s it is -3 per second. The duration must not be 0.
    _fadeStep = -(sprite ? sprite->Alpha() : 1.0f) / duration;
    _fadeTimer = 0.0f;
    _fadeDuration = duration;
    _isFadingIn = false;
}

void LoadOutMenu::ShowDownArrow() {
    if (!_downArrow)
        return;
    if (!_downArrow->IsActiveSelf())
        _downArrow->SetActive(true);
    // Starts the blinking afresh from a clear arrow, even if it was already showing.
    fadeIn(DownArrowRiseTime);
}

void LoadOutMenu::HideDownArrow() {
    if (_downArrow)
        _downArrow->SetActive(false);
}

} // namespace kestrune
