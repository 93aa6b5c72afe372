/*
 * Builds maps from short grids, seeded random ones and the title's level, and checks where the
 * field's flow leads and which cells may be closed. Flow asks Field::Instance for steps and
 * targets and walks them to their end, while the fixture's Search floods the same tiles from the
 * exits to give an independent answer. Build replaces the field and clears the shared RouteInfo,
 * so one test can go through many maps. SetBlocked closes a cell and has the flow computed again.
 * Wisps are sent along the finished flow and judged by their paths, and some also by their
 * movement and lifetime.
 */
#include "core/data/DataManager.h"
#include "core/utility/Utility.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "game/TestGame.h"
#include "map/Field.h"
#include "map/paths/FlowFieldSmoother.h"
#include "map/paths/PathWisp.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Cells are compared as text such as "5,3", so that a failed expectation shows them readably.
std::string Name(Cell cell) {
    return std::to_string(cell.row) + "," + std::to_string(cell.col);
}

// Rows are listed from the top, so the last string is row 0. A region makes id 1 a checkpoint
// between "A" and "7"; stage 0 then leads to the checkpoint and stage 1 to the exit.
FieldData Level(FieldData::Rows rows, FieldData::Rows region = {}) {
    FieldData level;
    level.Field = std::move(rows);
    level.Routes = {{"A", "7"}};
    if (!region.empty()) {
        level.Routes = {{"A", "1", "7"}};
        level.Checkpoints[1] = std::move(region);
    }
    return level;
}

// Floor strewn with walls, lava and rails, with two routes that need not be open.
FieldData GeneratedLevel(int seed) {
    RandomGenerator random(static_cast<uint64_t>(seed));
    const int height = random.Range(5, 14);
    // The upper bound is left out, so the width is 6 to 17. Six is the least that keeps the
    // special columns apart: 0, 1 and 2 for the entrances, 3 and 5 for the exits. At 5 the "8"
    // would share column 2 with an "A".
    const int width = random.Range(6, 18);
    // The seed sets how dense the walls are: seed 7 adds none, seed 6 adds 6 to the 15 other
    // symbols, or 6 in 21.
    const std::string symbols = "000000000000626" + std::string(static_cast<size_t>(seed % 7), '1');
    FieldData level;
    level.Field.resize(static_cast<size_t>(height));
    for (std::string& row : level.Field) {
        for (int col = 0; col < width; ++col)
            row += symbols[static_cast<size_t>(random.Range(0, static_cast<int>(symbols.size())))];
    }
    // A column each, and none between the exits, which must not touch.
    for (const auto& [symbol, col] :
         {std::pair{'A', 0}, {'B', 1}, {'A', 2}, {'8', width - 3}, {'7', width - 1}})
        level.Field[static_cast<size_t>(random.Range(0, height))][static_cast<size_t>(col)] = symbol;
    level.Routes = {{"A", "7"}, {"B", "8"}};
    return level;
}

// One route's flow in one stage and plane, by cell.
struct Flow {
    int route = 0;
    int stage = 0;
    bool isFlying = false;

    // Columns run along x and rows along y, hence the swap. Rounding turns a direction into a
    // whole step, so a diagonal of about 0.71 each way becomes {1, 1}. No flow gives {0, 0}.
    Cell Step(Cell cell) const {
        const Vector2 at = Field::GetTilePosition(cell.row, cell.col);
        const Vector2 step = Field::Instance->GetFlowDirection(route, stage, isFlying, at.x, at.y);
        return {static_cast<int>(std::lround(step.y)), static_cast<int>(std::lround(step.x))};
    }

    // The smoothed flow may aim several cells ahead, so the result need not be a neighbour.
    Cell Target(Cell cell) const {
        const Vector2 at = Field::GetTilePosition(cell.row, cell.col);
        const Vector2 target = Field::Instance->GetTargetPoint(route, stage, isFlying, at.x, at.y);
        return Field::CellAt(target.x, target.y);
    }

