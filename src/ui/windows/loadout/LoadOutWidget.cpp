/*
 * Slides a tab into and out of view and wobbles a mark on it. Show and Hide both stop the two
 * slide routines by name before starting one, so that a single routine moves the tab at a time.
 * Both slides run through Coroutine_Slide, which starts from wherever the tab stands, and both
 * take their target from _hiddenY, which Wake records and Shift keeps up to date. A click opens
 * the load-out menu and sends the tab away.
 */
#include "ui/windows/loadout/LoadOutWidget.h"

#include "battle/GameManager.h"
#include "core/GameConstants.h"
#include "engine/scene/Time.h"
#include "ui/hud/GameUIManager.h"
#include "ui/windows/loadout/LoadOutMenu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

// The tab's way between its place above the edge and its place in view.
constexpr float SlideDistance = 0.41f;
constexpr float ShowTime = 0.15f;
constexpr float HideTime = 0.08f;
constexpr float LoadOutShowDelay = 0.1f;
// The new-trap mark wobbles sideways.
constexpr float WobbleSpeed = 8.0f;
constexpr float WobbleSize = 0.04f;

} // namespace

void LoadOutWidget::Describe(Fields& fields) {
    fields.Add("_uiManager", _uiManager);
    fields.Add("_newTrapNotification", _newTrapNotification);
    fields.AddHandler<&LoadOutWidget::OnClickLoadOutButton>("OnClickLoadOutButton", *this);
}

void LoadOutWidget::Wake() {
    _hiddenY = Owner().LocalPosition().y;
    if (_newTrapNotification)
        _notifyRest = _newTrapNotification->LocalPosition();
}

void LoadOutWidget::Shift(float dy) {
    // The resting height and the position move by the same amount; shifting only one would make
    // the next slide end dy off its place.
    _hiddenY += dy;
    const Vector2 position = Owner().LocalPosition();
    Owner().SetLocalPosition({position.x, position.y + dy});
}

void LoadOutWidget::Show(bool showNewTrapNotify) {
    Owner().SetActive(true);
    // A hide left running would switch the tab off at its end, after this show had begun.
    StopRoutine("Coroutine_Hide");
    StopRoutine("Coroutine_Show");
    StartRoutine("Coroutine_Show", Coroutine_Show());
    SetNewTrapNotifyState(showNewTrapNotify);
}

void LoadOutWidget::Hide() {
    if (!Owner().IsActiveSelf())
        return;
    StopRoutine("Coroutine_Show");
    StopRoutine("Coroutine_Hide");
    StartRoutine("Coroutine_Hide", Coroutine_Hide());
}

Routine LoadOutWidget::Coroutine_Show() {
    // Towards the place in view from wherever the tab stands, so that a show during a hide neither jumps
    // nor ends below its place.
    auto slide = Coroutine_Slide(_hiddenY - SlideDistance, ShowTime);
    co_await std::move(slide);
}

Routine LoadOutWidget::Coroutine_Hide() {
    auto slide = Coroutine_Slide(_hiddenY, HideTime);
    co_await std::move(slide);
    Owner().SetActive(false);
}

Routine LoadOutWidget::Coroutine_Slide(float targetY, float duration) {
    const float fromY = Owner().LocalPosition().y;
    for (float t = 0.0f; t < duration;) {
        // Time is added before the move, so the tab already leaves its place in the first frame,
        // and the min keeps a long frame from carrying the sine past its peak. Halfway through a
        // show, at 0.075 of 0.15, p is sin(pi/4), about 0.71, so 0.29 of the 0.41 is covered: fast
        // at first, slow at the end.
        t += Time::Delta();
        const float p = std::sin(std::min(t, duration) / duration * std::numbers::pi_v<float> * 0.5f);
        Owner().SetLocalPosition({Owner().LocalPosition().x, fromY + (targetY - fromY) * p});
        co_await NextFrame();
    }
    // Lands exactly on the target, also for a duration of zero, where the loop never runs.
    Owner().SetLocalPosition({Owner().LocalPosition().x, targetY});
}

void LoadOutWidget::SetNewTrapNotifyState(bool state) {
    if (!_newTrapNotification)
        return;
    _newTrapNotification->SetActive(state);
    StopRoutine("Coroutine_NewTrapNotify");
    // A stopped wobble leaves the mark wherever its last frame put it.
    _newTrapNotification->SetLocalPosition(_notifyRest);
    if (state)
        StartRoutine("Coroutine_NewTrapNotify", Coroutine_NewTrapNotify());
}

bool LoadOutWidget::IsNewTrapNotifyShown() const {
    return _newTrapNotification && _newTrapNotification->IsActiveSelf();
}

Routine LoadOutWidget::Coroutine_NewTrapNotify() {
    // Starting from 0 begins the wobble at the resting place; one full swing takes 2 * pi / 8,
    // about 0.79 seconds. The loop ends by itself once the mark is gone.
    for (float u = 0.0f; _newTrapNotification; u += WobbleSpeed * Time::Delta()) {
        _newTrapNotification->SetLocalPosition({_notifyRest.x + WobbleSize * std::sin(u), _notifyRest.y});
        co_await NextFrame();
    }
}

void LoadOutWidget::OnClickLoadOutButton() {
    GameUIManager* const display = _uiManager ? _uiManager.Get() : GameUIManager::Instance.Get();
    if (!GameManager::Instance || !GameManager::Instance->IsLoadOutEnabled() || !display)
        return;
    GameConstants::PlaySFX("Dart_hit_1");
    display->OnClickCancel();
    if (display->_loadOutMenu)
        display->_loadOutMenu->ShowWindow(LoadOutShowDelay, true);
    display->HideWaveTooltip();
    Hide();
}

} // namespace kestrune
