/*
 * Walks the game's data tables through DataManager and checks that the records agree with each
 * other, with the localized texts and with the limits in GameConstants. The fixture starts an
 * engine, then loads the tables and the profile, and the tests look up what the records refer to.
 * Where a loop runs over an enum, a value without a record fails, which a loop over the table
 * itself would pass by.
 */
#include "core/data/DataManager.h"

#include "battle/GameManager.h"
#include "core/GameConstants.h"
#include "core/profile/UserProfile.h"
#include "core/text/TextManager.h"
#include "game/TestGame.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrune {
namespace {

using enum TrapType;
using testing::ElementsAre;
using testing::Pair;

// The shipped tables: complete, and true to each other.
class Tables : public testing::Test {
protected:
    // The member _game is built before this body runs, so the engine is already up when the tables
    // and the profile load.
    Tables() {
        DataManager::Init();
        UserProfile::Init();
    }

    static void ExpectTexts(std::initializer_list<std::string> keys) {
        // A lookup that hands back the key itself or an empty string counts as a missing text.
        for (const std::string& key : keys)
            EXPECT_THAT(TextManager::GetLocalizedText(key), testing::Not(testing::AnyOf(key, "")));
    }

    // The level must lie strictly below MaxLevel, and an empty stage name means that no stage is
    // asked for.
    static void ExpectReachable(const TrapUnlockCondition& condition) {
        EXPECT_LT(condition.Level, GameConstants::MaxLevel);
        EXPECT_TRUE(condition.Stage.empty() || DataManager::GetStageData(condition.Stage)) << condition.Stage;
    }