    // Where following it ends, or a cell outside the map if it goes in circles or over closed ground.
    Cell End(Cell cell, bool isSmoothed) const {
        const Field& field = *Field::Instance;
        // A walk that repeats no cell visits each at most once, so one that has not ended after
        // width times height cells is going in circles.
        for (int left = field.Width() * field.Height(); left > 0; --left) {
            if (!field.GetTile(cell) || !field.GetTile(cell)->IsPassable(isFlying))
                break;
            // Standing still is the only good ending. The tile was checked just before, so a walk
            // into a wall is not taken for an arrival.
            if (Step(cell) == Cell{})
                return cell;
            // A smoothed move jumps straight to its target; only the cells it lands on are
            // checked, not those between.
            cell = isSmoothed ? Target(cell) : cell + Step(cell);
        }
        return Field::NoBlockedCell;
    }
};

class FlowField : public testing::Test {
protected:
    FlowField() { DataManager::Init(); }

    void Build(FieldData level) {
        // The old field is destroyed and given frames to go before the next one is made, since
        // Flow reaches whichever field Field::Instance names.
        if (field)
            field->Owner().Destroy();
        game.RunFrames();
        RouteInfo::Clear();
        field = Template::Load("Prefab/Terrain/Field").Instantiate().Get<Field>();
        field->Init(std::move(level));
        game.RunFrames();
    }

    // What a barricade does to the routes.
    void SetBlocked(Cell cell, bool isBlocked = true) {
        // Only the tile's flag is set and no barricade is built, so the flow has to be updated by
        // hand.
        field->GetTile(cell)->_isPassable = !isBlocked;
        field->UpdateFlowField(true, true);
    }

    // The cells from which the route's exits can be reached, by a plain search.
    Grid<bool> Search(const RouteInfo& route, bool isFlying, Cell blocked = Field::NoBlockedCell) const {
        // Floods outwards from the exits over side steps. The exits go in unconditionally, so
        // `blocked` has no effect on an exit, and the default cell matches none on the map.
        Grid<bool> isReached(field->Height(), field->Width());
        std::vector<Cell> open;
        for (const Ref<Tile>& exit : route.FinishPoints)
            open.push_back(exit->GetCell());
        while (!open.empty()) {
            const Cell cell = open.back();
            open.pop_back();
            // Several neighbours may have pushed the same cell before it is taken out. Marking it
            // here handles it once and ends the search.
            if (std::exchange(isReached[cell], true))
                continue;
            for (const Cell step : SideSteps) {
                const Tile* const next = field->GetTile(cell + step);
                if (next && next->IsPassable(isFlying) && cell + step != blocked)
                    open.push_back(cell + step);
            }
        }
        return isReached;
    }

    // Every entrance of every route must still reach an exit on the ground. If one is cut off
    // already, the answer is false for each cell, even one off the map.
    bool StaysOpenWithout(Cell blocked) const {
        return std::ranges::all_of(field->RouteInfos(), [&](const auto& entry) {
            const Grid<bool> isReached = Search(entry.second, false, blocked);
            return std::ranges::all_of(entry.second.StartingPoints, [&](const Ref<Tile>& entrance) {
                return isReached[entrance->GetCell()];
            });
        });
    }

    void ExpectFlowEndsAtTheExit(const RouteInfo& route, bool isFlying) const {
        const Flow flow{.route = route.Index, .isFlying = isFlying};
        const Grid<bool> isReached = Search(route, isFlying);
        // Looking at one exit cell is enough, since the generated maps give each route exactly
        // one.
        const std::string exit = Name(route.FinishPoints.front()->GetCell());
        isReached.ForEachCell([&](Cell cell) {
            if (!isReached[cell]) {
                // Cut-off cells must stand still rather than point towards a wall or a closed
                // pocket.
                EXPECT_EQ(Name(flow.Step(cell)), "0,0") << "from " << Name(cell);
                return;
            }
            EXPECT_EQ(Name(flow.End(cell, false)), exit) << "raw, from " << Name(cell);
            EXPECT_EQ(Name(flow.End(cell, true)), exit) << "smoothed, from " << Name(cell);
        });
    }

