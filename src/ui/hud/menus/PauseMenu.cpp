/*
 * Opens and closes the pause window and passes its buttons' clicks on to the battle's interface
 * manager. Opening pauses the battle, lowers the music and starts the cover, tip and grow
 * animations; closing undoes each and lets a shrink routine deactivate the window at its end. The
 * active flag changes at once in both directions, not when the animation ends, so clicks and
 * toggles follow the state the window is heading for. Routines are started under names, by which
 * the opposite action stops them before starting its own. Everything here is timed in unscaled
 * seconds, because the battle's clock is paused meanwhile.
 */
#include "ui/hud/menus/PauseMenu.h"

#include "battle/GameManager.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/settings/OptionManager.h"
#include "core/text/TextManager.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/sound/Sound.h"
#include "engine/text/TextMesh.h"
#include "ui/Tweens.h"
#include "ui/hud/GameUIManager.h"
#include "ui/windows/MessageBox.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

// The share of the music's volume that plays on while the menu is open.
constexpr float MenuMusicShare = 0.3f;
constexpr float CoverAlpha = 0.6f;
constexpr float CoverFadeTime = 0.3f;
constexpr float TipFadeInTime = 1.0f;
constexpr float TipFadeOutTime = 0.2f;

// The menu grows from 0.4 past its size and settles back; the grow's timer starts late, so that the first
// frame already shows it a little larger.
constexpr float ShowStartScale = 0.4f;
// At 60 frames a second the first step brings the timer to about 0.067 s, which gives a scale of
// about 0.43, just above ShowStartScale. A start at zero would show the menu shrinking first.
constexpr float GrowStartTime = 0.05f;
constexpr float GrowTime = 0.25f;
constexpr float Overshoot = 0.05f;
constexpr float SettleTime = 0.05f;
// Just under half of pi, so a sine over this range climbs from 0 to practically 1 and slows
// towards its end.
constexpr float QuarterTurn = 1.57f;
// Scale a second of unscaled time by which the menu shrinks away.
constexpr float HideSpeed = 15.0f;

} // namespace

void PauseMenu::Describe(Fields& fields) {
    fields.Add("_uiManager", _uiManager);
    fields.Add("_transform", _transform);
    fields.Add("_blackCover", _blackCover);
    fields.Add("_tipTexts", _tipTexts);
    fields.AddHandler<&PauseMenu::OnClickOptionsButton>("OnClickOptionsButton", *this);
    fields.AddHandler<&PauseMenu::OnClickExit>("OnClickExit", *this);
    fields.AddHandler<&PauseMenu::OnClickRestart>("OnClickRestart", *this);
    fields.AddHandler<&PauseMenu::OnClickResume>("OnClickResume", *this);
    fields.AddHandler<&PauseMenu::PauseMenu_PlayHoverSound>("PauseMenu_PlayHoverSound", *this);
}

// May still be null when neither source is set, so callers test the result.
GameUIManager* PauseMenu::UIManager() const {
    return _uiManager ? _uiManager.Get() : GameUIManager::Instance.Get();
}

// Decides by the flag and not by whether the object is active: during the shrink the object is
// still active, yet a toggle opens the menu again.
void PauseMenu::TogglePauseMenu() {
    if (_isPauseMenuActive)
        Close();
    else
        Open();
}

void PauseMenu::Open() {
    if (GameManager::Instance)
        GameManager::Instance->PauseGame(true);
    Sound::SetMusicVolume(MenuMusicShare * OptionManager::VolumeBGM());
    // Opening again while the menu still shrinks away keeps it.
    StopRoutine("Coroutine_HidePauseMenu");
    // Activated before any routine is started, since the fades and the grow run on this object and
    // end when it is deactivated.
    Owner().SetActive(true);
    ShowBlackCover();
    SetRandomProtip();
    StartRoutine("Coroutine_ShowPauseMenu", Coroutine_ShowPauseMenu());
    _isPauseMenuActive = true;
}

void PauseMenu::Close() {
    // The stored volume, not whatever played before the menu opened.
    Sound::SetMusicVolume(OptionManager::VolumeBGM());
    if (GameManager::Instance)
        GameManager::Instance->PauseGame(false);
    HideProTip();
    HideBlackCover();
    // A grow still under way would write the same scale as the shrink, frame by frame, so it is
    // ended first.
    StopRoutine("Coroutine_ShowPauseMenu");
    StartRoutine("Coroutine_HidePauseMenu", Coroutine_HidePauseMenu());
    _isPauseMenuActive = false;
}

// The buttons do nothing while the menu shrinks away.
void PauseMenu::OnClickOptionsButton() {
    if (!_isPauseMenuActive)
        return;
    GameConstants::PlaySFX("metal_lock");
    if (GameUIManager* ui = UIManager())
        ui->ToggleOptionsMenu();
}

void PauseMenu::OnClickExit() {
    AskToLeave("@UI_Quit", &GameUIManager::OnClickExitGame);
}

void PauseMenu::OnClickRestart() {
    AskToLeave("@UI_Restart", &GameUIManager::RestartGame);
}

