/*
 * Plays small wave files in an opened battle and checks when units appear, of which kind and on
 * which route, and what countdowns, early calls, boss waves and faulty files lead to. Most tests
 * hand their waves as JSON to Play, which opens the stage and starts the first wave, then either
 * record spawns over a stretch of game time or step and count units. Tests that need the state
 * before the start, or a stage that fails to open, call OpenStage themselves. Difficulty flags
 * live in the user profile and not in the battle, so a test that sets one also clears it.
 */
#include "BattleScene.h"

#include "engine/sound/Sound.h"
#include "map/paths/PathWisp.h"
#include "platform/base/Log.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace kestrune {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::Pointwise;

// Two routes, one to each exit.
constexpr std::string_view TwoRoutes = R"({
    "title": "Two Halls",
    "startGold": 700,
    "route": [["A", "7"], ["B", "8"]],
    "field": ["111111111",
              "A00000007",
              "111111111",
              "B00000008",
              "111111111"]
})";

// The spawner starts a frame after the start button, and each wait may end a frame late.
const auto AtTimes = [](const std::vector<float>& expected) {
    // Pointwise also compares the lengths, so a missing or additional spawn fails as surely as one
    // at the wrong time. The tolerance reaches four frames to either side.
    return Pointwise(FloatNear(4.0f * TestGame::FrameTime), expected);
};

class Spawner : public BattleScene {
protected:
    // Each call opens the stage anew, so a test may call it in a loop and find no units of the
    // case before. The NextWave here is the start button's press and not an early call.
    void Play(std::string_view waves) {
        OpenStage(TwoRoutes, waves);
        ASSERT_NE(spawner, nullptr);
        manager->NextWave();
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const GameUIManager::Message& message : hud->Messages())
            texts.push_back(message.text);
        return texts;
    }
};

TEST_F(Spawner, RepeatsAGroupOnEveryRouteOfItsList) {
    // Both routes get a unit in each of the three repetitions, at 0, 2 and 4 s, which makes six
    // units.
    Play(R"({"waves": [{"spawn": [{"type": 0, "count": 3, "interval": 2, "routes": [0, 1]}]}]})");
    const Spawns spawns = RecordSpawns(5.5f);
    EXPECT_THAT(spawns.times, AtTimes({0, 0, 2, 2, 4, 4}));
    EXPECT_EQ(manager->AliveEnemyUnitCount, 6);
    // The last units are out at 4 s, but the interval after them still runs to 6 s. The spawner is
    // therefore unfinished at 5.5 s and finished at 6.1 s.
    EXPECT_FALSE(spawner->IsSpawnFinished());
    StepFor(0.6f);
    EXPECT_TRUE(spawner->IsSpawnFinished());
}

TEST_F(Spawner, SpawnsATypeListOneAfterTheOtherInEachRepetition) {
    Play(R"({"waves": [{"spawn": [{"types": [0, 1], "typeInterval": 0.5, "interval": 2, "count": 2}]}]})");
    const Spawns spawns = RecordSpawns(5.0f);
    // The type interval follows each kind, the last one too, and the group's interval comes after
    // that: 0.5 + 0.5 + 2 puts the second repetition at 3 s.
    EXPECT_THAT(spawns.times, AtTimes({0, 0.5f, 3, 3.5f}));
    EXPECT_THAT(spawns.kinds, ElementsAre(UnitType::Peasant, UnitType::Adventurer, UnitType::Peasant,
                                          UnitType::Adventurer));
}

TEST_F(Spawner, AddsTheOffsetsUpBeforeTheSequentialGroups) {
    Play(R"({"waves": [{"spawn": [{"type": 1, "interval": 1}, {"type": 0, "timeOffset": 5},
                                  {"type": 0, "timeOffset": 8, "count": 4, "routes": [1]}]}]})");
    const Spawns spawns = RecordSpawns(14.0f);
    // The second offset counts from the first, so its unit comes at 5 + 8 = 13 s, and only one
    // comes despite the count of 4. The adventurer's group is listed first but has no offset, so
    // it waits until the offset groups are through, also at 13 s.
    EXPECT_THAT(spawns.times, AtTimes({5, 13, 13}));
    EXPECT_THAT(spawns.kinds, ElementsAre(UnitType::Peasant, UnitType::Peasant, UnitType::Adventurer));
}