    // Handed back as a Ref, which turns false once the wisp is gone; the tests use this to see it
    // fade.
    static Ref<PathWisp> SendWisp(Cell start, int route = 0, PathWispType type = PathWispType::Normal) {
        auto* const wisp = Utility::Instantiate<PathWisp>(PrefabManager::GetPathWispPrefab(type), nullptr);
        wisp->Init(start.row, start.col, route, type, false);
        return wisp;
    }

    static std::vector<std::string> PathOf(const Ref<PathWisp>& wisp) {
        std::vector<std::string> cells;
        for (const Ref<Tile>& tile : wisp->Path())
            cells.push_back(Name(tile->GetCell()));
        return cells;
    }

    TestGame game;
    Ref<Field> field;
};

// Seeds 1 to 60 go through each of the seven wall densities at least eight times.
constexpr int GeneratedMapCount = 60;

TEST_F(FlowField, LeadsFromEveryReachedCellToTheExit) {
    for (int seed = 1; seed <= GeneratedMapCount && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Build(GeneratedLevel(seed));
        for (const auto& [index, route] : field->RouteInfos()) {
            ExpectFlowEndsAtTheExit(route, false);
            ExpectFlowEndsAtTheExit(route, true);
        }
    }
}

TEST_F(FlowField, BlockingTestAgreesWithAPlainSearch) {
    for (int seed = 1; seed <= GeneratedMapCount && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Build(GeneratedLevel(seed));
        // The second round would be given the answers of the first if the barricades left them standing.
        for (int round = 0; round < 2; ++round) {
            ForEachCell(field->Height(), field->Width(), [&](Cell cell) {
                EXPECT_EQ(field->IsBlockable(cell.row, cell.col), StaysOpenWithout(cell)) << Name(cell);
            });
            // A cell off the map cuts nothing off.
            for (const Cell outside : {Cell{-1, 0}, Cell{0, field->Width()}})
                EXPECT_EQ(field->IsBlockable(outside.row, outside.col), StaysOpenWithout(outside))
                    << Name(outside);
            // Closes the floor of column 3 as far as the routes allow. Each cell is asked about
            // with the earlier ones already closed, so an open map stays open and the second round
            // meets a different one.
            for (int row = 0; row < field->Height(); ++row) {
                if (field->GetTile(row, 3)->Type() == TileType::Floor && field->IsBlockable(row, 3))
                    SetBlocked({row, 3});
            }
        }
    }
}

TEST_F(FlowField, RailsAndCellsOutsideTheRegionCostMore) {
    Build(Level({"A60607"}, {"!11001"}));
    const auto costs = [this](const CheckPointInfo* region) {
        const auto& nodes = field->MakeIntegrationField(field->GetRouteInfo(0).FinishPoints, false,
                                                        Field::NoBlockedCell, region, false);
        std::vector<int> values;
        nodes.ForEachCell([&](Cell cell) { values.push_back(nodes[cell].Value); });
        return values;
    };
    // A cell's value is that of the next cell plus its own cost, here from the exit leftwards:
    // floor adds 1 and a rail 3, giving 0, 1, 4, 5, 8, 9.
    EXPECT_THAT(costs(nullptr), ElementsAre(9, 8, 5, 4, 1, 0));
    // A "1" in the region's grid lies outside it and adds 50. Column 2 is 4 + 1 + 50 = 55 and
    // column 1 is 55 + 3 + 50 = 108; the "!" in column 0 belongs to the region and adds just 1.
    EXPECT_THAT(costs(&field->GetCheckpointInfo(1)), ElementsAre(109, 108, 55, 4, 1, 0));
}

TEST_F(FlowField, ChoosesAmongEquallyGoodSteps) {
    // In the first four cases two ways are equally long, so the result shows the tie-break alone.
    // In the last, walls stand on both sides of the corner, yet the flow goes diagonally into the
    // exit instead of the long way round.
    const struct {
        const char* rule;
        FieldData::Rows rows;
        Cell cell;
        Cell step;
    } cases[]{
        {"sideways in the open", {"0007", "0000", "A000"}, {0, 0}, Cell::Right},
        {"away from walls", {"0007", "0000", "0000", "A010"}, {0, 0}, Cell::Above},
        {"down an upright passage", {"070", "000", "000", "1A1", "000", "000", "070"}, {3, 1}, Cell::Below},
        {"left in a level passage", {"0001000", "700A007", "0001000"}, {1, 3}, Cell::Left},
        {"into an exit across a corner", {"170", "A10", "000"}, {1, 0}, {1, 1}},
    };
    for (const auto& [rule, rows, cell, step] : cases) {
        Build(Level(rows));
        EXPECT_EQ(Name(Flow{}.Step(cell)), Name(step)) << rule;
    }
}

