#include "core/data/DataManager.h"
#include "engine/data/Resources.h"
#include "engine/drawing/Atlas.h"
#include "game/TestGame.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

// Loading checks every component, field, reference, handler, sprite, clip and sound that a file names.
TEST(Content, EverySceneAndTemplateLoads) {
    // Only the game's own assets, without those that tests lay over them.
    const TestGame game(
        [](EngineSettings& settings) { settings.assetFolders = {settings.assetFolders.back()}; });
    for (const std::string_view folder : {"Scene", "Prefab"}) {
        ASSERT_FALSE(Resources::List(folder).empty());
        for (const std::string& name : Resources::List(folder))
            Template::Load(name);
    }
}

// A map picks among the variants at random, so building one would not show every missing sprite.
TEST(Content, EverySpriteOfATilesetExists) {
    const TestGame game;
    DataManager::Init();
    for (const char* name : {"stone", "mines", "ash", "ice", "prison"}) {
        const TilesetData& tileset = *DataManager::GetTilesetData(name);
        std::vector<std::string> sprites = tileset.ObstacleTiles;
        sprites.push_back(tileset.GetFluidBaseTextureName());
        sprites.push_back(tileset.GetFluidOverlayTextureName());
        for (const TileInfo& floor : tileset.FloorTiles)
            sprites.push_back(floor.Name);
        const auto add = [&](const auto&... tables) {
            const auto addTable = [&](const auto& table) {
                for (const auto& [key, variants] : table)
                    sprites.insert(sprites.end(), variants.begin(), variants.end());
            };
            (addTable(tables), ...);
        };
        add(tileset.GateTiles, tileset.EntranceTiles, tileset.WallTiles, tileset.SpikedWallTiles,
            tileset.AbyssTiles, tileset.RailTiles);
        for (const std::string& sprite : sprites)
            EXPECT_TRUE(Atlas::Find(sprite)) << name << ": " << sprite;
    }
}

} // namespace
} // namespace kestrune
