#pragma once

#include "core/data/TrapData.h"

#include <array>
#include <string>

// The records of enemies, stages, player levels, runes and achievements.
namespace kestrune {

struct EnemyData {
    int Index = 0;
    // By the unit's tier.
    std::array<std::string, 2> Name;
    // For a kill.
    int Gold = 0;
    int Exp = 0;
    std::string Desc;

    void Describe(Fields& fields);
};

struct StageData {
    std::string UniqueID;
    std::string Name;
    // The names of its level file and its wave file.
    std::string Level;
    std::string Wave;
    // Of its button on the stage map.
    std::array<float, 2> IconPosition{};
    // The stage that opens this one; empty for none.
    std::string Prerequisite;
    // A custom clear record that must hold gems before the stage shows; empty for none.
    std::string SpecialRequirement;
    bool Released = false;
    std::string Desc;
    int BaseEXP = 0;
    // Paid once, for the first clear.
    int GemBonus = 0;
    int FreeBarricadeCount = 0;
    bool IsMainLevel = false;
    // Where a custom map's files are.
    std::string RootFolder;
    // The stage map has revealed its button in this run; the one thing in the tables that changes.
    mutable bool AlreadyDisplayed = false;

    bool IsCustomMap() const { return !RootFolder.empty(); }
    void Describe(Fields& fields);
};

struct UserLevelData {
    UserLevelData() = default;
    explicit UserLevelData(int level);

    int SlotCount = 0;
    int EXPToNextLevel = 0;
    // Granted on reaching the level.
    int GemBonus = 0;

    void Describe(Fields& fields);
};

// A rune.
struct DifficultyData {
    std::string Name;
    std::string Desc;
    float EXPMultiplier = 0.0f;
    std::string Icon;
    TrapUnlockCondition UnlockCondition;

    void Describe(Fields& fields);
};

struct AchievementData {
    std::string Name;
    std::string Desc;
    std::string IconName;
    // Its id on the game services.
    std::string CodeName;
    // Awarded only during a battle on a normal stage.
    bool IsIngameAchievement = false;
    bool IsHidden = false;

    void Describe(Fields& fields);
};

} // namespace kestrune
