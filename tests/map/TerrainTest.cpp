/*
 * Builds small maps from rows of symbols and checks what the terrain code makes of them:
 * colliders, wall and lava shapes, shadows, gates, portals and the moving liquid. The fixture
 * holds one map at a time, and the tests read their results from the field or from a named part of
 * the map. The strings are written top row first while row 0 is the bottom one. Cells are 0.24
 * units or 24 pixels wide, and the expected positions and sizes follow from that.
 */
#include "core/data/DataManager.h"
#include "engine/drawing/TileMap.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/TestGame.h"
#include "map/Field.h"
#include "map/objects/Gate.h"
#include "map/terrain/Fluid.h"
#include "map/terrain/LavaBackground.h"
#include "map/terrain/RectangleCut.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

class Terrain : public testing::Test {
protected:
    Terrain() { DataManager::Init(); }

    // Replaces the map built before, and runs the new one's first frame.
    Field& Build(FieldData level) {
        // What an earlier call returned belongs to the old map and must not be used after this.
        if (_map) {
            _map->Destroy();
            _game.RunFrames();
        }
        _map = &_game.Make(R"({"extends": "Prefab/Terrain/Field"})");
        _map->Get<Field>()->Init(std::move(level));
        _game.RunFrames();
        return *_map->Get<Field>();
    }

    template <class T>
    T& Part(std::string_view path) {
        // Slashes lead to deeper objects, as in "Lava/Base". The path must name an object that has
        // a T, since the result of both lookups is used directly.
        return *_map->Find(path)->Get<T>();
    }

    // Declared before the map so that it outlives the reference below, as members are destroyed in
    // reverse order.
    TestGame _game;
    Ref<Object> _map;
};

// Picks each cell on its own, so a symbol repeated in the string comes up more often, and a string
// of one symbol fills the map with it.
FieldData::Rows RandomRows(int height, int width, std::string_view symbols) {
    FieldData::Rows rows(static_cast<size_t>(height));
    for (std::string& row : rows) {
        while (std::ssize(row) < width)
            row += Random::Pick(symbols);
    }
    return rows;
}

TEST(RectangleCut, TakesTheLargestFirstAndTheLowestOfEqualOnes) {
    const auto cut = [](const FieldData::Rows& rows) {
        const FieldData level{.Field = rows};
        Grid<bool> cells(level.Height(), level.Width());
        cells.ForEachCell([&](Cell cell) { cells[cell] = level.SymbolAt(cell) == '1'; });
        return CutIntoRectangles(cells);
    };
    using Cut = std::vector<CellRect>;
    // A cut reads as its lowest left cell, then height, then width.
    EXPECT_EQ(cut({"00", "00"}), Cut{});
    EXPECT_EQ(cut({"1111", "1111", "1111"}), (Cut{{{0, 0}, 3, 4}}));
    // The top row has four cells and the left column three, so the row goes first and leaves a
    // column of two.
    EXPECT_EQ(cut({"1111", "1000", "1000"}), (Cut{{{2, 0}, 1, 4}, {{0, 0}, 2, 1}}));
    // Bar and column have three cells each, and the bar is taken; the two cells left over follow
    // from the lower one up.
    EXPECT_EQ(cut({"010", "111", "010"}), (Cut{{{1, 0}, 1, 3}, {{0, 1}, 1, 1}, {{2, 1}, 1, 1}}));
    // The low bar runs on beneath the tall one.
    EXPECT_EQ(cut({"0100", "1111", "1111"}), (Cut{{{0, 0}, 2, 4}, {{2, 1}, 1, 1}}));
}

