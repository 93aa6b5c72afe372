#include "scenes/title/TitleManager.h"
#include "combat/traps/Trap.h"
#include "combat/units/Unit.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"
#include "engine/sound/Sound.h"
#include "engine/system/Preferences.h"
#include "game/TestGame.h"
#include "map/Field.h"
#include "map/tiles/Tile.h"
#include "platform/base/Log.h"
#include "platform/window/Event.h"
#include "ui/transitions/SceneChange.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace kestrune {
namespace {

constexpr std::array Tilesets{"stone", "mines", "prison", "ash", "ice"};

std::string ShownTileset() {
    for (const char* const name : Tilesets) {
        if (Tile::Tileset == DataManager::GetTilesetData(name))
            return name;
    }
    return "none";
}

// The resident size of this process.
size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// The demonstration plays silently whatever the player's setting, and the first press leads to the stage map;
// the press is taken when it goes down, so a finger held on the title does not wait for its release.
TEST(TitleManager, MutesItsDemonstrationAndLeavesForTheStageMapAtTheFirstPress) {
    TestGame game;
    Preferences::SetInt("MuteSFX", 0);
    game.Open("Title");
    EXPECT_TRUE(Sound::AreEffectsMuted());
    game.RunFor(1.0f);
    EXPECT_EQ(World::SceneName(), "Title");

    game->Send({.kind = platform::EventKind::MouseDown});
    game.RunFor(0.2f);
    game->Send({.kind = platform::EventKind::MouseUp});
    game->Send({.kind = platform::EventKind::MouseDown});
    game.RunFor(3.0f);
    EXPECT_EQ(World::SceneName(), "Stage");
    // Only the player's own setting is stored; the title's mute is not.
    EXPECT_EQ(Preferences::GetInt("MuteSFX"), 0);
}

// A trap climbs a second tier only after a first: seven in ten keep theirs, and of the rest seven in ten
// climb once.
TEST(TitleManager, DrawsASecondTierClimbOnlyAfterAFirst) {
    constexpr int Draws = 20000;
    constexpr double Tolerance = 0.02;
    Random::Seed(7);
    std::array<int, 3> counts{};
    for (int i = 0; i < Draws; ++i) {
        const int raises = TitleManager::DrawTierRaises();
        ASSERT_GE(raises, 0);
        ASSERT_LE(raises, 2);
        ++counts[static_cast<size_t>(raises)];
    }
    const std::array expected{0.70, 0.21, 0.09};
    for (size_t raises = 0; raises < counts.size(); ++raises)
        EXPECT_NEAR(static_cast<double>(counts[raises]) / Draws, expected[raises], Tolerance) << raises;
}

// Every trap of the table stands on its tile of the demonstration's map and does its work there without a
// battle manager: each candidate in turn, on every row at once, for a while of enemies.
TEST(TitleManager, EveryTrapOfItsTableWorksOnItsTileWithoutABattle) {
    constexpr float RoundTime = 20.0f;
    TestGame game;
    SceneChange::ClearSceneState();
    game.Open("Title");
    Field* const field = Field::Instance.Get();
    ASSERT_NE(field, nullptr);
    const std::vector<TrapSpawnInfo> table = TitleManager::TrapTable();
    ASSERT_EQ(table.size(), 56U);
    size_t rounds = 0;
    for (const TrapSpawnInfo& info : table)
        rounds = std::max(rounds, info.CandidateTraps.size());
    std::set<TrapType> seen;
    for (size_t round = 0; round < rounds; ++round) {
        for (const TrapSpawnInfo& info : table)
            field->RemoveTrap(info.Row, info.Col);
        game.RunFrames(1);
        std::set<std::pair<int, int>> taken;
        for (const TrapSpawnInfo& info : table) {
            const auto& [type, direction] = info.CandidateTraps[round % info.CandidateTraps.size()];
            // The second row of a shared tile finds it taken.
            if (!taken.insert({info.Row, info.Col}).second)
                continue;
            EXPECT_NE(field->InstallTrap(info.Row, info.Col, type, direction, true), nullptr)
                << EnumName(type) << " at " << info.Row << ", " << info.Col;
            seen.insert(type);
        }
        game.RunFor(RoundTime);
        EXPECT_EQ(World::SceneName(), "Title");
        EXPECT_TRUE(Log::TakeErrors().empty()) << "round " << round;
    }
    EXPECT_EQ(seen.size(), 15U);
}

// The address sanitizer holds freed memory back in its quarantine, so that resident memory grows there
// whatever the game does; the release build measures it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool IsResidentMemoryMeaningful = false;
#else
constexpr bool IsResidentMemoryMeaningful = true;
#endif

// Ten minutes of the battle behind the title in each tileset: traps up, enemies streaming in and dying, and
// neither the objects nor the memory piling up.
TEST(TitleManager, PlaysItsBattleInEveryTilesetForTenMinutesWithoutGrowing) {
    constexpr int Minutes = 10;
    // Past the first minute the map is full: enemies die or leave as fast as they come.
    constexpr int SettledMinute = 2;
    constexpr double MostObjectGrowth = 1.3;
    constexpr size_t MostMemoryGrowth = size_t{24} << 20;

    TestGame game;
    std::set<std::string> played;
    for (uint64_t seed = 1; played.size() < Tilesets.size() && seed < 200; ++seed) {
        SceneChange::ClearSceneState();
        Random::Seed(seed);
        game.Open("Title");
        const std::string tileset = ShownTileset();
        ASSERT_NE(tileset, "none");
        if (played.contains(tileset))
            continue;
        played.insert(tileset);
        SCOPED_TRACE(tileset);
        EXPECT_FALSE(World::FindAll<Trap>().empty());

        size_t settledObjects = 0;
        size_t settledMemory = 0;
        size_t mostObjects = 0;
        size_t mostMemory = 0;
        size_t mostUnits = 0;
        for (int minute = 1; minute <= Minutes; ++minute) {
            for (int second = 0; second < 60; ++second) {
                game.RunFor(1.0f);
                mostUnits = std::max(mostUnits, World::FindAll<Unit>().size());
            }
            if (minute == SettledMinute) {
                settledObjects = World::ObjectCount();
                settledMemory = ResidentBytes();
            } else if (minute > SettledMinute) {
                mostObjects = std::max(mostObjects, World::ObjectCount());
                mostMemory = std::max(mostMemory, ResidentBytes());
            }
        }
        EXPECT_EQ(World::SceneName(), "Title");
        EXPECT_GT(mostUnits, 10U);
        EXPECT_LT(static_cast<double>(mostObjects), MostObjectGrowth * static_cast<double>(settledObjects));
        if (IsResidentMemoryMeaningful) {
            EXPECT_LT(mostMemory, settledMemory + MostMemoryGrowth);
        }
        EXPECT_TRUE(Log::TakeErrors().empty());
        // What the demonstration's traps do earns the player nothing.
        EXPECT_TRUE(UserProfile::GameProfile()->AchievementUnlockInfo.empty());
    }
    EXPECT_EQ(played.size(), Tilesets.size());
}

} // namespace
} // namespace kestrune
