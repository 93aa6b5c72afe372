/*
 * Plays one stage of the game from its first wave to its result, with real units and traps. The
 * fixture tests differ in whether the traps are installed, and after the result they reload the
 * profile to see what was saved. The replay test builds its own game for a given seed, samples the
 * battle as text and compares the samples of separate runs. Both ways place traps from the same
 * table before the first wave is called.
 */
#include "BattleScene.h"

#include "combat/traps/Trap.h"
#include "core/GameConstants.h"

#include <fmt/core.h>

#include <span>

namespace kestrune {
namespace {

// The arguments of one InstallTrap call. The order of the table matters, since the replay installs
// just its first four entries.
struct Build {
    int row;
    int col;
    TrapType type;
    Direction direction;
};

// The tutorial's dart and spike, and what a player buys with the gold of the first waves.
constexpr Build Defence[] = {
    {5, 9, TrapType::Dart, Direction::Up},     {6, 9, TrapType::Spike, Direction::Down},
    {7, 18, TrapType::Dart, Direction::Left},  {0, 17, TrapType::Dart, Direction::Up},
    {6, 12, TrapType::Spike, Direction::Down}, {3, 16, TrapType::Spike, Direction::Down},
    {7, 10, TrapType::Spike, Direction::Down}, {6, 18, TrapType::Dart, Direction::Left},
    {7, 14, TrapType::Spike, Direction::Down},
};

// The first stage as the game has it, with its own units and traps.
class FirstBlood : public BattleScene {
protected:
    FirstBlood() : BattleScene(false) {}

    void Defend() {
        for (const Build& build : Defence)
            ASSERT_NE(Field::Instance->InstallTrap(build.row, build.col, build.type, build.direction, false),
                      nullptr);
    }

    // Returns false if no result has come when StepUntil reaches its limit of 600, so a battle
    // that hangs fails the test instead of running on.
    bool PlayToTheEnd() {
        manager->NextWave();
        return StepUntil([&] { return hud->Result() != nullptr; }, 600.0f);
    }
};

TEST_F(FirstBlood, IsWonWithTrapsAndTheResultIsSaved) {
    OpenStage("FirstBlood");
    Defend();
    ASSERT_TRUE(PlayToTheEnd());
    ASSERT_TRUE(hud->Result()->isVictory);
    // The expected gems come from the life that is left, so the test holds for whatever life the
    // defence saves. Without the check against zero, a victory that pays nothing would pass too.
    const int gems = GameConstants::CalcGemCount(manager->Life());
    EXPECT_GT(gems, 0);
    EXPECT_EQ(hud->Result()->gem, gems);

    // The record is fetched after the reload, so the checks below see what was saved and not what
    // the battle left in memory.
    ReloadProfile();
    const StageClearInfo* const record = UserProfile::GameProfile()->GetStageClearInfo("FirstBlood");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Gem, gems);
    EXPECT_GT(record->MaxEXP, DataManager::GetStageData("FirstBlood")->BaseEXP);
    EXPECT_EQ(UserProfile::GameProfile()->EXP(), record->MaxEXP);
    EXPECT_TRUE(UserProfile::GameProfile()->IsStageCleared("FirstBlood"));
}

TEST_F(FirstBlood, IsLostWithoutTrapsAndNothingIsSaved) {
    OpenStage("FirstBlood");
    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_FALSE(hud->Result()->isVictory);
    EXPECT_EQ(manager->EXP(), 0);

    // A lost stage must have no record at all, which is more than a record of zeros.
    ReloadProfile();
    EXPECT_EQ(UserProfile::GameProfile()->GetStageClearInfo("FirstBlood"), nullptr);
    EXPECT_EQ(UserProfile::GameProfile()->EXP(), 0);
    EXPECT_EQ(UserProfile::GameProfile()->Gem, 0);
}

// What can be seen of a battle every half second, until its result.
std::vector<std::string> Play(uint64_t seed) {
    TestGame game([seed](EngineSettings& settings) { settings.seed = seed; });
    game.WriteAsset("Scene/Stage.json", R"({"children": []})");
    DataManager::Init();
    // Drops the profile of an earlier run, whose progress would otherwise carry over into this
    // one.
    UserProfile::Instance.reset();
    UserProfile::Init();
    UserProfile::SelectedStageData = DataManager::GetStageData("FirstBlood");
    SceneChange::ClearSceneState();
    game.Open("GamePlay");
    GameManager& manager = *GameManager::Instance;
    for (const Build& build : std::span(Defence).first(4))
        Field::Instance->InstallTrap(build.row, build.col, build.type, build.direction, false);
    manager.NextWave();
    std::vector<std::string> trace;
    // Ends at the result or after 1000 samples, which is 500 seconds of play.
    while (!GameUIManager::Instance->Result() && trace.size() < 1000) {
        game.RunFor(0.5f);
        float x = 0.0f;
        // Folds the units into one number: a unit at (2, 3) with 5 HP adds 2 + 300 + 5000 = 5302.
        for (const Unit* const unit : World::FindAll<Unit>())
            x += unit->Position().x + unit->Position().y * 100.0f + unit->HP() * 1000.0f;
        trace.push_back(fmt::format("{} {} {} {} {}", manager.Life(), manager.Gold(), manager.EXP(),
                                    manager.AliveEnemyUnitCount, x));
    }
    UserProfile::SelectedStageData = nullptr;
    return trace;
}

TEST(FirstBloodReplay, TheSameSeedPlaysTheSameBattle) {
    const std::vector<std::string> first = Play(7);
    const std::vector<std::string> second = Play(7);
    // More than 50 seconds of battle, so that two nearly empty traces cannot pass as equal.
    ASSERT_GT(first.size(), 100U);
    EXPECT_EQ(first, second);
    // The trace does tell battles apart.
    EXPECT_NE(first, Play(8));
}

} // namespace
} // namespace kestrune
