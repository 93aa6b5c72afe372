#include "engine/drawing/Sprite.h"
#include "engine/scene/World.h"
#include "engine/text/TextMesh.h"
#include "game/TestGame.h"
#include "support/TestPlayer.h"

#include <gtest/gtest.h>

#include <regex>

namespace kestrune {
namespace {

// The credits rise over a clearing cover, the maker's line takes a new opaque colour every frame, and a
// tap leads back to the title.
TEST(CreditsScene, ScrollsUpUnderAChangingMakersLineAndATapLeadsToTheTitle) {
    TestGame game;
    game.Open("Credits");
    Object& text = *World::Find("CreditsText");
    EXPECT_NEAR(text.WorldPosition().y, -1.35f, 1e-5f);
    game.RunFor(2.0f);
    EXPECT_NEAR(text.WorldPosition().y, -1.35f + 0.15f * 2.0f, 0.01f);
    EXPECT_LE(World::Find("Screen")->Get<Sprite>()->GetColor().a, 0.0f);

    const std::regex makerLine("\\^C([3-9A-F])\\1([3-9A-F])\\2([3-9A-F])\\3FFTolvek");
    const TextMesh& maker = *World::Find("MakerLine")->Get<TextMesh>();
    EXPECT_TRUE(std::regex_match(maker.Text(), makerLine)) << maker.Text();

    TestPlayer player(game);
    player.Tap({1.0f, 0.5f});
    game.RunFor(2.0f);
    EXPECT_EQ(World::SceneName(), "Title");
}

} // namespace
} // namespace kestrune
