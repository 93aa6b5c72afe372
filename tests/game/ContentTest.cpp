#include "engine/data/Resources.h"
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

} // namespace
} // namespace kestrune
