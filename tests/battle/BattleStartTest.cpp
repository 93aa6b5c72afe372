/*
 * Checks what a battle holds at the moment it opens: life, gold, music, waves, rune multipliers
 * and the consumable. The profile is the input. Most cases arrange it first and then open the
 * stage through the fixture, which refreshes the manager, spawner and HUD pointers that the checks
 * read. The life and gold table instead changes the profile of an open battle and asks the manager
 * to calculate again. The last test needs no scene and builds the consumable skill directly.
 */
#include "BattleScene.h"

#include "battle/tutorial/TutorialManager.h"
#include "combat/traps/consumables/ConsumableSkill.h"
#include "engine/sound/Sound.h"
#include "game/Unlocks.h"

namespace kestrune {
namespace {

class BattleStart : public BattleScene {
protected:
    static int Upgrade(ScalableUpgradeType type) {
        return DataManager::GetScalableUpgradeData(type)->IntValue;
    }
};

TEST_F(BattleStart, BuildsTheFirstStageAndWaitsForTheStartButton) {
    OpenStage("FirstBlood");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Field::Instance->Width(), 20);
    EXPECT_EQ(Field::Instance->Height(), 11);
    EXPECT_EQ(manager->Life(), 20);
    EXPECT_EQ(hud->Life(), 20);
    EXPECT_EQ(manager->Gold(), Field::Instance->StartGold());
    EXPECT_EQ(hud->Gold(), manager->Gold());
    EXPECT_EQ(spawner->WaveCount(), 6);
    // Compares addresses, so the HUD has to point at the spawner's own stage data; a copy with
    // equal contents would fail.
    EXPECT_EQ(hud->StageInfo(), &spawner->StageData());
    EXPECT_EQ(Sound::PlayingMusic(), "SetupBGM");
    // A fresh profile meets the tutorial only once the stage map has offered the first stage.
    EXPECT_FALSE(TutorialManager::IsWatchingTutorial);

