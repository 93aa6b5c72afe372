/*
 * Brings the experience bar and the level display up to date when the map opens, and shows the
 * level's details on request. If the experience changed since it was last shown, the gain is
 * replayed level by level, pausing at each level-up box until its close action clears a shared
 * flag; otherwise the final state is set at once. Both ways end by starting the reveal of new
 * stages, so the reveal never runs alongside the replay.
 */
#include "battle/tutorial/TutorialManager.h"
#include "core/data/CampaignData.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/services/AchievementManager.h"
#include "core/text/TextManager.h"
#include "engine/sound/Sound.h"
#include "engine/text/Format.h"
#include "engine/text/TextMesh.h"
#include "scenes/stage/ExperienceBar.h"
#include "scenes/stage/LevelUpBox.h"
#include "scenes/stage/StageManager.h"
#include "scenes/stage/StageMapCamera.h"
#include "ui/windows/Tooltip.h"

namespace kestrune {
namespace {

constexpr std::string_view ExperienceRoutine = "Coroutine_UpdateEXP";
constexpr std::string_view RevealRoutine = "Coroutine_ShowUnlockedStages";
// Reaching this level grants the DungeonMaster achievement.
constexpr int MasterLevel = 30;
// The level at which mastery opens and its tip points at the mastery button.
constexpr int MasteryLevel = 2;
constexpr float ReplayDelay = 1.5f;
constexpr int StartingGoldPerLevel = 50;
// The tooltip opens this far above the experience bar.
constexpr float TooltipRise = 0.5f;

// A level without data gives 0 instead of failing.
int LevelUpEXPOf(int level) {
    const UserLevelData* const data = DataManager::GetUserLevelData(level);
    return data ? data->EXPToNextLevel : 0;
}

// "#,#": thousands grouped as the language groups them, and nothing at all for 0.
std::string GroupedNumber(int value) {
    return FormatNumber(value, "#,#");
}

} // namespace

void StageManager::UpdateEXP() {
    StartRoutine(ExperienceRoutine, Coroutine_UpdateEXP());
}

void StageManager::ShowLevel(int level) {
    if (_levelText)
        _levelText->SetText(std::to_string(level));
}

Routine StageManager::Coroutine_UpdateEXP() {
    UserGameProfile& profile = *UserProfile::GameProfile();
    // The old and new states are read into locals before SetEXP is called below, so the replay
    // does not depend on what that call changes in the profile.
    int lastLevel = DataManager::CalcCurrentLevel(profile.LastEXP());
    const float lastProgress = DataManager::CalcCurrentLevelProgress(profile.LastEXP());
    const int currentLevel = DataManager::CalcCurrentLevel(profile.EXP());
    const float currentProgress = DataManager::CalcCurrentLevelProgress(profile.EXP());
    if (currentLevel >= MasterLevel)
        AchievementManager::SetAchievement(AchievementType::DungeonMaster);

    // The flag is static and so survives scene changes; the replay needs an earlier visit in the
    // run that went through the branch below.
    if (!_isFirstRun && profile.LastEXP() != profile.EXP()) {
        // This screen makes IsMapBlocked true, so it must be switched off again before the reveal
        // starts.
        if (_transparentScreen)
            _transparentScreen->SetActive(true);
        profile.SetEXP(profile.EXP());
        ShowLevel(lastLevel);
        if (_EXPBar) {
            _EXPBar->SetLevelUpEXP(LevelUpEXPOf(lastLevel));
            _EXPBar->SetValue(lastProgress);
        }
        co_await Wait(ReplayDelay);
        // Each pass fills the bar, raises the level and empties the bar for the next. From level 3
        // to 5 it runs twice, with boxes for 4 and 5, and the fill after the loop then stops at
        // the current progress. Within one level only that last fill happens.
        while (lastLevel < currentLevel) {
            if (_EXPBar) {
                const RoutineHandle fill = _EXPBar->FillTo(1.0f);
                co_await fill;
            }
            Sound::Play("UI_Levelup");
            ++lastLevel;
            ShowLevel(lastLevel);
            if (_EXPBar) {
                _EXPBar->SetLevelUpEXP(LevelUpEXPOf(lastLevel));
                _EXPBar->SetValue(0.0f);
            }
            Ref<StageManager> self = this;
            // The replay waits only if a box was made, since without one nothing would clear the
            // flag and the map would stay blocked.
            if (LevelUpBox::CreateLevelUpBox(lastLevel, _tooltip.Get(), [self] {
                    if (self)
                        self->OnClickLevelUpMessage();
                })) {
                _waitingForLevelupBox = true;
                while (_waitingForLevelupBox)
                    co_await NextFrame();
            }
        }
        if (_EXPBar) {
            const RoutineHandle fill = _EXPBar->FillTo(currentProgress);
            co_await fill;
            // The text counts from the start of the level: with 1250 in total and 1000 needed to
            // reach the level, it gets 250.
            _EXPBar->SetEXPText(profile.EXP() - DataManager::CalcLevelRequiredEXP(currentLevel));
        }
        if (_transparentScreen)
            _transparentScreen->SetActive(false);
        StartRoutine(RevealRoutine, Coroutine_ShowUnlockedStages());
        co_return;
    }

    if (currentLevel == MasteryLevel &&
        profile.IsStandaloneTutorialAvailable(StandaloneTutorialType::TrapMastery))
        ShowTutorialTrapMasteryTip();
    profile.SetEXP(profile.EXP());
    ShowLevel(currentLevel);
    if (_EXPBar) {
        _EXPBar->SetValue(currentProgress);
        _EXPBar->SetLevelUpEXP(LevelUpEXPOf(currentLevel));
        _EXPBar->SetEXPText(profile.EXP() - DataManager::CalcLevelRequiredEXP(currentLevel));
    }
    // From here on, a later visit in the same run may replay a gain.
    _isFirstRun = false;
    // An ID that matches no stage leaves the camera where it is.
    if (const StageData* const last = DataManager::GetStageData(profile.LastPlayedStageID))
        FocusOn(*last);
    StartRoutine(RevealRoutine, Coroutine_ShowUnlockedStages());
}

// Tests the player's present level, not the one the box announced: a rise from 1 to 2 shows the
// tip, while a rise from 1 to 3 shows it at neither box. Clearing the flag lets the replay go on
// in a later frame.
void StageManager::OnClickLevelUpMessage() {
    if (DataManager::CalcCurrentLevel(UserProfile::GameProfile()->EXP()) == MasteryLevel)
        ShowTutorialTrapMasteryTip();
    _waitingForLevelupBox = false;
}

void StageManager::OnClickLevelIndicator() {
    const int exp = UserProfile::GameProfile()->EXP();
    const int level = DataManager::CalcCurrentLevel(exp);
    const std::string title = Format("{0} {1}", TextManager::GetLocalizedText("@UI_Level"), level);
    // Level 1 adds no gold and each further level adds 50, so level 4 shows 4 * 50 - 50 = +150. A
    // line with a single dash separates the gold from the total experience.
    const std::string body =
        Format("{0}: +{1}", TextManager::GetLocalizedText("@UI_StartingGold"),
               level * StartingGoldPerLevel - StartingGoldPerLevel) +
        "\n-" + Format("\n{0}: {1}", TextManager::GetLocalizedText("@UI_TotalXP"), GroupedNumber(exp));
    if (_titleText)
        _titleText->SetText(title);
    if (_tooltip && _EXPBar) {
        const Vector2 anchor = _EXPBar->Owner().WorldPosition() + Vector2{0.0f, TooltipRise};
        // The index is kept because the tooltip is hidden by it later.
        _levelTooltipIndex = _tooltip->Show(title, body, {anchor.x, anchor.y, 0.0f}, Tooltip::HAnchor::Center,
                                            Tooltip::VAnchor::Bottom, false);
    }
    if (_EXPBar)
        _EXPBar->OnToggleHover(true);
}

void StageManager::HideLevelIndicatorInfo() {
    // The index starts at -1, so a touch before the tooltip was ever opened leaves the title line
    // alone.
    if (_levelTooltipIndex == -1)
        return;
    if (_titleText)
        _titleText->SetText("");
    if (_tooltip)
        _tooltip->Hide(_levelTooltipIndex);
    if (_EXPBar)
        _EXPBar->OnToggleHover(false);
}

} // namespace kestrune