TEST(FlowFieldSmoother, ALineIsBlockedByTheCellsBesideItsDiagonalSteps) {
    Grid<Vector2> flow(5, 5, {1.0f, 0.0f});
    // The closed cell is row 2, column 1, whereas the line's arguments give the column first: (0,
    // 2) to (3, 2) runs along row 2 and goes through it. From (0, 0) to (1, 1), the next diagonal
    // step would pass beside it.
    flow[{2, 1}] = {};
    const FlowFieldSmoother smoother(flow);
    EXPECT_FALSE(smoother.RaycastBresenhamLine(0, 2, 3, 2)) << "through";
    EXPECT_FALSE(smoother.RaycastBresenhamLine(3, 3, 0, 0)) << "past the corner";
    EXPECT_FALSE(smoother.RaycastBresenhamLine(0, 0, 1, 1)) << "the step beyond the end counts too";
    EXPECT_TRUE(smoother.RaycastBresenhamLine(0, 1, 4, 1)) << "alongside";
    EXPECT_TRUE(smoother.RaycastBresenhamLine(1, 4, 1, 2)) << "the target itself needs no flow";
}

// The region is the upper way round, and does not hold the entrance.
FieldData Detour() {
    // clang-format off
    return Level({"0000001",
                  "0111101",
                  "0111101",
                  "A000000",
                  "1111110",
                  "1111117"},
                 {"000!001",
                  "0111111",
                  "0111111",
                  "1111111",
                  "1111111",
                  "1111111"});
    // clang-format on
}

TEST_F(FlowField, ACheckpointGivesWayToBarricadesAndComesBack) {
    Build(Detour());
    const Cell entrance{2, 0};
    // The way along row 2 is shorter, but stage 0 leads up through the region to its "!" at row 5,
    // column 3; stage 1 then goes on to the exit.
    EXPECT_EQ(Name(Flow{}.End(entrance, true)), "5,3");
    EXPECT_EQ(Name(Flow{.stage = 1}.End({5, 3}, true)), "0,6");
    EXPECT_THAT(PathOf(SendWisp(entrance)), testing::AllOf(Contains("5,3"), Contains("0,6")));

    // This closes the upper way just short of the "!". The checkpoint moves to the last region
    // cell still open on the way from the entrance, and returns when the barricade goes.
    SetBlocked({5, 2});
    EXPECT_EQ(Name(Flow{}.End(entrance, true)), "5,1");
    SetBlocked({5, 2}, false);
    EXPECT_EQ(Name(Flow{}.End(entrance, true)), "5,3");
}

TEST_F(FlowField, ARouteCutOffFromItsRegionHeadsForItsExit) {
    Build(Detour());
    const Cell entrance{2, 0};
    ASSERT_TRUE(field->IsBlockable(3, 0));
    // The only region cell beside the entrance is closed. The region's far end can still be
    // reached through column 5, but the checkpoint is given up, and both stages lead to the exit,
    // on the ground and in the air.
    SetBlocked({3, 0});

    EXPECT_EQ(field->GetCheckpointInfo(1).CurrentCheckPoint(), nullptr);
    for (const Flow flow : {Flow{0, 0, false}, {0, 1, false}, {0, 0, true}, {0, 1, true}})
        EXPECT_EQ(Name(flow.End(entrance, true)), "0,6");
    EXPECT_EQ(PathOf(SendWisp(entrance)).back(), "0,6");
}

