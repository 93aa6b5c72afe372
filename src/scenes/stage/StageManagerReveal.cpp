/*
 * Brings newly opened stages onto the map one after another: the view turns to a stage, its line
 * and icon appear side by side, and the next stage waits for both. The line and the icon run as
 * routines of their own and report their end through two shared flags, so only one stage may be
 * revealed at a time.
 */
#include "core/data/CampaignData.h"
#include "core/data/DataManager.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "scenes/stage/StageButton.h"
#include "scenes/stage/StageManager.h"

namespace kestrune {
namespace {

constexpr float RevealStartDelay = 1.0f;
constexpr float RevealGap = 1.5f;
constexpr float LineFadeTime = 0.5f;
// From the first stage's reveal to the tip that points at it.
constexpr float SelectTipDelay = 1.6f;

} // namespace

Routine StageManager::Coroutine_ShowUnlockedStages() {
    co_await Wait(RevealStartDelay);
    // These pointers are held over many frames, so the stage data must stay where it is in memory
    // until the last reveal has ended.
    std::vector<const StageData*> revealed;
    for (const StageData& data : DataManager::GetStageDatas()) {
        if (IsRevealable(data) && !data.AlreadyDisplayed)
            revealed.push_back(&data);
    }
    for (const StageData* data : revealed) {
        // A visit may have placed it meanwhile, through a start that placed everything.
        if (data->AlreadyDisplayed)
            continue;
        FocusOn(*data);
        const StageData* const prerequisite =
            data->Prerequisite.empty() ? nullptr : DataManager::GetStageData(data->Prerequisite);
        auto reveal = Coroutine_ShowUnlockedStage(data, prerequisite);
        co_await std::move(reveal);
        co_await Wait(RevealGap);
    }
}

Routine StageManager::Coroutine_ShowUnlockedStage(const StageData* data, const StageData* prerequisite) {
    // A prerequisite that names no stage has nothing to draw a line to.
    _runningCoroutineUnlockedStageLine = prerequisite != nullptr;
    if (prerequisite)
        StartRoutine(Coroutine_ShowUnlockedStageLine(data, prerequisite));
    // Raised before the routine starts, as the line's flag is: the loop below would otherwise find
    // both down and go on at once.
    _runningCoroutineUnlockedStageIcon = true;
    StartRoutine(Coroutine_ShowUnlockedStageIcon(data));
    while (_runningCoroutineUnlockedStageLine || _runningCoroutineUnlockedStageIcon)
        co_await NextFrame();
    if (data->UniqueID == FirstStageID) {
        co_await Wait(SelectTipDelay);
        ShowTutorialSelectStageTip();
    }
}

Routine StageManager::Coroutine_ShowUnlockedStageLine(const StageData* data, const StageData* prerequisite) {
    Object& line = MakeLine(*data, *prerequisite);
    Ref<Sprite> sprite = line.Get<Sprite>();
    if (sprite)
        sprite->SetColor(Color::White.WithAlpha(0.0f));
    // The time advances before the alpha is set, so the last pass ends at full alpha: frames of
    // 0.2 seconds give 0.4, 0.8 and then 1, capped from 1.2.
    for (float t = 0.0f; t < LineFadeTime;) {
        t += Time::Delta();
        if (sprite)
            sprite->SetAlpha(std::min(t / LineFadeTime, 1.0f));
        co_await NextFrame();
    }
    _runningCoroutineUnlockedStageLine = false;
}

Routine StageManager::Coroutine_ShowUnlockedStageIcon(const StageData* data) {
    StageButton& button = MakeButton(*data);
    button.ShowUnlockAnimation();
    button.ShowTitle();
    co_await NextFrame();
    _runningCoroutineUnlockedStageIcon = false;
}

} // namespace kestrune
