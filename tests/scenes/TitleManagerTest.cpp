#include "engine/sound/Sound.h"
#include "engine/system/Preferences.h"
#include "game/TestGame.h"
#include "platform/window/Event.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

// The demonstration plays silently whatever the player's setting, and the first press leads to the stage map;
// the press is taken when it goes down, so a finger held on the title does not wait for its release.
TEST(TitleManager, MutesItsDemonstrationAndLeavesForTheStageMapAtTheFirstPress) {
    TestGame game;
    Preferences::SetInt("MuteSFX", 0);
    game.Open("Title");
    EXPECT_TRUE(Sound::AreEffectsMuted());
    game.RunFor(1.0f);
    EXPECT_EQ(World::SceneName(), "Title");

    game->Send({.kind = platform::EventKind::MouseDown});
    game.RunFor(0.2f);
    game->Send({.kind = platform::EventKind::MouseUp});
    game->Send({.kind = platform::EventKind::MouseDown});
    game.RunFor(3.0f);
    EXPECT_EQ(World::SceneName(), "Stage");
    // Only the player's own setting is stored; the title's mute is not.
    EXPECT_EQ(Preferences::GetInt("MuteSFX"), 0);
}

} // namespace
} // namespace kestrune
