/*
 * Checks the quads that a StaticBatch and a TileMap hand to a canvas, read back through QuadsOf in
 * whole pixels from the origin.
 */
#include "engine/drawing/DrawnQuads.h"
#include "engine/drawing/TileMap.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

TEST(StaticBatch, DrawsInListOrderWhateverReachesIntoTheView) {
    TestEngine engine;
    StaticBatch& batch =
        *engine.Make(R"({"position": [0.1, 0], "components": {"StaticBatch": {}}})").Get<StaticBatch>();
    const Picture* glow = Atlas::Require("light_glow");
    batch.Add(glow, {1.2f, 0.0f});
    batch.Add(glow, {1.3f, 0.0f});
    batch.Add(nullptr, {});
    batch.Add(Atlas::Require("white"), {0.0f, 0.2f}, 90.0f);

    const auto quads = QuadsOf(batch);
    // The view ends at 100 pixels. With the batch's own 10, the first glow is centred at 130 and
    // reaches back 32 to 98, while the second starts at 108 and is dropped. The null picture adds
    // nothing.
    ASSERT_EQ(quads.size(), 2U);
    EXPECT_EQ(quads[0].corners[0], (Vector2{98.0f, -32.0f}));
    // The small square is centred at 10, 20, and its quarter turn brings the first corner from the
    // lower left to the lower right.
    EXPECT_EQ(quads[1].corners[0], (Vector2{12.0f, 18.0f}));
}

TEST(TileMap, ShowsItsCellsAsOfTheLastRebuild) {
    TestEngine engine;
    TileMap& map =
        *engine.Make(R"({"components": {"TileMap": {"sheet": ["spark", "white"], "cellSize": [4, 4]}}})")
             .Get<TileMap>();
    map.SetCell(0, 0, 0);
    map.Rebuild();
    // Changes to cells stay out of the drawing until the next Rebuild.
    map.SetCell(0, 0, TileMap::Empty);
    map.SetCell(3, 2, 1);
    EXPECT_EQ(QuadsOf(map).at(0).firstTexel, Atlas::Require("spark")->texels.Min());

    map.Rebuild();
    const auto quads = QuadsOf(map);
    ASSERT_EQ(quads.size(), 1U);
    EXPECT_EQ(quads[0].firstTexel, Atlas::Require("white")->texels.Min());
    // Column 3 and row 2 of cells 4 pixels wide and high start at 12, 8.
    EXPECT_EQ(quads[0].corners[0], (Vector2{12.0f, 8.0f}));
    EXPECT_EQ(map.Cell(3, 2), 1);
    EXPECT_EQ(map.Cell(3, 1), TileMap::Empty);
    // The sheet has two pictures, so 1 is the highest index.
    EXPECT_THROW(map.SetCell(0, 0, 2), std::out_of_range);
    EXPECT_THROW(map.SetCell(-1, 0, 0), std::out_of_range);
}

} // namespace
} // namespace kestrune