TEST_F(Terrain, MergedCollidersCoverExactlyTheWallsAndObstacles) {
    // Half a cell is 0.12, so the probes lie 0.005 inside two opposite corners: they miss a
    // collider that falls short of the cell's edge and find one that reaches over from a
    // neighbour.
    constexpr float NearEdge = 0.115f;
    // A fixed seed gives the same maps on every run, so the round named in a failure can be found
    // again.
    Random::Seed(7);
    for (int round = 0; round < 10; ++round) {
        const FieldData level{.Field = RandomRows(9, 13, "11111150002M")};
        const Field& field = Build(level);
        const Object* const ceiling = _map->Find("Ceiling");
        // With a ring of cells around the map, which no collider may reach into.
        ForEachCell(field.Height() + 2, field.Width() + 2, [&](Cell shifted) {
            // Shifts the loop to run from -1 up to the height and width; out there the tile is
            // null and no collider is expected.
            const Cell cell = shifted - Cell{1, 1};
            const Tile* const tile = field.GetTile(cell);
            std::vector<Collider*> expected;
            if (level.SymbolAt(cell) == '1' || level.SymbolAt(cell) == '5')
                expected.push_back(tile->WallCollider.Get());
            EXPECT_EQ(tile && tile->WallCollider, !expected.empty());
            for (const float offset : {-NearEdge, NearEdge}) {
                std::vector<Collider*> found = Physics::OverlapPoint(
                    Field::GetTilePosition(cell.row, cell.col) + Vector2{offset, offset});
                std::erase_if(found, [&](Collider* collider) { return &collider->Owner() != ceiling; });
                // A wall or obstacle must yield just the one collider that its tile names, so
                // rectangles that overlap fail as well as gaps do.
                EXPECT_EQ(found, expected) << "round " << round << " at " << cell.row << "," << cell.col;
            }
        });
    }
}

TEST_F(Terrain, WallsJoinUpWithWallsEntrancesAndTheOutside) {
    const struct {
        FieldData::Rows rows;
        WallState shape;
        // Adds 1 for left-below, 2 for right-below, 4 for right-above and 8 for left-above where
        // both sides join up but the cell between them does not. The last case is open left-below
        // and right-above: 1 + 4 = 5.
        int corners;
        // A number for each set of joined sides, not a sum: above alone is 1 and right alone 2,
        // but both together are 10.
        int simple;
    } cases[]{
        {{"050", "212", "000"}, {0, 0.0f}, 0, 0},   {{"000", "011", "000"}, {1, 90.0f}, 0, 2},
        {{"0A0", "M10", "000"}, {1, 180.0f}, 0, 1}, {{"000", "110", "010"}, {2, 0.0f}, 1, 5},
        {{"000", "011", "010"}, {2, 90.0f}, 2, 6},  {{"010", "011", "000"}, {2, 180.0f}, 4, 10},
        {{"010", "110", "000"}, {2, 270.0f}, 8, 9}, {{"110", "111", "011"}, {5, 0.0f}, 5, 15},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.rows));
        const Field& field = Build({.Field = each.rows});
        EXPECT_EQ(field.GetWallState(1, 1), each.shape);
        EXPECT_EQ(field.GetWallCornerState(1, 1), each.corners);
        EXPECT_EQ(field.GetWallSimpleState(1, 1), each.simple);
    }

    const Field& alone = Build({.Field = {"1"}});
    // All the cells around this wall lie outside the map and count as wall, diagonals included, so
    // every side joins and no corner is open.
    EXPECT_EQ(alone.GetWallState(0, 0).state, 5);
    EXPECT_EQ(alone.GetWallCornerState(0, 0), 0);
}

TEST_F(Terrain, LavaGetsBanksAndInnerCornersWhereItEnds) {
    const struct {
        FieldData::Rows rows;
        // Sums the sides where the lava goes on: above 1, left 2, below 4, right 8. Lava that
        // touches only diagonally adds nothing.
        int sides;
        // Sums 1 for above-left, 2 for left-below, 4 for below-right and 8 for right-above, where
        // both sides are lava but the cell between them is not. The walls' corners are numbered in
        // another order.
        int corners;
    } cases[]{
        {{"202", "020", "202"}, 0, 0},  {{"020", "220", "000"}, 3, 1}, {{"000", "220", "020"}, 6, 2},
        {{"000", "022", "020"}, 12, 4}, {{"020", "022", "000"}, 9, 8}, {{"222", "222", "222"}, 15, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.rows));
        const Field& field = Build({.Field = each.rows});
        EXPECT_EQ(field.GetLavaState(1, 1), each.sides);
        EXPECT_EQ(field.GetLavaCornerState(1, 1), each.corners);
    }
}

