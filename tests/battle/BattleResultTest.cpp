#include "BattleScene.h"

#include "combat/traps/Trap.h"
#include "core/GameConstants.h"

namespace kestrune {
namespace {

class BattleResult : public BattleScene {
protected:
    // The experience that a result of `earned` scores, before any best so far.
    static int Scored(int earned, bool isThreeGem) {
        const float factor = isThreeGem ? 1.1f : 1.0f;
        return static_cast<int>(factor * static_cast<float>(earned) + 0.5f);
    }

    const StageData& FirstBlood() const { return *DataManager::GetStageData("FirstBlood"); }
};

// One standing enemy, and the spawner finished a frame after it came.
TEST_F(BattleResult, IsWonOnceNoEnemyLivesNoTrapHasActedFor40sOrNoEnemyHasStirredFor20s) {
    enum class Rule { NoEnemyAlive, TrapsIdle, EnemiesStill };
    for (const Rule rule : {Rule::NoEnemyAlive, Rule::TrapsIdle, Rule::EnemiesStill}) {
        SCOPED_TRACE(static_cast<int>(rule));
        OpenStage(Room, R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 0}]}]})");
        manager->NextWave();
        ASSERT_TRUE(StepUntil([&] { return spawner->IsSpawnFinished(); }, 2.0f));
        ASSERT_EQ(manager->AliveEnemyUnitCount, 1);
        // A trap that keeps acting, so that only the rule under test can end the battle.
        const auto trapActs = [&] { Trap::LastActivateTime = manager->PlayingTime(); };
        switch (rule) {
        case Rule::NoEnemyAlive:
            trapActs();
            Step();
            EXPECT_FALSE(manager->IsVictory());
            KillEnemies();
            Step();
            break;
        case Rule::TrapsIdle:
            trapActs();
            StepFor(39.5f);
            EXPECT_FALSE(manager->IsVictory());
            StepFor(1.0f);
            break;
        case Rule::EnemiesStill:
            // The enemy is gone without a word, so it is still counted among the living.
            Units().front()->Owner().Destroy();
            StepUntil([&] { return trapActs(), false; }, 19.5f);
            EXPECT_FALSE(manager->IsVictory());
            StepUntil([&] { return trapActs(), false; }, 1.0f);
            EXPECT_EQ(manager->AliveEnemyUnitCount, 1);
            break;
        }
        EXPECT_TRUE(manager->IsVictory());
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
}

TEST_F(BattleResult, AFirstClearPaysTheBonusAndALaterOneOnlyWhatBeatsTheBest) {
    OpenStage("FirstBlood");
    manager->NextWave();
    ASSERT_TRUE(WinByKilling());
    const int earned = manager->EXP();
    EXPECT_GT(earned, FirstBlood().BaseEXP);
    const GameUIManager::GameOver& result = *hud->Result();
    EXPECT_TRUE(result.isVictory);
    EXPECT_EQ(result.gem, 3);
    EXPECT_EQ(result.exp, earned);
    EXPECT_EQ(result.lastEXP, 0);
    EXPECT_TRUE(result.isFirstClear);
    EXPECT_EQ(Time::Scale(), 1.0f);

    // What was won is in the save file. Nothing was spent, so the gems are all those ever earned: the
    // levels', and the stage's three with its first-clear bonus.
    ReloadProfile();
    const UserGameProfile& profile = *UserProfile::GameProfile();
    EXPECT_EQ(profile.EXP(), Scored(earned, true));
    ASSERT_NE(profile.GetStageClearInfo("FirstBlood"), nullptr);
    EXPECT_EQ(profile.GetStageClearInfo("FirstBlood")->Gem, 3);
    EXPECT_EQ(profile.GetStageClearInfo("FirstBlood")->MaxEXP, Scored(earned, true));
    const int gems = profile.Gem;
    EXPECT_EQ(gems, profile.CalcTotalGemCount());

    // The same result again raises nothing, and pays no bonus.
    OpenStage("FirstBlood");
    manager->NextWave();
    ASSERT_TRUE(WinByKilling());
    EXPECT_EQ(manager->EXP(), earned);
    EXPECT_FALSE(hud->Result()->isFirstClear);
    EXPECT_EQ(hud->Result()->lastEXP, Scored(earned, true));
    ReloadProfile();
    EXPECT_EQ(UserProfile::GameProfile()->EXP(), Scored(earned, true));
    EXPECT_EQ(UserProfile::GameProfile()->Gem, gems);
}

