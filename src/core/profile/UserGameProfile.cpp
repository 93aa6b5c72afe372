/*
 * Keeps the player's progress: the best results of each stage, achievements, and flags for
 * tutorials and rune notices. A new result can only raise a stored best, and SetStageClearInfo
 * answers by how much, so that repeating a stage earns just the improvement. Level and total gems
 * are not stored but worked out on request from the experience, the stage records and
 * DataManager's tables, which must be loaded by then. Recording a stage result does not save the
 * profile, while unlocking an achievement does.
 */
#include "core/profile/UserGameProfile.h"

#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"

#include <algorithm>

namespace kestrune {
namespace {

// Answers by how much the best has risen.
int Raise(int& best, int value) {
    // std::exchange hands back the old best: from 30, a value of 45 answers 15 and stores 45, and
    // a later 20 answers 0.
    return value > best ? value - std::exchange(best, value) : 0;
}

UserGameProfile::Gains AddResult(StageClearInfo& info, int gem, int exp, int clearRuneCount, bool isEndless) {
    Raise(info.ClearRuneCount, clearRuneCount);
    if (clearRuneCount > 0)
        Raise(info.GemWithRune, gem);
    // Endless runs have an experience record of their own, so they neither use up nor profit from
    // the normal one; the gem record is shared.
    return {.exp = Raise(isEndless ? info.MaxEndlessEXP : info.MaxEXP, exp), .gem = Raise(info.Gem, gem)};
}

// A key that is absent counts as not set.
bool IsSet(const auto& flags, auto key) {
    return flags.Contains(key) && flags.At(key);
}

} // namespace

void StageClearInfo::Describe(Fields& fields) {
    fields.Add("gem", Gem);
    fields.Add("maxEXP", MaxEXP);
    fields.Add("clearRuneCount", ClearRuneCount);
    fields.Add("gemWithRune", GemWithRune);
    fields.Add("maxEndlessEXP", MaxEndlessEXP);
}

void AchievementUnlockInfo::Describe(Fields& fields) {
    fields.Add("isUnlocked", IsUnlocked);
    fields.Add("unlockTime", UnlockTime);
}

void UserGameProfile::Describe(Fields& fields) {
    // These keys are the format of the saved profile; a changed one no longer matches existing
    // saves.
    fields.Add("EXP", _EXP);
    fields.Add("DataTypeVersion", DataTypeVersion);
    fields.Add("LastRewardedLevel", LastRewardedLevel);
    fields.Add("Gem", Gem);
    fields.Add("TutorialVersion", TutorialVersion);
    fields.Add("TutorialProgress", TutorialProgress);
    fields.Add("LastPlayedStageID", LastPlayedStageID);
    fields.Add("StandaloneTutorialFlags", StandaloneTutorialFlags);
    fields.Add("RuneNotifyStates", RuneNotifyStates);
    fields.Add("StageClearInfo", StageClearInfo);
    fields.Add("AchievementUnlockInfo", AchievementUnlockInfo);
    fields.Add("CustomStageClearInfo", CustomStageClearInfo);
}

// Brings loaded numbers back into range. A negative best would inflate the next gain: from -50, a
// result of 10 would answer 60.
void UserGameProfile::Sanitize() {
    _EXP = std::max(_EXP, 0);
    // MaxLevel - 1 is the highest level that has a record in DataManager.
    LastRewardedLevel = Clamp(LastRewardedLevel, 0, GameConstants::MaxLevel - 1);
    for (auto* table : {&StageClearInfo, &CustomStageClearInfo}) {
        for (auto& [id, info] : *table) {
            for (int* best :
                 {&info.Gem, &info.MaxEXP, &info.ClearRuneCount, &info.GemWithRune, &info.MaxEndlessEXP})
                *best = std::max(*best, 0);
        }
    }
}

int UserGameProfile::Level() const {
    return DataManager::CalcCurrentLevel(_EXP);
}

UserGameProfile::Gains UserGameProfile::SetStageClearInfo(std::string_view index, int gem, int exp,
                                                          int clearRuneCount, bool isEndless) {
    return AddResult(StageClearInfo[std::string(index)], gem, exp, clearRuneCount, isEndless);
}

void UserGameProfile::SetCustomStageClearInfo(std::string_view index, int gem, int exp, int clearRuneCount,
                                              bool isEndless) {
    // The gains are dropped, and CalcTotalGemCount does not read this table, so custom stages add
    // nothing to the total.
    AddResult(CustomStageClearInfo[std::string(index)], gem, exp, clearRuneCount, isEndless);
}

bool UserGameProfile::IsStageCleared(std::string_view index) const {
    const auto* info = GetStageClearInfo(index);
    // A record alone is not enough: a run that left 0 gems does not count as a clear.
    return info && info->Gem > 0;
}

void UserGameProfile::SetAchievementUnlockInfo(AchievementType type, const DateTime& time) {
    auto& info = AchievementUnlockInfo[type];
    // A repeated unlock keeps the first time and spares a save.
    if (info.IsUnlocked)
        return;
    info = {.IsUnlocked = true, .UnlockTime = time.ToString()};
    UserProfile::Instance->Save();
}

int UserGameProfile::CalcTotalGemCount() const {
    // The sum is kept in 64 bits, so that it cannot overflow before Saturate fits it into the
    // result.
    int64_t total = 0;
    for (int level = Level(); level >= 1; --level)
        total += DataManager::GetUserLevelData(level)->GemBonus;
    for (const StageData& stage : DataManager::GetStageDatas()) {
        // IsStageCleared also ensures that the record exists before it is dereferenced. A cleared
        // stage with a best of 3 gems and a bonus of 5 adds 8.
        if (stage.Released && IsStageCleared(stage.UniqueID))
            total += int64_t{GetStageClearInfo(stage.UniqueID)->Gem} + stage.GemBonus;
    }
    return Saturate(total);
}

bool UserGameProfile::IsStandaloneTutorialAvailable(StandaloneTutorialType type) const {
    return !IsSet(StandaloneTutorialFlags, type);
}

bool UserGameProfile::IsRuneNotifyDisplayed(DifficultyType type) const {
    return IsSet(RuneNotifyStates, type);
}

} // namespace kestrune
