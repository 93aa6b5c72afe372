/*
 * Holds GameConstants to fixed expectations: wall shapes, position snapping, nearest-unit choice,
 * stored indices and layer masks. The cases share no state and can run in any order. Only the mask
 * comparison starts a TestGame; the rest call the helpers directly.
 */
#include "core/GameConstants.h"

#include "engine/scene/Layers.h"
#include "game/TestGame.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(GameConstants, EverySetOfLinksHasItsWallStateAndRotation) {
    // All 16 subsets of the four sides, each with its state and rotation. State 1 is a single
    // link, 2 a corner, 3 a straight pair, 4 three links, 5 all four. Each further 90 moves the
    // links on from D to R to U to L, so DL at 0 becomes DR at 90.
    const std::vector<std::pair<std::string, WallState>> cases{
        {"", {0, 0}},     {"D", {1, 0}},     {"R", {1, 90}},    {"U", {1, 180}},
        {"L", {1, 270}},  {"DL", {2, 0}},    {"DR", {2, 90}},   {"UR", {2, 180}},
        {"UL", {2, 270}}, {"LR", {3, 0}},    {"DU", {3, 90}},   {"DRL", {4, 0}},
        {"DRU", {4, 90}}, {"RUL", {4, 180}}, {"DUL", {4, 270}}, {"DRUL", {5, 0}},
    };
    for (const auto& wall : cases) {
        const auto has = [&](char side) { return wall.first.find(side) != std::string::npos; };
        EXPECT_EQ(GameConstants::CalcWallState(has('D'), has('R'), has('U'), has('L')), wall.second)
            << wall.first;
    }
}

TEST(GameConstants, PositionsSnapToPixelsTowardZero) {
    EXPECT_EQ(GameConstants::ToIntPosition(1.234f), 1.23f);
    EXPECT_EQ(GameConstants::ToIntPosition(1.236f), 1.24f);
    // The results fit adding half a step and then cutting toward zero: 123.6 + 0.5 cuts to 124,
    // but -123.4 + 0.5 = -122.9 cuts to -122, so a negative position does not mirror its positive
    // twin.
    EXPECT_EQ(GameConstants::ToIntPosition(-1.234f), -1.22f);
}

TEST(GameConstants, TheFirstOfTheNearestUnitsWins) {
    struct Walker {
        Vector2 place;
        Vector2 Position() const { return place; }
    };
    Walker far{{4.0f, 0.0f}};
    Walker left{{0.0f, 0.0f}};
    Walker right{{2.0f, 0.0f}};
    // Both left and right lie 1 away, so list order settles the tie; letting an equal distance
    // replace the best would return right.
    EXPECT_EQ(GameConstants::GetNearestUnit(std::vector{&far, &left, &right}, {1.0f, 0.0f}), &left);
    EXPECT_EQ(GameConstants::GetNearestUnit(std::vector<Walker*>(), {}), nullptr);
}

// Without any data: the three kinds that push or fire along their facing, and no other.
TEST(GameConstants, OnlyPushWindAndBoltNeedADirection) {
    // Walking the whole enum holds a newly added kind to false until it is named here.
    for (const TrapType type : EnumValues<TrapType>()) {
        const bool isAimed = type == TrapType::Push || type == TrapType::Wind || type == TrapType::Bolt;
        EXPECT_EQ(GameConstants::IsNeedDirection(type), isAimed) << EnumName(type);
    }
}

TEST(GameConstants, TheVersionLabelHasATwoDigitMinor) {
    EXPECT_EQ(GameConstants::VersionLabel(), "v1.06m");
}

// Saved games hold these numbers.
TEST(GameConstants, StoredValuesStayWhereTheyAre) {
    EXPECT_EQ(GameConstants::GetDamageSourceIndex(TrapType::Hex), 23);
    EXPECT_EQ(GameConstants::GetDamageSourceIndex(ConsumableTrapType::Frost), 1007);
    EXPECT_EQ(GameConstants::GetDamageSourceIndex(UnitType::Boss_Knight), 2029);
    EXPECT_EQ(ToIndex(DifficultyType::Infinity), 11U);
    EXPECT_EQ(ToIndex(AchievementType::GoldRushNoRepairKit), 33U);
}

TEST(GameConstants, TheMasksAgreeWithTheLayersThatFilesName) {
    const TestGame game;
    const auto maskOf = [](std::string_view names) {
        LayerSet layers;
        FromJson(names, layers, "layers", Strictness::Strict);
        return layers.mask;
    };
    EXPECT_EQ(GameConstants::LavaLayer, maskOf(R"(["Lava"])"));
    EXPECT_EQ(GameConstants::WallLayer, maskOf(R"(["Wall"])"));
    EXPECT_EQ(GameConstants::UILayer, maskOf(R"(["Interface", "Overlay"])"));
    EXPECT_EQ(GameConstants::ObjectLayer, maskOf(R"(["Object"])"));
    EXPECT_EQ(GameConstants::MineCartLayer, maskOf(R"(["MineCart"])"));
    EXPECT_EQ(GameConstants::GetTargetFilter(TargetType::GroundOnly), maskOf(R"(["Unit"])"));
    EXPECT_EQ(GameConstants::GetTargetFilter(TargetType::AirOnly), maskOf(R"(["Air"])"));
    // Here the mask must be the union of the two above.
    EXPECT_EQ(GameConstants::GetTargetFilter(TargetType::All), maskOf(R"(["Unit", "Air"])"));
}

} // namespace
} // namespace kestrune