TEST_F(Terrain, BatchesHoldTheCellsAndAFiveTileBorder) {
    const struct {
        FieldData level;
        size_t onFloor;
        // A map of h by w cells has (h + 10) x (w + 10) - h x w border tiles: 11 x 11 - 1 = 120
        // for one cell, 13 x 13 - 9 = 160 for three by three. The latter adds 4 border corners, 4
        // walls and 2 corners on each of three sides.
        size_t onCeiling;
    } cases[]{
        // Four banks, and the border's four corners.
        {{.Field = {"2"}}, 4, 120 + 4},
        // Eight banks and an inner corner beside one floor.
        {{.Field = {"20", "22"}}, 10, 140 + 4},
        // Where a wall meets the border, that gets two corners, except at the bottom.
        {{.Field = {"010", "101", "010"}}, 5, 160 + 4 + 4 + 6},
        // A pit is one picture without banks.
        {{.Field = {"00", "00"}, .SacrificialPitDatas = {{.Right = 1, .Top = 1}}}, 1, 140 + 4},
        // Each has floor beneath it; a portal draws itself.
        {{.Field = {"5M63"}}, 4, 150 + 4 + 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.level.Field));
        Build(each.level);
        EXPECT_EQ(Part<StaticBatch>("Floor").Count(), each.onFloor);
        EXPECT_EQ(Part<StaticBatch>("Ceiling").Count(), each.onCeiling);
    }
}

TEST_F(Terrain, ShadowsFallDownAndToTheRight) {
    constexpr int None = TileMap::Empty;
    // The middle cell's shadow in a tileset with shallow liquid, and in one where it lies deep.
    const struct {
        // Walls above, to the left and above-left cast the shadow. The first case shows that walls
        // on the other sides cast none here, and neither do the 5 and M.
        FieldData::Rows rows;
        int shallow;
        int deep;
    } cases[]{
        {{"551", "M01", "111"}, None, None}, {{"000", "100", "000"}, 0, 0},   {{"010", "000", "000"}, 2, 2},
        {{"010", "100", "000"}, 5, 5},       {{"100", "000", "000"}, 1, 1},   {{"100", "100", "000"}, 6, 6},
        {{"110", "000", "000"}, 3, 3},       {{"110", "100", "000"}, 5, 5},   {{"000", "010", "000"}, 4, 4},
        {{"000", "020", "000"}, None, None}, {{"000", "120", "000"}, 35, 52}, {{"000", "120", "020"}, 34, 40},
        {{"010", "020", "000"}, 23, 49},     {{"010", "022", "000"}, 17, 54}, {{"010", "120", "000"}, 25, 55},
        {{"110", "122", "000"}, 22, 53},     {{"010", "120", "020"}, 31, 38}, {{"110", "122", "020"}, 28, 45},
        {{"100", "020", "000"}, 26, 50},     {{"120", "020", "000"}, 21, 48}, {{"100", "220", "000"}, 29, 56},
        {{"120", "220", "000"}, 36, None},   {{"100", "120", "000"}, 33, 51}, {{"120", "120", "000"}, 20, 42},
        {{"100", "120", "020"}, 32, 41},     {{"120", "120", "020"}, 24, 43}, {{"110", "020", "000"}, 27, 46},
        {{"110", "022", "000"}, 18, 37},     {{"110", "220", "000"}, 19, 44}, {{"110", "222", "000"}, 30, 39},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.rows));
        Build({.Field = each.rows, .Tileset = "stone"});
        EXPECT_EQ(Part<TileMap>("Shadows").Cell(1, 1), each.shallow);
        Build({.Field = each.rows, .Tileset = "prison"});
        EXPECT_EQ(Part<TileMap>("Shadows").Cell(1, 1), each.deep);
        // TileMap::Cell takes the column first, so this is column 1 of row 2. It stays empty even
        // with a wall to its left.
        EXPECT_EQ(Part<TileMap>("Shadows").Cell(1, 2), None) << "the top row";
    }
}

TEST_F(Terrain, OneEndOfALineOfEntrancesCarriesItsGate) {
    const Field& field = Build({.Field = {"1AAA11", "B00001", "B0000C", "111111"}});
    // The first number is the line's length, the second its side: 0 top, 1 left, 3 right. The gate
    // sits at the left end of the top line and the lower end of the left one, so six entrance
    // cells make three gates.
    EXPECT_EQ(field.IsGateTile(3, 1), (Field::Piece{3, 0}));
    EXPECT_EQ(field.IsGateTile(1, 0), (Field::Piece{2, 1}));
    EXPECT_EQ(field.IsGateTile(1, 5), (Field::Piece{1, 3}));
    EXPECT_EQ(World::FindAll<Gate>().size(), 3U);
}

