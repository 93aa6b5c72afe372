/*
 * Handles what the player does on the map: pressing a stage button, pressing the back key, asking
 * to quit, and following the two tutorial tips. A pressed stage is focused, recorded in the
 * profile and saved before anything can load the battle; it then leads either to the rune panel
 * or, during the tutorial's first step, straight into battle. The back key closes one open thing
 * per press and ends at the quit box. The tips are moved by named routines, which are started when
 * a tip shows.
 */
#include "battle/tutorial/TutorialManager.h"
#include "core/data/CampaignData.h"
#include "core/profile/UserProfile.h"
#include "core/text/TextManager.h"
#include "engine/scene/Time.h"
#include "engine/sound/Sound.h"
#include "engine/system/Application.h"
#include "engine/text/TextMesh.h"
#include "scenes/stage/StageButton.h"
#include "scenes/stage/StageManager.h"
#include "scenes/stage/StageMapCamera.h"
#include "scenes/stage/runes/DifficultyManager.h"
#include "scenes/stage/windows/LeaderboardWindow.h"
#include "ui/transitions/LoadingDoor.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/ProtipWindow.h"
#include "ui/windows/mastery/UpgradeWindow.h"
#include "ui/windows/options/OptionsMenu.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr std::string_view BattleScene = "GamePlay";
// StopRoutine finds a routine by the name it was started with, so starting and stopping share
// these constants.
constexpr std::string_view FluctuateRoutine = "Coroutine_FluctuateScale";
constexpr std::string_view FollowRoutine = "Coroutine_FollowStageButton";
// The tips breathe by this much of their scale, this fast.
constexpr float FluctuateAmount = 0.03f;
constexpr float FluctuateRate = 3.0f;
// The select-stage tip stands right of the first stage, further out as the map grows.
constexpr float SelectTipOffsetX = 1.1f;
constexpr float SelectTipOffsetY = 0.0f;
constexpr float SelectTipZoomShift = 0.2f;

// A window that the scene does not have counts as not shown, so callers can pass a null pointer.
bool IsShown(const UIWindow* window) {
    return window && window->IsWindowVisible();
}

} // namespace

void StageManager::OnClickStageButton(const StageData& data) {
    // While the camera masks input, a press is dropped whole: no sound, no selection and no save.
    if (_mapCamera && _mapCamera->IsInputMasked())
        return;
    FocusOn(data);
    Sound::Play("Dart_hit_1");

    // Only the address is kept, so the stage data must outlive this call. The ID is saved as well,
    // because the map focuses the last played stage when it shows the experience without a replay.
    UserProfile::SelectedStageData = &data;
    UserProfile::GameProfile()->LastPlayedStageID = data.UniqueID;
    UserProfile::Instance->Save();

    _stageData = &data;
    if (_titleText)
        _titleText->SetText(TextManager::GetLocalizedText(data.Name));

    // Asked on every stage: it acts only while the tutorial waits for its first stage, and saves that step.
    const bool wasPickingFirstStage = TutorialManager::HideTutorial(TutorialType::PickFirstBlood);
    if (data.UniqueID == FirstStageID && wasPickingFirstStage) {
        LoadingDoor::Transition(BattleScene);
        return;
    }
    // These values are static and outlast the scene, so they are reset here, before the rune panel
    // can start a campaign battle with what an earlier mode left in them.
    UserProfile::EditingMapName.clear();
    UserProfile::ForceMasteryLevel = 0;
    UserProfile::ForceInfiniteMode = false;
    OpenRunePanel(data);
}

// The rune panel's start button remembers the runes and loads the battle; a scene without a panel goes into
// battle without runes.
void StageManager::OpenRunePanel(const StageData& data) {
    if (_difficultyManager)
        _difficultyManager->Show(data);
    else
        LoadingDoor::Transition(BattleScene);
}

// Tries the rune panel, then the mastery window, then the menu's windows, and returns after the
// first one it closes, so one press never closes two. Only when none is open does it reach the
// quit box.
void StageManager::OnBackKey() {
    if (_difficultyManager && _difficultyManager->Owner().IsActiveSelf()) {
        _difficultyManager->Hide();
        return;
    }
    if (_upgradeWindow && _upgradeWindow->IsVisible()) {
        _upgradeWindow->Hide();
        return;
    }
    // The cloud windows are left out on purpose: over them the back key asks whether to quit, and they close
    // by their own buttons. The game service's board closes like the windows of the menu.
    for (UIWindow* window : {_encyclopedia.Get(), static_cast<UIWindow*>(_optionsMenu.Get()),
                             static_cast<UIWindow*>(_helpMenu.Get()), _achievementWindow.Get(),
                             _infoWindow.Get(), static_cast<UIWindow*>(_leaderboardWindow.Get())}) {
        if (IsShown(window)) {
            window->HideWindow();
            return;
        }
    }
    // A second press while the quit box is open answers it with its right button instead of
    // stacking another box.
    if (MessageBox* const box = QuitMessageBox())
        box->OnClickRightButton();
    else
        OnClickQuitButton();
}

