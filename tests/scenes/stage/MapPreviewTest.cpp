#include "scenes/stage/MapPreview.h"

#include "core/data/DataManager.h"
#include "engine/drawing/Texture.h"
#include "game/TestGame.h"
#include "map/level/FieldData.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

constexpr int Cell = MapPreview::TexelsPerCell;

float Brightness(const Pixel& pixel) {
    return 0.3f * static_cast<float>(pixel.r) + 0.59f * static_cast<float>(pixel.g) +
           0.11f * static_cast<float>(pixel.b);
}

// The mean brightness of a cell; the first row is the top one, and the frame adds a cell on every side.
float CellBrightness(const Texture& texture, int column, int row) {
    const int cellsHigh = texture.Height() / Cell;
    float sum = 0.0f;
    for (int j = 0; j < Cell; ++j) {
        for (int i = 0; i < Cell; ++i)
            sum += Brightness(texture.Pixels().At((column + 1) * Cell + i, (cellsHigh - 2 - row) * Cell + j));
    }
    return sum / static_cast<float>(Cell * Cell);
}

TEST(MapPreviewPicture, DrawsTheLevelTopRowUpInAFrameWithLitPathsBetweenDarkWalls) {
    TestGame game;
    DataManager::Init();
    Object& object = game.Make(R"({"components": {"Sprite": {}, "MapPreview": {"_renderer": "."}}})");
    MapPreview& preview = *object.Get<MapPreview>();

    FieldData field;
    field.Tileset = "stone";
    // Rock along the top, a path below it, and a last row that stops short.
    field.Field = {"11111", "11111", "A0003", "1"};
    preview.DrawPreview(field);
    ASSERT_NE(preview.PreviewTexture(), nullptr);
    const Texture& texture = *preview.PreviewTexture();
    EXPECT_EQ(preview.Width(), 5);
    EXPECT_EQ(preview.Height(), 4);
    EXPECT_EQ(texture.Width(), 7 * Cell);
    EXPECT_EQ(texture.Height(), 6 * Cell);

    // The frame, and the cells a short row lacks, stay black.
    const Pixel black{0, 0, 0, 255};
    EXPECT_EQ(texture.Pixels().At(0, 0), black);
    EXPECT_EQ(texture.Pixels().At(texture.Width() - 1, texture.Height() - 1), black);
    EXPECT_EQ(CellBrightness(texture, 3, 3), 0.0f);
    EXPECT_GT(CellBrightness(texture, 0, 3), 0.0f);

    // The path reads well brighter than the rock, and the rock lies above it: the picture is not upside down.
    EXPECT_GT(CellBrightness(texture, 2, 2), CellBrightness(texture, 2, 0) * 1.4f);
}

TEST(MapPreviewPicture, FillsTheSacrificialPitsWithTheLiquidOverWallAndFloor) {
    TestGame game;
    DataManager::Init();
    Object& object = game.Make(R"({"components": {"Sprite": {}, "MapPreview": {"_renderer": "."}}})");
    MapPreview& preview = *object.Get<MapPreview>();
    // Stages whose pits lie on rock and on the floor, of a glowing and of a dull liquid.
    for (const std::string_view tileset : {"ash", "prison", "mines"}) {
        FieldData liquid;
        liquid.Tileset = tileset;
        liquid.Field = {"A0001", "12222", "12222", "11111"};
        preview.DrawPreview(liquid);
        const std::vector<Pixel> expected = preview.PreviewTexture()->Pixels().pixels;

        FieldData pits = liquid;
        pits.Field = {"A0001", "11100", "10011", "11111"};
        // Two pits side by side over the two middle rows, counted from the bottom.
        pits.SacrificialPitDatas = {{.Left = 1, .Bottom = 1, .Right = 2, .Top = 2},
                                    {.Left = 3, .Bottom = 1, .Right = 4, .Top = 2}};
        preview.DrawPreview(pits);
        EXPECT_EQ(preview.PreviewTexture()->Pixels().pixels, expected) << tileset;
    }
}

} // namespace
} // namespace kestrune