    TestGame _game;
};

TEST_F(Tables, EveryTrapHasItsTextsTiersGroundAndMastery) {
    const std::set onlyPrebuilt{Blade, Slot, Circuit, Circuit_Wire, Circuit_Button, Circuit_Delay};
    const std::set onFloors{Spike, Barricade, Grind, Lightning, Spring, Tar, Spin, Blackhole};
    for (const TrapType type : EnumValues<TrapType>()) {
        SCOPED_TRACE(EnumName(type));
        const TrapData* const trap = DataManager::GetTrapData(type);
        // Ends the whole test on a missing record, as the lines below dereference it.
        ASSERT_TRUE(trap);
        ExpectTexts({trap->Name, trap->Desc});
        EXPECT_EQ(trap->InstallOnWall, !onFloors.contains(type));
        EXPECT_EQ(trap->RequirePositionInput, type == Spawner_Demon || type == Spawner_Necromancer);
        EXPECT_EQ(trap->UnlockCondition.IsUnlocked(), type == Dart || type == Spike);
        // These traps must ask for a level that ExpectReachable would refuse, and have no tiers,
        // so the checks after this block are skipped for them.
        if (onlyPrebuilt.contains(type)) {
            EXPECT_GE(trap->UnlockCondition.Level, GameConstants::MaxLevel);
            EXPECT_TRUE(trap->Tiers.empty());
            continue;
        }
        ExpectReachable(trap->UnlockCondition);
        // Count stands for no parent here.
        EXPECT_EQ(trap->ParentTrap, Count);
        EXPECT_TRUE(DataManager::GetUpgradeGroupData(type));
        std::vector<std::pair<int, int>> tree;
        for (const auto& [number, tier] : trap->Tiers) {
            ExpectTexts({tier.Name, tier.Desc});
            tree.emplace_back(number, tier.ParentTier);
        }
        // Pairs are tier and parent: 1 starts the tree, 2 follows it, and 3 and 4 both branch from
        // 2. ElementsAre also fixes the order in which Tiers is walked.
        EXPECT_THAT(tree, ElementsAre(Pair(1, 0), Pair(2, 1), Pair(3, 2), Pair(4, 2)));
    }
}

TEST_F(Tables, FullMasteryLeavesEveryPriceAndCooldownAboveZero) {
    // This test opens no scene, so the GameManager instance is put in place by hand.
    GameManager::Instance = &World::Create("Battle").Add<GameManager>();
    const auto expectSomeCooldownLeft = [](const auto& group) {
        for (const auto& [key, bonus] : group.Values) {
            EXPECT_THAT(
                key, testing::AnyOf(GoldBonusPerLevelKey, CooldownBonusPerLevelKey, DamageBonusPerLevelKey));
            // Other keys pass at once. A cooldown bonus is multiplied by the levels above the
            // first: with a MaxLevel of 11, 0.09 gives 0.9 and passes, while 0.1 gives 1.0 and
            // fails.
            EXPECT_TRUE(key != CooldownBonusPerLevelKey ||
                        bonus * static_cast<float>(group.MaxLevel - 1) < 1.0f);
        }
    };
    for (const auto& [type, trap] : DataManager::TrapDatas()) {
        SCOPED_TRACE(EnumName(type));
        UserProfile::UpgradeProfile()->SetUpgradeLevel(type, 50);
        EXPECT_GT(DataManager::GetTrapPrice(type), 0);
        for (const auto& [number, tier] : trap.Tiers)
            EXPECT_GT(DataManager::GetTrapUpgradePrice(type, number), 0);
        // A trap may lack a group here; the test above demands one of those that are not only
        // prebuilt.
        if (const UpgradeGroupData* group = DataManager::GetUpgradeGroupData(type))
            expectSomeCooldownLeft(*group);
    }
    for (const ConsumableTrapType type : EnumValues<ConsumableTrapType>()) {
        ASSERT_TRUE(DataManager::GetConsumableUpgradeGroupData(type));
        expectSomeCooldownLeft(*DataManager::GetConsumableUpgradeGroupData(type));
    }
}

TEST_F(Tables, EveryOtherKindHasItsRecordAndTexts) {
    for (const ConsumableTrapType type : EnumValues<ConsumableTrapType>()) {
        const ConsumableTrapData* const consumable = DataManager::GetConsumableTrapData(type);
        ASSERT_TRUE(consumable) << EnumName(type);
        ExpectTexts({consumable->Name, consumable->Desc, consumable->Bonus});
        ExpectReachable(consumable->UnlockCondition);
    }
    for (const UnitType type : EnumValues<UnitType>()) {
        const EnemyData* const enemy = DataManager::GetEnemyData(type);
        ASSERT_TRUE(enemy) << EnumName(type);
        ExpectTexts({enemy->Name[0], enemy->Name[1], enemy->Desc});
    }
    for (const DifficultyType type : EnumValues<DifficultyType>()) {
        const DifficultyData* const rune = DataManager::GetDifficultyData(type);
        ASSERT_TRUE(rune) << EnumName(type);
        ExpectTexts({rune->Name, rune->Desc});
        ExpectReachable(rune->UnlockCondition);
        EXPECT_GT(rune->EXPMultiplier, 0.0f);
    }
    for (const ScalableUpgradeType type : EnumValues<ScalableUpgradeType>()) {
        const ScalableUpgradeData* const upgrade = DataManager::GetScalableUpgradeData(type);
        ASSERT_TRUE(upgrade) << EnumName(type);
        ExpectTexts({upgrade->Name});
        // The number must turn up in the result, which shows that the description has a place for
        // its value.
        EXPECT_THAT(TextManager::Format(upgrade->Desc, 987), testing::HasSubstr("987"));
    }
    // Seeded with the empty string, so an empty code name fails to insert just as a duplicate
    // does.
    std::set<std::string> codeNames{""};
    for (const AchievementType type : EnumValues<AchievementType>()) {
        const AchievementData& achievement = *DataManager::GetAchievementData(type);
        ExpectTexts({achievement.Name, achievement.Desc});
        EXPECT_TRUE(codeNames.insert(achievement.CodeName).second) << EnumName(type);
    }
}

TEST_F(Tables, StagesTipsSlotsAndTilesetsAreInPlace) {
    ASSERT_TRUE(DataManager::GetStageData("FirstBlood"));
    for (const StageData& stage : DataManager::GetStageDatas()) {
        ExpectTexts({stage.Name, stage.Desc});
        // Compares addresses, so two stages sharing a UniqueID cannot both pass.
        EXPECT_EQ(DataManager::GetStageData(stage.UniqueID), &stage);
        // FirstBlood alone may lack a prerequisite that names an existing stage.
        EXPECT_TRUE(stage.UniqueID == "FirstBlood" || DataManager::GetStageData(stage.Prerequisite));
    }
    EXPECT_GE(DataManager::GetAllTips().size(), 30U);
    for (const std::string& tip : DataManager::GetAllTips())
        ExpectTexts({tip});
    EXPECT_EQ(DataManager::GetUserLevelData(1)->SlotCount, 2);
    // Even so high a level must yield a record.
    EXPECT_EQ(DataManager::GetUserLevelData(1000)->SlotCount, 9);
    for (const char* name : {"stone", "mines", "ash", "ice", "prison"})
        EXPECT_TRUE(DataManager::GetTilesetDatas().Contains(name)) << name;
}

} // namespace
} // namespace kestrune
