#include "combat/units/DynamicObstacleManager.h"

#include "combat/units/UnitScene.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kestrune {
namespace {

using Manager = DynamicObstacleManager;

class DynamicObstacles : public testing::Test {
protected:
    DynamicObstacles() { Manager::Clear(); }
    ~DynamicObstacles() override { Manager::Clear(); }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST_F(DynamicObstacles, NearObstaclesShareAGroupAndOthersMakeTheirOwn) {
    const int first = Manager::AddObstacle({1.0f, 1.0f});
    const int second = Manager::AddObstacle({1.15f, 1.0f});
    // 0.3 from both: a group of its own, although the boxes overlap.
    const int third = Manager::AddObstacle({1.0f, 1.3f});
    ASSERT_EQ(Manager::ObstacleGroups.size(), 2U);
    const auto* older = Manager::ObstacleGroups[0].get();
    EXPECT_EQ(Manager::Obstacles.at(first)->ParentGroup, older);
    EXPECT_EQ(Manager::Obstacles.at(second)->ParentGroup, older);
    EXPECT_EQ(Manager::Obstacles.at(third)->ParentGroup, Manager::ObstacleGroups[1].get());
    EXPECT_EQ(Manager::CheckCollide({1.05f, 1.2f}), older);
    EXPECT_EQ(second, first + 1);
}

TEST_F(DynamicObstacles, AGroupsBoxReachesBeyondItsMembers) {
    Manager::AddObstacle({1.0f, 1.0f});
    const auto& group = *Manager::ObstacleGroups.at(0);
    ExpectNear(group.Min, {0.65f, 0.65f});
    ExpectNear(group.Max, {1.35f, 1.35f});
    ExpectNear(group.Center, {1.0f, 1.0f});
    ExpectNear(group.Size, {0.7f, 0.7f});
    EXPECT_EQ(Manager::CheckCollide({1.34f, 1.0f}), &group);
    EXPECT_EQ(Manager::CheckCollide({1.35f, 1.0f}), nullptr);
}

TEST_F(DynamicObstacles, RemovingTheLastMemberRemovesTheGroup) {
    const int first = Manager::AddObstacle({1.0f, 1.0f});
    const int second = Manager::AddObstacle({1.1f, 1.0f});
    Manager::RemoveObstacle(first);
    ASSERT_EQ(Manager::ObstacleGroups.size(), 1U);
    // The box shrinks to the member that is left.
    ExpectNear(Manager::ObstacleGroups[0]->Center, {1.1f, 1.0f});
    Manager::RemoveObstacle(12345);
    Manager::RemoveObstacle(second);
    EXPECT_TRUE(Manager::ObstacleGroups.empty());
    EXPECT_TRUE(Manager::Obstacles.empty());
}

TEST_F(DynamicObstacles, SeparationPointsToTheNeighboursOfTheLastFrame) {
    Manager::AddUnitPosition(0.06f, 1.0f, 1.0f);
    Manager::AddUnitPosition(0.06f, 1.1f, 1.0f);
    // Not read before the tables turn over.
    ExpectNear(Manager::CalcSeparation(1.0f, 1.0f), {});
    Manager::ClearUnitPosition();
    // Its own entry adds nothing; the neighbour lies to the right.
    ExpectNear(Manager::CalcSeparation(1.0f, 1.0f), {1.0f, 0.0f});
    // 0.16 away along x is too far, however close along y.
    ExpectNear(Manager::CalcSeparation(1.24f, 1.0f), {-1.0f, 0.0f});
    ExpectNear(Manager::CalcSeparation(1.26f, 1.0f), {});
    Manager::ClearUnitPosition();
    Manager::ClearUnitPosition();
    // Those of the frame before are gone.
    ExpectNear(Manager::CalcSeparation(1.0f, 1.0f), {});
}

TEST_F(DynamicObstacles, APositionTableKeepsTheFirst512EntriesOfAFrame) {
    for (int i = 0; i < Manager::PositionTableSize; ++i)
        Manager::AddUnitPosition(0.06f, 3.0f, 2.0f);
    // These fall beyond the table and are dropped.
    for (int i = 0; i < 100; ++i)
        Manager::AddUnitPosition(0.06f, 1.1f, 1.0f);
    Manager::ClearUnitPosition();
    ExpectNear(Manager::CalcSeparation(1.0f, 1.0f), {});
    ExpectNear(Manager::CalcSeparation(3.0f, 1.95f), {0.0f, 1.0f});
}

// The whole table walked in order, as the separation is defined.
Vector2 SeparationByWalkingEveryEntry(const std::vector<Vector2>& entries, Vector2 at) {
    const auto cell = [](Vector2 point) {
        return std::pair(static_cast<int>(point.y / 0.24f), static_cast<int>(point.x / 0.24f));
    };
    const auto [row, col] = cell(at);
    Vector2 sum;
    for (const Vector2 entry : entries) {
        const auto [entryRow, entryCol] = cell(entry);
        if ((entryRow - row) * (entryRow - row) + (entryCol - col) * (entryCol - col) > 2)
            continue;
        const float dx = entry.x - at.x;
        const float dy = entry.y - at.y;
        if (std::abs(dx) < 0.15f && std::abs(dy) < 0.15f) {
            const float span = std::max(std::abs(dx) + std::abs(dy), 0.05f);
            sum += Vector2{dx / span, dy / span};
        }
    }
    return sum.Normalized();
}

TEST_F(DynamicObstacles, SeparationOfACrowdIsTheSumOverTheWholeTableToTheLastBit) {
    struct Region {
        const char* name;
        Vector2 min;
        Vector2 max;
        // Places are rounded to this grid, so that many share a column, a row or a point; 0 keeps them.
        float snap;
    };
    // The index's far corner: beyond it, as left of and below the map, entries share its edge cells.
    const Vector2 edge{Manager::IndexColumns * Manager::IndexCellSize,
                       Manager::IndexBands * Manager::IndexCellSize};
    const std::array regions{
        Region{"across the map's corner", {-0.3f, -0.3f}, {1.2f, 0.9f}, 0.0f},
        Region{"beyond the far corner", edge - Vector2{0.6f, 0.6f}, edge + Vector2{0.9f, 0.9f}, 0.0f},
        Region{"jammed in a passage two tiles wide", {2.0f, 1.0f}, {2.48f, 3.0f}, 0.0f},
        // Neighbours exactly at the reach of keeping apart, and on the edges of cells.
        Region{"on a grid of the reach", {1.0f, 0.0f}, {2.2f, 1.2f}, 0.15f},
        Region{"on a grid of the cells", {1.0f, 0.0f}, {2.2f, 1.2f}, Manager::IndexCellSize * 0.5f},
    };
    for (const Region& region : regions) {
        SCOPED_TRACE(region.name);
        Manager::Clear();
        RandomGenerator random(17);
        const auto somewhere = [&] {
            const float x = random.Range(region.min.x, region.max.x);
            const Vector2 place{x, random.Range(region.min.y, region.max.y)};
            if (region.snap == 0.0f)
                return place;
            return Vector2{std::round(place.x / region.snap) * region.snap,
                           std::round(place.y / region.snap) * region.snap};
        };
        // A dense crowd over a few cells.
        std::vector<Vector2> entries;
        for (int i = 0; i < 400; ++i)
            entries.push_back(somewhere());
        for (const Vector2 entry : entries)
            Manager::AddUnitPosition(0.06f, entry.x, entry.y);
        Manager::ClearUnitPosition();
        for (int i = 0; i < 200; ++i) {
            // Half of them where a unit stands.
            const Vector2 at = i % 2 == 0 ? entries[static_cast<size_t>(i)] : somewhere();
            const Vector2 expected = SeparationByWalkingEveryEntry(entries, at);
            const Vector2 actual = Manager::CalcSeparation(at.x, at.y);
            EXPECT_EQ(actual.x, expected.x) << at.x << ", " << at.y;
            EXPECT_EQ(actual.y, expected.y) << at.x << ", " << at.y;
        }
    }
}

class ObstacleRoom : public UnitScene {};

TEST_F(ObstacleRoom, SidesHaveRoomWhereTheGroundIsOpen) {
    // A corridor two cells high, open above the group and walled below it.
    Build({"1111111", "A000007", "1000001", "1111111"});
    // Off its cell's centre, towards the lower right.
    const Vector2 at = At(1, 3) + Vector2{0.05f, -0.05f};
    Manager::AddObstacle(at);
    const auto& group = *Manager::ObstacleGroups.at(0);
    EXPECT_TRUE(group.CheckUpSpaceAvailable(at.x, 1));
    // Only 0.07 to the wall below.
    EXPECT_FALSE(group.CheckDownSpaceAvailable(at.x, 1));
    EXPECT_TRUE(group.CheckLeftSpaceAvailable(at.y, -1));
    // Heading up, the cells to the right are open; heading down, the cell ahead on the right is a wall.
    EXPECT_TRUE(group.CheckRightSpaceAvailable(at.y, 1));
    EXPECT_FALSE(group.CheckRightSpaceAvailable(at.y, -1));
}

} // namespace
} // namespace kestrune