    // The battle clock already runs before the start, yet no unit may come until the button is
    // clicked.
    StepFor(5.0f);
    EXPECT_TRUE(Units().empty());
    EXPECT_NEAR(manager->PlayingTime(), 5.0f, 0.001f);
    hud->OnClickStartButton();
    EXPECT_TRUE(manager->IsGameStarted());
    EXPECT_EQ(Sound::PlayingMusic(), "StageBGM");
    StepFor(0.1f);
    EXPECT_EQ(UnitCount(), 1);
}

// Goes through Open, because both forms of OpenStage select a stage first. One frame later the
// scene is Stage, which loads here from the empty map that the fixture wrote.
TEST_F(BattleStart, WithoutAStageNothingOfTheBattleRuns) {
    UserProfile::SelectedStageData = nullptr;
    Open();
    EXPECT_EQ(GameManager::Instance, nullptr);
    EXPECT_EQ(Field::Instance, nullptr);
    EXPECT_FALSE(World::Find("SpawnManager"));
    EXPECT_FALSE(World::Find("GameUIManager"));
    Step();
    EXPECT_EQ(World::SceneName(), "Stage");
}

TEST_F(BattleStart, SetsLifeAndGoldByTheRunesTheUpgradesAndTheLevel) {
    OpenStage("FirstBlood");
    const int startGold = Field::Instance->StartGold();
    DifficultyState& runes = UserProfile::StageProfile()->_difficultyState;
    UserUpgradeProfile& upgrades = *UserProfile::UpgradeProfile();
    struct Case {
        std::vector<DifficultyType> runes;
        int lifeBonusLevel;
        int goldBonusLevel;
        int playerLevel;
        int life;
        int gold;
    };
    // Upgrades count from level 1, which adds nothing: LifeBonus at level 3 adds its value twice
    // to the 40 that Breeze gives, and GoldBonus at level 2 adds its value once. Player level 4 is
    // worth 150 gold, or 75 under Purity. Blood brings life down to 1 whatever Breeze and a level
    // 5 bonus would add.
    const Case cases[] = {
        {{}, 1, 1, 1, 20, startGold},
        {{DifficultyType::Breeze}, 3, 1, 1, 40 + 2 * Upgrade(ScalableUpgradeType::LifeBonus), startGold},
        {{DifficultyType::Blood, DifficultyType::Breeze}, 5, 1, 1, 1, startGold},
        {{}, 1, 2, 4, 20, startGold + 150 + Upgrade(ScalableUpgradeType::GoldBonus)},
        // Purity halves the levels' bonus and the upgrades' levels.
        {{DifficultyType::Purity}, 1, 1, 4, 20, startGold + 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.life);
        // Each row clears the runes and sets all three levels anew, so nothing carries over from
        // the row before.
        runes = {};
        for (const DifficultyType rune : c.runes)
            runes[rune] = true;
        upgrades.SetUpgradeLevel(ScalableUpgradeType::LifeBonus, c.lifeBonusLevel);
        upgrades.SetUpgradeLevel(ScalableUpgradeType::GoldBonus, c.goldBonusLevel);
        UserProfile::GameProfile()->SetEXP(DataManager::CalcLevelRequiredEXP(c.playerLevel));
        // Recalculates in place, so one opened stage serves the whole table.
        manager->CalcLifeAndGold();
        EXPECT_EQ(manager->Life(), c.life);
        EXPECT_EQ(manager->Gold(), c.gold);
    }
    runes = {};
}

TEST_F(BattleStart, TheRunesSlowTheWavesAndThinTheGold) {
    DifficultyState& runes = UserProfile::StageProfile()->_difficultyState;
    runes[DifficultyType::Breeze] = runes[DifficultyType::Scythe] = runes[DifficultyType::Nil] = true;
    OpenStage("FirstBlood");
    // Cleared before the multipliers are read, so the checks below see what the manager took from
    // the runes while the stage opened.
    runes = {};
    // The runes' factors multiply: 1.3 * 0.9 gives 1.17, where adding the two changes would give
    // 1.2.
    EXPECT_FLOAT_EQ(manager->SpawnIntervalMultiplier(), 1.3f * 0.9f);
    EXPECT_FLOAT_EQ(manager->GoldMultiplier(), 0.9f);
}

TEST_F(BattleStart, DropsALockedConsumableAndLendsTheSnareWhereItIsExplained) {
    UserProfile::StageProfile()->ConsumableDeck = ConsumableTrapType::Snare;
    OpenStage("FirstBlood");
    // The snare opens only once a later stage is cleared.
    EXPECT_EQ(UserProfile::StageProfile()->ConsumableDeck, ConsumableTrapType::Count);
    EXPECT_EQ(manager->GetConsumableSkill(), nullptr);

    // Filled in by hand and opened with Open, because the OpenStage that takes a level and waves
    // would overwrite the id with TestStage.
    stage.UniqueID = "LostRoyals";
    stage.Level = "level_firstblood";
    stage.Wave = "wave_firstblood";
    UserProfile::SelectedStageData = &stage;
    Open();
    ASSERT_NE(manager->GetConsumableSkill(), nullptr);
    EXPECT_EQ(manager->GetConsumableSkill()->Type(), ConsumableTrapType::Snare);
    // The loan is written to the profile's deck too, not just handed to the manager.
    EXPECT_EQ(UserProfile::StageProfile()->ConsumableDeck, ConsumableTrapType::Snare);
}

TEST_F(BattleStart, TheConsumableRechargesOnlyOnceTheBattleHasBegun) {
    // Has to come before the stage opens, since opening it empties the deck of a consumable that
    // is still locked.
    Unlock(ConsumableTrapType::Snare);
    UserProfile::StageProfile()->ConsumableDeck = ConsumableTrapType::Snare;
    OpenStage("FirstBlood");
    ConsumableSkill& skill = *manager->GetConsumableSkill();
    const float recharge = DataManager::GetConsumableTrapData(ConsumableTrapType::Snare)->Cooldown;
    EXPECT_FLOAT_EQ(skill.RechargeTime(), recharge);
    EXPECT_TRUE(skill.IsUsable());
    // Progress spans one whole unit shifted down by 0.06: it is -0.06 right after use and 0.94
    // when ready, so half a recharge reads -0.06 + 0.5 = 0.44.
    EXPECT_EQ(skill.Progress(), 0.94f);
    skill.Use();
    EXPECT_FLOAT_EQ(skill.Progress(), -0.06f);
    StepFor(2.0f);
    // Two seconds passed without a started battle, and the full recharge is still to go.
    EXPECT_FLOAT_EQ(skill.RemainTime(), recharge);

    manager->NextWave();
    StepFor(recharge * 0.5f);
    EXPECT_NEAR(skill.Progress(), 0.44f, 0.01f);
    EXPECT_EQ(hud->ConsumableFlashCount(), 0);
    // The extra 0.1 seconds make sure that the second half ends despite rounding to whole frames.
    // The flash and the sound then come once.
    StepFor(recharge * 0.5f + 0.1f);
    EXPECT_TRUE(skill.IsUsable());
    EXPECT_EQ(hud->ConsumableFlashCount(), 1);
    EXPECT_EQ(Sound::PlayCount("metal_lock"), 1);
}

TEST(ConsumableRecharge, IsShortenedByMasteryAndLengthenedByRust) {
    TestGame game;
    DataManager::Init();
    UserProfile::Init();
    const ConsumableTrapType bomb = ConsumableTrapType::Bomb;
    const float base = DataManager::GetConsumableTrapData(bomb)->Cooldown;
    const float perLevel =
        DataManager::GetConsumableUpgradeGroupData(bomb)->Values.At("cooldownBonusPerLevel");
    UserProfile::UpgradeProfile()->SetUpgradeLevel(bomb, 4);
    // Level 4 counts as three levels above the first, so the cut is three times the bonus per
    // level.
    EXPECT_FLOAT_EQ(ConsumableSkill(bomb).RechargeTime(), base * (1.0f - 3.0f * perLevel));
    UserProfile::StageProfile()->_difficultyState[DifficultyType::Rust] = true;
    // Rust adds a flat 10 seconds after the mastery cut, so mastery does not shorten them.
    EXPECT_FLOAT_EQ(ConsumableSkill(bomb).RechargeTime(), base * (1.0f - 3.0f * perLevel) + 10.0f);

    // A recharge that is cut short by more than is left ends at nought.
    ConsumableSkill skill(bomb);
    skill.Use();
    skill.Update(1000.0f);
    EXPECT_EQ(skill.RemainTime(), 0.0f);
    EXPECT_TRUE(skill.IsUsable());
}

} // namespace
} // namespace kestrune