TEST_F(Spawner, StretchesTheWaitsInAWaveButNeverTheCountdowns) {
    struct Case {
        bool isBreezeOn;
        float postDelay;
        std::vector<float> times;
    };
    // One unit after an offset of 2 s in each of two waves; the countdown is never shorter than 15 s.
    const Case cases[] = {
        {false, 0.0f, {2, 2 + 15 + 2}},
        {false, 30.0f, {2, 2 + 30 + 2}},
        {true, 5.0f, {2.6f, 2.6f + 15 + 2.6f}},
    };
    // The second unit comes at offset + countdown + offset. With Breeze on, the offset of 2 s
    // grows to 2.6 s while the countdown stays at 15 s, which also replaces the shorter postDelay
    // of 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.postDelay);
        UserProfile::StageProfile()->_difficultyState[DifficultyType::Breeze] = c.isBreezeOn;
        // Doubled braces are fmt's escape for a literal brace; the single pair takes the delay.
        Play(fmt::format(R"({{"waves": [{{"postDelay": {}, "spawn": [{{"type": 0, "timeOffset": 2}}]}},
                                       {{"spawn": [{{"type": 0, "timeOffset": 2}}]}}]}})",
                         c.postDelay));
        // Recording runs one second past the last expected spawn, so that a late surplus unit
        // would show up.
        EXPECT_THAT(RecordSpawns(c.times.back() + 1.0f).times, AtTimes(c.times));
    }
    UserProfile::StageProfile()->_difficultyState[DifficultyType::Breeze] = false;
}

TEST_F(Spawner, AnnouncesEachWaveAndLetsThePlayerCallItEarly) {
    Play(R"({"waves": [{"spawn": [{"type": 0}]}, {"spawn": [{"type": 0}]},
                       {"spawn": [{"type": 0}]}, {"spawn": [{"type": 0}]}, {"spawn": [{"type": 0}]}]})");
    const int gold = manager->Gold();
    // `wave` is the number of the wave being called. VisibleWave counts from zero, hence `wave -
    // 1` once that wave's first unit is out.
    for (int wave = 2; wave <= 5; ++wave) {
        SCOPED_TRACE(wave);
        ASSERT_TRUE(StepUntil([&] { return spawner->WaveSkipEnabled(); }, 2.0f));
        EXPECT_TRUE(hud->IsWaveSkipOn());
        StepFor(5.0f);
        const int units = UnitCount();
        EXPECT_TRUE(manager->NextWave());
        // A second call while the first runs the countdown down neither pays nor counts again.
        EXPECT_FALSE(manager->NextWave());
        // Four early calls unlock the achievement, and the fourth is the one for wave 5; before
        // that it must still be locked.
        EXPECT_EQ(UserProfile::GameProfile()->GetAchievementUnlockInfo(AchievementType::Impatient) != nullptr,
                  wave == 5);
        // The 10 s that are left run down in well under a second.
        ASSERT_TRUE(StepUntil([&] { return UnitCount() > units; }, 1.0f));
        EXPECT_FALSE(spawner->WaveSkipEnabled());
        EXPECT_FALSE(hud->IsWaveSkipOn());
        EXPECT_EQ(spawner->VisibleWave(), wave - 1);
    }
    EXPECT_THAT(Messages(), ElementsAre("Wave 1", "Wave 2", "Wave 3", "Wave 4", "Final Wave"));
    // Each of the four accepted calls pays 50. The refused second calls must leave no trace here.
    EXPECT_EQ(manager->Gold(), gold + 4 * 50);
    EXPECT_TRUE(UserProfile::GameProfile()->GetAchievementUnlockInfo(AchievementType::Impatient));

    // Without a countdown to cut short, a call does nothing.
    EXPECT_FALSE(manager->NextWave());
}

TEST_F(Spawner, AnnouncesABossKnightOnlyWhenItsGroupListsItsRoutes) {
    game.WriteAsset("Prefab/Units/Unit_Boss_Knight.json",
                    R"({"extends": "Prefab/Units/TestUnit", "components": {"Unit": {"_type": "Boss_Knight",
                        "_moveSpeed": 0}}})");
    struct Case {
        std::string_view group;
        bool isAnnounced;
    };
    // Both groups send the knight along route 1. They differ only in the key that says so, and
    // only the list brings the message and the boss music.
    const Case cases[] = {
        {R"({"types": [29], "routes": [1]})", true},
        {R"({"types": [29], "route": 1})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        Play(fmt::format(R"({{"waves": [{{"spawn": [{}]}}]}})", c.group));
        StepFor(0.5f);
        ASSERT_EQ(UnitCount(), 1);
        EXPECT_EQ(Units()[0]->_route, 1);
        EXPECT_EQ(hud->Messages().back().text == "A boss is coming!", c.isAnnounced);
        EXPECT_EQ(Sound::PlayingMusic() == "BossBGM", c.isAnnounced);
    }
}

TEST_F(Spawner, CountsOnlyTheUnitsItMade) {
    // The offset of 100 s keeps the wave's own unit out of the count.
    Play(R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 100}]}]})");
    EXPECT_EQ(spawner->SpawnUnit(UnitType::Count, 0), nullptr);
    EXPECT_EQ(manager->AliveEnemyUnitCount, 0);
    EXPECT_NE(spawner->SpawnUnit(UnitType::Peasant, 1), nullptr);
    EXPECT_EQ(manager->AliveEnemyUnitCount, 1);
}