TEST_F(Terrain, AnExitShowsItsWholePortalFromTheMiddle) {
    const struct {
        FieldData::Rows rows;
        std::string_view picture;
        // Alone, the exit stays at 1.5 x 0.24 = 0.36; with 3s above and to the right it moves half
        // a cell each way, to 0.48.
        Vector2 center;
    } cases[]{
        {{"000", "070", "000"}, "portal_1_base", {0.36f, 0.36f}},
        {{"033", "073", "000"}, "portal_2_base", {0.48f, 0.48f}},
        {{"330", "370", "000"}, "portal_2_base", {0.24f, 0.48f}},
        {{"000", "073", "033"}, "portal_2_base", {0.48f, 0.24f}},
        {{"000", "370", "330"}, "portal_2_base", {0.24f, 0.24f}},
        {{"333", "373", "333"}, "portal_3_base", {0.36f, 0.36f}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.rows));
        const Field& field = Build({.Field = each.rows});
        const Tile& exit = *field.GetTile(1, 1);
        EXPECT_EQ(exit._sprite->GetPicture()->name, each.picture);
        EXPECT_LT((exit.Position() - each.center).Length(), 1e-4f);
        ForEachCell(3, 3, [&](Cell cell) {
            const Tile& tile = *field.GetTile(cell);
            EXPECT_EQ(tile._sprite && tile._sprite->IsLive(), &tile == &exit);
        });
    }
}

TEST_F(Terrain, TheLiquidCoversTheMapAndFlowsOnScaledTime) {
    const Field& field = Build({.Field = RandomRows(11, 20, "2")});
    Part<LavaBackground>("Lava").ShowUnder(field);
    TiledSprite& base = Part<TiledSprite>("Lava/Base");
    // 20 columns and 11 rows of 24 pixels, centred at half of 4.8 by 2.64 units.
    EXPECT_EQ(base.Size(), (Vector2{480.0f, 264.0f}));
    EXPECT_LT((_map->Find("Lava")->LocalPosition() - Vector2{2.4f, 1.32f}).Length(), 1e-4f);

    _game.RunFor(3.0f);
    // Time stands still for the last second, so the flow must remain what the first three seconds
    // made it.
    Time::SetScale(0.0f);
    _game.RunFor(1.0f);
    EXPECT_NEAR(base.GetMaterial().flow.x, 0.5f, 0.03f);
    EXPECT_NEAR(Part<TiledSprite>("Lava/Overlay").GetMaterial().flow.y, 0.3f, 0.03f);
}

TEST_F(Terrain, ALavaPoolIsCutOffAtTheTopAndRightOfItsGroupButReachesBelowAndLeft) {
    Field& field = Build({.Field = {"11111", "10220", "10220", "10000", "11111"}});
    field.UpdateLava();
    _game.RunFrames();
    const std::vector<Fluid*> pools = World::FindAll<Fluid>();
    ASSERT_EQ(pools.size(), 1U);
    const TiledSprite& sprite = *pools[0]->Owner().GetInChildren<TiledSprite>();
    // Two tiles of lava and one more on each side make 4 x 24 = 96 pixels. Centred at 0.72, the
    // sprite reaches from 0.24 to 1.20, and the mask ends it at 0.96.
    EXPECT_EQ(sprite.Size(), (Vector2{96.0f, 96.0f}));
    const Object& distortion = sprite.Owner();

    // The group covers columns and rows 2 and 3; one tile more shows below and to the left.
    const std::optional<Rect> shown = Mask::AreaFor(distortion);
    ASSERT_TRUE(shown);
    EXPECT_NEAR(shown->x, 0.24f, 1e-4f);
    EXPECT_NEAR(shown->y, 0.24f, 1e-4f);
    EXPECT_NEAR(shown->x + shown->width, 0.96f, 1e-4f);
    EXPECT_NEAR(shown->y + shown->height, 0.96f, 1e-4f);
    EXPECT_LT((distortion.WorldPosition() - Vector2{0.72f, 0.72f}).Length(), 1e-4f);
}

} // namespace
} // namespace kestrune