TEST_F(FlowField, AWispWithNowhereToGoStaysOnItsTileAndFades) {
    Build(Level({"01A007", "111111"}));
    // Cut off, a wall, the exit.
    for (const Cell cell : {Cell{1, 0}, {1, 1}, {1, 5}}) {
        const Ref<PathWisp> wisp = SendWisp(cell);
        // Without a step to take, the path is the start tile listed twice. The wisp is still there
        // after 0.2 seconds and gone by 0.4.
        EXPECT_THAT(PathOf(wisp), ElementsAre(Name(cell), Name(cell)));
        game.RunFor(0.2f);
        ASSERT_TRUE(wisp);
        EXPECT_EQ(wisp->Position(), field->GetTile(cell)->Position());
        game.RunFor(0.2f);
        EXPECT_FALSE(wisp);
    }
}

TEST_F(FlowField, AWispFliesACorridorInOneLegWhileTheGameIsPaused) {
    Build(Level({"A0000000007"}));
    Time::SetScale(0.0f);
    const Ref<PathWisp> wisp = SendWisp({0, 0}, 0, PathWispType::Highlight);
    // Smoothing leaves out the nine tiles between, so a straight corridor is a single leg.
    EXPECT_THAT(PathOf(wisp), ElementsAre("0,0", "0,10"));
    game.RunFor(0.2f);
    // The scale of 0 must not hold the wisp: after 0.2 seconds it is expected near 0.12 + 1.2 =
    // 1.32.
    EXPECT_NEAR(wisp->X(), 0.12f + 6.0f * 0.2f, 0.15f);
    game.RunFor(0.6f);
    EXPECT_FALSE(wisp);
}

// The title's demonstration builds on these cells.
TEST_F(FlowField, TheTitleLevelHasRoomForItsDemonstration) {
    constexpr Cell Walls[]{{5, 7},   {5, 8},   {5, 18}, {6, 5},  {6, 12},  {6, 16}, {7, 6},
                           {8, 5},   {8, 7},   {8, 14}, {8, 16}, {8, 17},  {10, 1}, {11, 2},
                           {11, 15}, {11, 17}, {12, 2}, {13, 4}, {15, 14}, {15, 15}};
    constexpr Cell Floors[]{{5, 1},  {5, 4},  {5, 16},  {6, 1},   {6, 4},   {6, 6},  {6, 7},
                            {6, 15}, {7, 1},  {7, 4},   {7, 9},   {7, 15},  {8, 1},  {8, 4},
                            {8, 9},  {8, 15}, {9, 1},   {9, 12},  {10, 5},  {10, 6}, {10, 14},
                            {11, 5}, {11, 6}, {11, 14}, {11, 16}, {12, 5},  {12, 6}, {12, 18},
                            {13, 5}, {14, 7}, {14, 8},  {14, 9},  {14, 10}, {14, 14}};
    constexpr Cell Barricades[]{{5, 4},   {6, 4},   {7, 4},  {8, 4}, {8, 15},
                                {11, 14}, {12, 18}, {13, 5}, {14, 7}};
    Build(FieldData::Load("level_logostage"));
    for (const Cell cell : Walls)
        EXPECT_TRUE(field->CheckTileType(cell.row, cell.col, TileType::Wall)) << Name(cell);
    for (const Cell cell : Floors)
        EXPECT_TRUE(field->CheckTileType(cell.row, cell.col, TileType::Floor)) << Name(cell);
    // Each barricade is tested with the earlier ones standing, so all nine have to fit together
    // and not just one by one.
    for (const Cell cell : Barricades) {
        EXPECT_TRUE(field->IsBlockable(cell.row, cell.col)) << Name(cell);
        SetBlocked(cell);
    }

    ASSERT_EQ(field->RouteInfos().size(), 4U);
    for (const auto& [index, route] : field->RouteInfos()) {
        for (const Ref<Tile>& entrance : route.StartingPoints) {
            // Sent with all barricades in place, from each entrance; the wisp has to end at an
            // exit of its own route.
            const Ref<PathWisp> wisp = SendWisp(entrance->GetCell(), index);
            EXPECT_THAT(route.FinishPoints, Contains(wisp->Path().back())) << "route " << index;
        }
    }
}

} // namespace
} // namespace kestrune