TEST_F(Spawner, ShowsTheComingWavesRoutesUntilItIsStopped) {
    OpenStage(TwoRoutes, R"({"waves": [{"spawn": [{"type": 0, "route": 1, "interval": 1, "count": 50}]}]})");
    StepFor(1.0f);
    ASSERT_FALSE(World::FindAll<PathWisp>().empty());
    // Rows count from the bottom: "B" stands in the fourth of five lines, which is row 1, while
    // "A" is in row 3.
    EXPECT_EQ(World::FindAll<PathWisp>()[0]->Path().front()->Row(), 1);

    manager->NextWave();
    StepFor(4.5f);
    // The group still has most of its 50 repetitions to go, so without the stop the next five
    // seconds would bring more units.
    spawner->Stop();
    EXPECT_TRUE(spawner->IsSpawnFinished());
    const int units = UnitCount();
    StepFor(5.0f);
    EXPECT_EQ(UnitCount(), units);
    EXPECT_TRUE(World::FindAll<PathWisp>().empty());
}

TEST_F(Spawner, RepeatsABossWavesGroupsWhileTheBossLives) {
    game.WriteAsset("Prefab/Units/Unit_Boss_Robot.json",
                    R"({"extends": "Prefab/Units/TestUnit", "components": {"Unit": {"_type": "Boss_Robot",
                        "_moveSpeed": 0}}})");
    Play(R"({"waves": [{"boss": 25, "boss_route": 1, "spawn": [{"type": 1, "interval": 1}]}]})");
    const Spawns spawns = RecordSpawns(3.5f);
    // The group names no count, yet it repeats each second beside the boss: at 0, 1, 2 and 3 s.
    EXPECT_THAT(spawns.kinds, ElementsAre(UnitType::Boss_Robot, UnitType::Adventurer, UnitType::Adventurer,
                                          UnitType::Adventurer, UnitType::Adventurer));
    EXPECT_EQ(spawner->CurrentBoss()->_route, 1);
    EXPECT_EQ(hud->Messages().back().text, "A boss is coming!");

    // Destroying the object removes the boss without a death, so the four adventurers stay and
    // only the end of the repetition is tested.
    spawner->CurrentBoss()->Owner().Destroy();
    StepFor(3.0f);
    EXPECT_EQ(UnitCount(), 4);
    EXPECT_TRUE(spawner->IsSpawnFinished());
}

TEST_F(Spawner, WaitsAFrameAtATimeInABossWaveWithoutSequentialGroups) {
    game.WriteAsset("Prefab/Units/Unit_Boss_Robot.json",
                    R"({"extends": "Prefab/Units/TestUnit", "components": {"Unit": {"_type": "Boss_Robot",
                        "_moveSpeed": 0}}})");
    // The only group has an offset, so nothing is left to repeat and no interval to wait for. The
    // spawner must still let frames pass while the boss lives.
    Play(R"({"waves": [{"boss": 25, "spawn": [{"type": 0, "timeOffset": 0.5}]}]})");
    StepFor(2.0f);
    ASSERT_EQ(UnitCount(), 2);
    EXPECT_FALSE(spawner->IsSpawnFinished());

    // The robot's death ends the spawning and takes every other unit with it.
    spawner->CurrentBoss()->Dead(UnitDeathReason::Damage);
    EXPECT_TRUE(spawner->IsSpawnFinished());
    EXPECT_EQ(manager->AliveEnemyUnitCount, 0);
    EXPECT_TRUE(std::ranges::all_of(Units(), [](const Unit* unit) { return unit->IsDead(); }));
    Step();
    EXPECT_TRUE(manager->IsVictory());
}

TEST_F(Spawner, LeavesForTheStageMapWhenAWaveFileIsWrong) {
    struct Case {
        std::string_view waves;
        std::string_view problem;
    };
    // The map has routes 0 and 1 only.
    const Case cases[] = {
        {R"({"waves": []})", "waves: the list of waves is empty"},
        {R"({"waves": [{"spawn": [{"type": 0, "route": 2}]}]})", "waves/0/spawn/0: the map has no route 2"},
        {R"({"waves": [{"spawn": [{"type": 0, "routes": [1, -1]}]}]})",
         "waves/0/spawn/0: the map has no route -1"},
        {R"({"waves": [{"spawn": []}, {"boss": 25, "boss_route": 3, "spawn": []}]})",
         "waves/1/boss_route: the map has no route 3"},
        {R"({"waves": [{"spawn": [{"type": 30}]}]})", "waves/0/spawn/0: the group names no known unit kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waves);
        OpenStage(TwoRoutes, c.waves);
        const std::vector<std::string> errors = Log::TakeErrors();
        // One error for each case, which also shows that taking the errors empties the log for the
        // next.
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_THAT(errors[0], HasSubstr("Wave/wave_test.json: " + std::string(c.problem)));
        // The battle is gone at once, but the scene changes only with the next step. The fixture's
        // battle pointers are of no use here.
        EXPECT_EQ(GameManager::Instance, nullptr);
        Step();
        EXPECT_EQ(World::SceneName(), "Stage");
    }
}

} // namespace
} // namespace kestrune