// A box already marked for destruction can still be referenced, so it is treated as gone;
// otherwise the back key would press a button on a dying box.
MessageBox* StageManager::QuitMessageBox() const {
    MessageBox* const box = _quitMessageBox.Get();
    return box && !box->Owner().IsDoomed() ? box : nullptr;
}

void StageManager::OnClickQuitButton() {
    Sound::Play("metal_lock");
    // The box may outlive this manager, so its action holds a Ref and tests it instead of
    // capturing this.
    Ref<StageManager> self = this;
    _quitMessageBox = MessageBox::CreateMessageBox(
        "@UI_QuitConfirm", nullptr, "@UI_Yes", [] { Application::Quit(); }, "@UI_Cancel",
        [self] {
            if (self)
                self->_quitMessageBox = nullptr;
        });
}

void StageManager::ShowTutorialTrapMasteryTip() {
    if (!_tutorialTrapMasteryTip)
        return;
    _tutorialTrapMasteryTip->SetActive(true);
    StartRoutine(FluctuateRoutine, Coroutine_FluctuateScale(_tutorialTrapMasteryTip));
}

// Both tips breathe under the same routine name, so hiding either one stops the breathing that
// runs under it.
void StageManager::HideTutorialTrapMasteryTip() {
    if (_tutorialTrapMasteryTip)
        _tutorialTrapMasteryTip->SetActive(false);
    StopRoutine(FluctuateRoutine);
}

void StageManager::ShowTutorialSelectStageTip() {
    if (!_tutorialSelectStageTip)
        return;
    _tutorialSelectStageTip->SetActive(true);
    StartRoutine(FluctuateRoutine, Coroutine_FluctuateScale(_tutorialSelectStageTip));
    StartRoutine(FollowRoutine,
                 Coroutine_FollowStageButton(_tutorialSelectStageTip, std::string(FirstStageID),
                                             SelectTipOffsetX, SelectTipOffsetY));
}

void StageManager::HideTutorialSelectStageTip() {
    if (_tutorialSelectStageTip)
        _tutorialSelectStageTip->SetActive(false);
    StopRoutine(FluctuateRoutine);
}

// Swings the scale around its starting value until the target is gone. From a scale of 1 it moves
// between 0.97 and 1.03, one swing taking 2π / 3, about 2.1 seconds. Only x is read, and one value
// is set, so the target is expected to be scaled evenly.
Routine StageManager::Coroutine_FluctuateScale(Ref<Object> target) {
    const float startScale = target->LocalScale().x;
    for (float t = 0.0f; target;) {
        t += Time::UnscaledDelta();
        target->SetLocalScale(startScale + FluctuateAmount * std::sin(FluctuateRate * t));
        co_await NextFrame();
    }
}

// The name is taken by value because the coroutine runs on after the caller's string is gone. The
// button is looked up once, at the start, so the buttons must be placed before the tip is shown;
// without a match the loop never runs.
Routine StageManager::Coroutine_FollowStageButton(Ref<Object> follower, std::string targetName, float xOffset,
                                                  float yOffset) {
    Ref<StageButton> target;
    for (const Ref<StageButton>& button : _stageButtons) {
        if (button && button->Data() && button->Data()->UniqueID == targetName) {
            target = button;
            break;
        }
    }
    while (target && follower) {
        const float zoom = _mapCamera ? _mapCamera->ZoomCurrent() : 1.0f;
        const Vector2 position = target->Owner().WorldPosition();
        // At the focus zoom of 1.5 the tip stands 1.1 + 0.2 * 1.5 = 1.4 to the right of the
        // button; without a camera the zoom counts as 1, which gives 1.3.
        follower->SetWorldPosition({position.x + xOffset + SelectTipZoomShift * zoom, position.y + yOffset});
        co_await NextFrame();
    }
}

} // namespace kestrune
