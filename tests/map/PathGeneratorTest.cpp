/*
 * Builds a small field from text rows, hands its tiles to the path generator and compares the cost
 * of the path between pairs of cells with a table, where a pair without a path counts as -1.
 */
#include "map/paths/PathGenerator.h"

#include "core/data/DataManager.h"
#include "game/TestGame.h"
#include "map/Field.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(PathGenerator, FindsAWayRoundWallsWithinOneScreen) {
    TestGame game;
    DataManager::Init();
    FieldData level;
    level.Routes = {{"A", "7"}};
    level.Field = {"000000111000000000000A", //
                   "0000101010000000000000", //
                   "0000101110000000000007"};
    Field& field = *game.Make(R"({"extends": "Prefab/Terrain/Field"})").Get<Field>();
    field.Init(level);
    std::vector<Tiles> rows;
    for (int row = 0; row < field.Height(); ++row) {
        rows.emplace_back();
        for (int col = 0; col < field.Width(); ++col)
            rows.back().emplace_back(field.GetTile(row, col));
    }
    PathGenerator::StartGame(rows);

    constexpr int NoPath = -1;
    const struct {
        const char* what;
        Cell from;
        Cell to;
        // A straight step costs 10 and a diagonal one 14, so (0,0) to (2,2) is 2 x 14 = 28. Row 0
        // is the last string, so the way round the wall goes over (1,3), (2,4) and (1,5): 10 + 14
        // + 14 + 10 = 48.
        int cost;
    } cases[] = {{"diagonal", {0, 0}, {2, 2}, 28},
                 {"round a wall", {0, 3}, {0, 5}, 48},
                 {"to itself", {0, 0}, {0, 0}, NoPath},
                 {"from a wall", {0, 4}, {0, 3}, NoPath},
                 {"into a closed room", {0, 0}, {1, 7}, NoPath},
                 {"to the screen's edge", {0, 17}, {0, 19}, 20},
                 {"past it", {0, 17}, {0, 20}, NoPath}};
    for (const auto& [what, from, to, cost] : cases) {
        const PathGenerator::Path end = PathGenerator::FindPath(from.row, from.col, to.row, to.col);
        EXPECT_EQ(end ? end->gCost : NoPath, cost) << what;
    }
}

} // namespace
} // namespace kestrune