TEST_F(BattleResult, ADefeatStopsTheBattleAndSavesNothing) {
    OpenStage("FirstBlood");
    manager->NextWave();
    StepFor(3.0f);
    for (int life = 20; life > 0; --life)
        EnterPortal();
    EXPECT_TRUE(manager->IsGameOver());
    EXPECT_TRUE(manager->IsPaused());
    EXPECT_EQ(Time::Scale(), 0.0f);
    ASSERT_NE(hud->Result(), nullptr);
    EXPECT_FALSE(hud->Result()->isVictory);
    StepFor(5.0f);
    EXPECT_FALSE(manager->IsVictory());

    ReloadProfile();
    EXPECT_EQ(UserProfile::GameProfile()->EXP(), 0);
    EXPECT_EQ(UserProfile::GameProfile()->Gem, 0);
    EXPECT_EQ(UserProfile::GameProfile()->GetStageClearInfo("FirstBlood"), nullptr);

    // Leaving the battle lets time run again.
    manager->FinishGame();
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(BattleResult, NothingTakesTheLastLifeOnceTheBattleIsWon) {
    OpenStage("FirstBlood");
    manager->SetLife(3);
    manager->NextWave();
    // Won while an enemy still stands: the spawner has finished and no trap has acted for 40 s.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (spawner->WaveSkipEnabled() && !spawner->_shouldFastForwardToNextWave)
                manager->NextWave();
            return spawner->IsSpawnFinished();
        },
        300.0f));
    ASSERT_TRUE(StepUntil([&] { return manager->IsVictory(); }, 45.0f));
    EXPECT_GT(manager->AliveEnemyUnitCount, 0);

    // A portal in the victory's wait still costs lives, but not the last one.
    EnterPortal();
    EXPECT_EQ(manager->Life(), 2);
    EnterPortal();
    EnterPortal(UnitType::Boss_Robot);
    EXPECT_EQ(manager->Life(), 1);
    ASSERT_TRUE(StepUntil([&] { return hud->Result() != nullptr; }, 4.0f));
    EXPECT_TRUE(hud->Result()->isVictory);
    EXPECT_EQ(hud->Result()->gem, 1);
    EXPECT_FALSE(manager->IsPaused());

    ReloadProfile();
    EXPECT_EQ(UserProfile::GameProfile()->GetStageClearInfo("FirstBlood")->Gem, 1);
    EXPECT_EQ(UserProfile::GameProfile()->Gem, UserProfile::GameProfile()->CalcTotalGemCount());
}

TEST_F(BattleResult, AnEndlessRunEndsWithAResultThatPaysNoBonusWithoutGems) {
    UserProfile::StageProfile()->_difficultyState[DifficultyType::Infinity] = true;
    OpenStage("FirstBlood");
    manager->NextWave();
    StepFor(1.0f);
    manager->SetLife(0);
    ASSERT_NE(hud->Result(), nullptr);
    EXPECT_TRUE(hud->Result()->isEndless);
    EXPECT_EQ(hud->Result()->exp, FirstBlood().BaseEXP);
    EXPECT_TRUE(manager->IsVictory());
    EXPECT_EQ(Time::Scale(), 0.0f);
    ReloadProfile();
    const StageClearInfo* const record = UserProfile::GameProfile()->GetStageClearInfo("FirstBlood");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Gem, 0);
    EXPECT_EQ(record->MaxEndlessEXP, FirstBlood().BaseEXP);
    // An endless end is never worth the three-gem factor and counts no runes.
    EXPECT_EQ(record->ClearRuneCount, 0);
    const int gems = UserProfile::GameProfile()->Gem;
    EXPECT_EQ(gems, UserProfile::GameProfile()->CalcTotalGemCount());

    // The first clear with gems still pays the bonus.
    UserProfile::StageProfile()->_difficultyState[DifficultyType::Infinity] = false;
    Time::SetScale(1.0f);
    OpenStage("FirstBlood");
    manager->NextWave();
    ASSERT_TRUE(WinByKilling());
    EXPECT_TRUE(hud->Result()->isFirstClear);
    EXPECT_GE(UserProfile::GameProfile()->Gem - gems, FirstBlood().GemBonus + 3);
    EXPECT_EQ(UserProfile::GameProfile()->Gem, UserProfile::GameProfile()->CalcTotalGemCount());
}

TEST_F(BattleResult, RemembersThePlayersTrapsAtTheStart) {
    for (const char* const kind : {"Spike", "Dart"}) {
        game.WriteAsset(std::string("Prefab/Traps/Trap_") + kind + ".json",
                        std::string(R"({"extends": "Prefab/TestTraps/Trap_)") + kind + R"("})");
    }
    game.WriteAsset("Prefab/Projectile_Dart.json", R"({"extends": "Prefab/TestTraps/Projectile_Dart"})");
    OpenStage("FirstBlood");
    ASSERT_NE(Field::Instance->InstallTrap(6, 9, TrapType::Spike, Direction::Down, false), nullptr);
    ASSERT_NE(Field::Instance->InstallTrap(5, 9, TrapType::Dart, Direction::Up, false), nullptr);
    ASSERT_NE(Field::Instance->InstallTrap(7, 12, TrapType::Spike, Direction::Down, true), nullptr);
    Step();
    manager->NextWave();
    const auto& layout = UserProfile::StageProfile()->TrapInstallInfos;
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->size(), 2U);
    EXPECT_EQ((*layout)[0].Type, TrapType::Dart);
    EXPECT_EQ((*layout)[0].Row, 5);
    EXPECT_EQ((*layout)[0].Direction, Direction::Up);
    EXPECT_EQ((*layout)[1].Type, TrapType::Spike);
    EXPECT_EQ((*layout)[1].Col, 9);
}

} // namespace
} // namespace kestrune