// Asks first and leaves the pause as it is: the menu stays open under the box, and cancelling,
// which has an empty action, returns the player to it. The method to call on agreement comes in as
// a member pointer, so quitting and restarting share one path.
void PauseMenu::AskToLeave(std::string_view leaveButton, void (GameUIManager::*leave)()) {
    if (!_isPauseMenuActive)
        return;
    GameConstants::PlaySFX("metal_lock");
    GameUIManager* ui = UIManager();
    if (!ui)
        return;
    // The box answers later, when the manager may be gone. The action therefore holds a reference
    // that it tests at that moment, not the plain pointer.
    const Ref<GameUIManager> target = ui;
    MessageBox::CreateMessageBox("@UI_GiveUp", ui->HudObject(), leaveButton,
                                 [target, leave] {
                                     if (target)
                                         (target.Get()->*leave)();
                                 },
                                 "@UI_Cancel", {});
}

// Goes through the manager instead of calling Close, so without a manager the click has no effect.
void PauseMenu::OnClickResume() {
    if (!_isPauseMenuActive)
        return;
    if (GameUIManager* ui = UIManager())
        ui->TogglePauseMenu();
}

void PauseMenu::ShowBlackCover() {
    // The fade in and the fade out share one name. Without the stop, both could write the cover's
    // alpha at once after a quick toggle.
    StopRoutine("Coroutine_FadeTo");
    StartRoutine("Coroutine_FadeTo", Coroutine_FadeTo(_blackCover, CoverAlpha, CoverFadeTime));
}

void PauseMenu::HideBlackCover() {
    StopRoutine("Coroutine_FadeTo");
    StartRoutine("Coroutine_FadeTo", Coroutine_FadeTo(_blackCover, 0.0f, CoverFadeTime));
}

void PauseMenu::SetRandomProtip() {
    StopRoutine("Coroutine_TextMeshFadeTo");
    // Drawn once, outside the loop, so all the texts show the same tip. The title stands between
    // dollar signs on a line of its own, with the tip below it.
    const std::string tip = DataManager::GetRandomTip();
    const std::string text =
        "$" + TextManager::GetLocalizedText("@Help_ProtipTitle") + "$\n" + TextManager::GetText(tip);
    for (const Ref<TextMesh>& tipText : _tipTexts) {
        if (!tipText)
            continue;
        // Made invisible before the text changes, so the new tip does not flash at the old one's
        // alpha.
        tipText->SetAlpha(0.0f);
        tipText->SetText(text);
        StartRoutine("Coroutine_TextMeshFadeTo", Coroutine_TextMeshFadeTo(tipText, 1.0f, TipFadeInTime));
    }
}

void PauseMenu::HideProTip() {
    StopRoutine("Coroutine_TextMeshFadeTo");
    for (const Ref<TextMesh>& tipText : _tipTexts) {
        if (tipText)
            StartRoutine("Coroutine_TextMeshFadeTo", Coroutine_TextMeshFadeTo(tipText, 0.0f, TipFadeOutTime));
    }
}

Routine PauseMenu::Coroutine_ShowPauseMenu() {
    _transform->SetLocalScale(ShowStartScale);
    for (float timer = GrowStartTime;;) {
        // Clamped so that the last step lands exactly on GrowTime; the sine then peaks and the
        // scale stands at 1.05. The test after the wait lets that peak be seen for a frame.
        timer = std::clamp(timer + Time::UnscaledDelta(), 0.0f, GrowTime);
        _transform->SetLocalScale((1.0f + Overshoot) * std::sin(QuarterTurn * timer / GrowTime));
        co_await NextFrame();
        if (timer >= GrowTime)
            break;
    }
    for (float timer = 0.0f;;) {
        timer = std::clamp(timer + Time::UnscaledDelta(), 0.0f, SettleTime);
        // The sine now takes the overshoot away: 1.05 at the start, 1.0 after SettleTime.
        _transform->SetLocalScale(1.0f + Overshoot * (1.0f - std::sin(QuarterTurn * timer / SettleTime)));
        co_await NextFrame();
        if (timer >= SettleTime)
            break;
    }
    _transform->SetLocalScale(1.0f);
}

// Deactivating the menu also ends its cover and tip fades, so they vanish with it.
Routine PauseMenu::Coroutine_HidePauseMenu() {
    for (float scale = 1.0f;;) {
        // From 1 to 0 in about 0.067 s, or roughly four frames at 60 a second, each taking off
        // 0.25. The cover's 0.3 s fade and the tip's 0.2 s fade are thus cut off early.
        scale -= HideSpeed * Time::UnscaledDelta();
        _transform->SetLocalScale(std::max(scale, 0.0f));
        co_await NextFrame();
        if (scale <= 0.0f)
            break;
    }
    Owner().SetActive(false);
}

Routine PauseMenu::Coroutine_FadeTo(Ref<Sprite> sprite, float alpha, float duration) {
    return Tweens::FadeTo(sprite, alpha, duration);
}

Routine PauseMenu::Coroutine_TextMeshFadeTo(Ref<TextMesh> text, float alpha, float duration) {
    return Tweens::FadeTo(text, alpha, duration);
}

} // namespace kestrune
