/*
 * Reads wave files from text, without a battle, and checks the parsed values, the routes gathered
 * for ground and flying units, the estimated length of a wave and the messages for files that are
 * refused. The tests go through Read, or through ReadWave when a single wave is enough.
 */
#include "battle/waves/WaveData.h"

#include "platform/base/DataError.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kestrune {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The name opens the message of each parsing error, which the refusal test relies on.
StageWaveData Read(std::string_view text) {
    return StageWaveData::Parse(text, "Wave/test.json");
}

// `extra` is pasted right behind the spawn list, inside the wave's object, so it must start with a
// comma. The wave is returned by value because the parsed stage dies with this statement.
WaveData ReadWave(std::string_view spawn, std::string_view extra = "") {
    return Read(fmt::format(R"({{"waves": [{{"spawn": {}{}}}]}})", spawn, extra)).Waves.at(0);
}

TEST(WaveData, ReadsEveryKeyAndLeavesTheMissingOnesAtTheirDefaults) {
    // Unit kinds may be given by name or by number, and a key that is not known is passed over.
    const StageWaveData data = Read(R"({"waves": [
        {"wave": 3, "postDelay": 30, "boss": 25, "boss_route": 1, "unknown": true,
         "spawn": [{"interval": 2, "timeOffset": 4, "type": "Knight", "types": [0, 1], "typeInterval": 0.5,
                    "route": 1, "routes": [0, 1], "count": 3},
                   {"type": 0}]}]})");
    const WaveData& wave = data.Waves.at(0);
    EXPECT_EQ(wave.Wave, 3);
    EXPECT_EQ(wave.PostDelay, 30.0f);
    EXPECT_TRUE(wave.IsBossWave());
    EXPECT_EQ(wave.BossRoute, 1);
    const SpawnData& full = wave.Spawns.at(0);
    EXPECT_EQ(full.Interval, 2.0f);
    EXPECT_EQ(full.TimeOffset, 4.0f);
    EXPECT_EQ(full.Type, UnitType::Knight);
    EXPECT_THAT(*full.Types, ElementsAre(UnitType::Peasant, UnitType::Adventurer));
    EXPECT_EQ(full.TypeInterval, 0.5f);
    EXPECT_EQ(full.Route, 1);
    EXPECT_THAT(*full.Routes, ElementsAre(0, 1));
    EXPECT_EQ(full.Count, 3);
    const SpawnData& bare = wave.Spawns.at(1);
    // The default of -1 keeps a missing offset apart from an offset of 0. Likewise a missing list
    // of types or routes differs from an empty one, and a missing count stays 0.
    EXPECT_EQ(bare.TimeOffset, -1.0f);
    EXPECT_FALSE(bare.Types);
    EXPECT_FALSE(bare.Routes);
    EXPECT_EQ(bare.Count, 0);
}

TEST(WaveData, SplitsTheRoutesIntoGroundAndFlying) {
    const WaveData mixed = ReadWave(R"([{"types": ["Copter", "Peasant"], "routes": [0, 2]}])");
    // Routes belong to the group as a whole, so one group with a flying and a walking kind puts
    // both routes in both lists.
    EXPECT_THAT(mixed.LandUnitRoutes, ElementsAre(0, 2));
    EXPECT_THAT(mixed.FlyingUnitRoutes, ElementsAre(0, 2));

    // An offset group's list counts although it spawns on "route" alone; the boss's route does not.
    const WaveData offset =
        ReadWave(R"([{"type": 8, "timeOffset": 1, "route": 1, "routes": [4]}, {"type": 0, "route": 1}])",
                 R"(, "boss": 25, "boss_route": 3)");
    EXPECT_THAT(offset.LandUnitRoutes, ElementsAre(1));
    EXPECT_THAT(offset.FlyingUnitRoutes, ElementsAre(4));

    // An empty list of types spawns nothing, so its route must appear in neither list.
    const WaveData none = ReadWave(R"([{"types": [], "route": 5}])");
    EXPECT_THAT(none.LandUnitRoutes, IsEmpty());
    EXPECT_THAT(none.FlyingUnitRoutes, IsEmpty());

    const StageWaveData stage = Read(R"({"waves": [{"spawn": [{"type": 0, "route": 1}]},
                                                  {"spawn": [{"type": 8, "route": 2}, {"type": 1}]}]})");
    // The stage joins the routes of its waves in ascending order: 1 comes from the first wave, and
    // 0 from the adventurer in the second, whose route is left at its default.
    EXPECT_THAT(stage.LandUnitRoutes, ElementsAre(0, 1));
    EXPECT_THAT(stage.FlyingUnitRoutes, ElementsAre(2));
}

TEST(WaveData, EstimatesAWavesLength) {
    struct Case {
        std::string_view spawn;
        float length;
    };
    // A repeated list takes (kinds * typeInterval + interval) * count, here (2 * 0.5 + 2) * 2 = 6,
    // and a single one only 2 * 0.5 = 1. In the case with both sorts of group, the 12 s of
    // repetitions and the offset of 20 give 20 and not 32.
    const Case cases[] = {
        // Without "count" a group is one repetition, as with 0 or 1.
        {R"([{"type": 0, "interval": 2}])", 2.0f},
        {R"([{"type": 0, "interval": 2, "count": 0}])", 2.0f},
        {R"([{"type": 0, "interval": 2, "count": 3}])", 6.0f},
        {R"([{"types": [0, 1], "typeInterval": 0.5, "interval": 2, "count": 2}])", 6.0f},
        // A single repetition of a list leaves out its closing interval.
        {R"([{"types": [0, 1], "typeInterval": 0.5, "interval": 2}])", 1.0f},
        {R"([{"types": [], "interval": 2, "count": 3}])", 6.0f},
        {R"([{"types": [], "interval": 2}])", 0.0f},
        // The largest offset, not their sum.
        {R"([{"type": 0, "interval": 4, "count": 3}, {"type": 0, "timeOffset": 20}])", 20.0f},
        {R"([{"type": 0, "timeOffset": 5}, {"type": 0, "timeOffset": 8}])", 8.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ReadWave(c.spawn).WaveLength(), c.length) << c.spawn;
}

TEST(WaveData, RefusesAFileThatHoldsNoPlayableWaves) {
    struct Case {
        std::string_view text;
        std::string_view problem;
    };
    // Indices in the messages count from zero, so "waves/1" is the second wave.
    const Case cases[] = {
        {R"([1, 2])", "the file: it holds no object"},
        {R"({"wave": []})", "waves: the list of waves is missing"},
        {R"({"waves": []})", "waves: the list of waves is empty"},
        {R"({"waves": [{"spawn": []}, {"postDelay": 3}]})", "waves/1: the wave has no list \"spawn\""},
        {R"({"waves": [{"spawn": [{"type": 99}]}]})", "waves/0/spawn/0: the group names no known unit kind"},
        {R"({"waves": [{"spawn": [{"count": 3}]}]})", "waves/0/spawn/0: the group names no known unit kind"},
        {R"({"waves": [{"spawn": [{"type": 0}, {"types": [0, "Dragon"]}]}]})",
         "waves/0/spawn/1: \"types\" names an unknown unit kind"},
    };
    for (const Case& c : cases) {
        try {
            Read(c.text);
            // Reached only if the text was accepted; without it such a case would pass unnoticed.
            ADD_FAILURE() << c.text << " was read";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Wave/test.json: " + std::string(c.problem))) << c.text;
        }
    }
    // Text that breaks off must end in the same type of error as wrong content; its message is
    // left open.
    EXPECT_THROW(Read("{\"waves\": "), DataError);
}

} // namespace
} // namespace kestrune
