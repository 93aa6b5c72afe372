#pragma once

#include "core/types/CampaignTypes.h"
#include "core/utility/DateTime.h"
#include "engine/data/OrderedMap.h"

#include <string>
#include <string_view>

namespace kestrune {

class Fields;

// The explanations that are shown once, outside the tutorial's sequence.
enum class StandaloneTutorialType { TrapMastery, TrapMasteryLevel5, NextWave, Count };

// The best results on one stage. It counts as cleared once it has gems.
struct StageClearInfo {
    int Gem = 0;
    int MaxEXP = 0;
    int ClearRuneCount = 0;
    // The most gems won with at least one rune on.
    int GemWithRune = 0;
    int MaxEndlessEXP = 0;

    void Describe(Fields& fields);
};

struct AchievementUnlockInfo {
    bool IsUnlocked = false;
    std::string UnlockTime = DateTime().ToString();

    void Describe(Fields& fields);
};

// The player's progress: experience, gems, stage results, achievements and what has been explained.
class UserGameProfile {
public:
    static constexpr int CurrentDataTypeVersion = 4;

    // By how much a result beats the stage's best.
    struct Gains {
        int exp = 0;
        int gem = 0;

        bool operator==(const Gains&) const = default;
    };

    int EXP() const { return _EXP; }
    // The old value becomes LastEXP, from which the stage map animates its bar.
    void SetEXP(int exp) { _lastEXP = std::exchange(_EXP, exp); }
    int LastEXP() const { return _lastEXP; }
    int Level() const;

    // Records a victory or an ended endless run; the caller adds the gains.
    Gains SetStageClearInfo(std::string_view index, int gem, int exp, int clearRuneCount, bool isEndless);
    const kestrune::StageClearInfo* GetStageClearInfo(std::string_view index) const {
        return StageClearInfo.Find(index);
    }
    bool IsStageCleared(std::string_view index) const;

    // The same for custom maps, whose table also holds the markers that open hidden stages.
    void SetCustomStageClearInfo(std::string_view index, int gem, int exp, int clearRuneCount,
                                 bool isEndless);
    const kestrune::StageClearInfo* GetCustomStageClearInfo(std::string_view index) const {
        return CustomStageClearInfo.Find(index);
    }

    // Saves the profile, unless the achievement was unlocked already.
    void SetAchievementUnlockInfo(AchievementType type, const DateTime& time);
    const kestrune::AchievementUnlockInfo* GetAchievementUnlockInfo(AchievementType type) const {
        return AchievementUnlockInfo.Find(type);
    }

    // All gems ever earned, from levels and from the campaign's stages.
    int CalcTotalGemCount() const;

    // These two setters leave saving to the caller.
    bool IsStandaloneTutorialAvailable(StandaloneTutorialType type) const;
    void SetStandaloneTutorialState(StandaloneTutorialType type) { StandaloneTutorialFlags[type] = true; }
    bool IsRuneNotifyDisplayed(DifficultyType type) const;
    void SetRuneNotifyDisplayed(DifficultyType type) { RuneNotifyStates[type] = true; }

    void Describe(Fields& fields);
    // Brings stored numbers into the range that the rules can compute with.
    void Sanitize();

    int DataTypeVersion = 0;
    // The level up to which the levels' gems have been paid.
    int LastRewardedLevel = 0;
    int Gem = 0;
    int TutorialVersion = 0;
    int TutorialProgress = 0;
    std::string LastPlayedStageID;
    OrderedMap<StandaloneTutorialType, bool> StandaloneTutorialFlags;
    OrderedMap<DifficultyType, bool> RuneNotifyStates;
    OrderedMap<std::string, kestrune::StageClearInfo> StageClearInfo;
    OrderedMap<AchievementType, kestrune::AchievementUnlockInfo> AchievementUnlockInfo;
    OrderedMap<std::string, kestrune::StageClearInfo> CustomStageClearInfo;

private:
    int _EXP = 0;
    int _lastEXP = 0;
};

} // namespace kestrune
