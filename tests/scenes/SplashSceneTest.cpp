/*
 * Plays the splash scene, first with a tap during its fade-in and then over many starts, and reads
 * the result from the sprites' colours.
 */
#include "engine/drawing/Sprite.h"
#include "engine/sound/Sound.h"
#include "engine/system/Preferences.h"
#include "game/TestGame.h"
#include "platform/window/Event.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

const Sprite& SpriteOf(std::string_view object) {
    return *World::Find(object)->Get<Sprite>();
}

TEST(SplashScene, AMutedTapDuringTheFadeInIsSilentAndHoldsTheCover) {
    TestGame game;
    Preferences::SetInt("MuteSFX", 1);
    game.Open("Splash");
    game.RunFor(0.8f);
    game->Send({.kind = platform::EventKind::MouseDown});
    game->Send({.kind = platform::EventKind::MouseUp});
    game.RunFrames(2);
    const float alpha = SpriteOf("Screen").Alpha();
    EXPECT_NEAR(alpha, 0.5f, 0.1f);
    game.RunFor(0.55f);
    // Exact equality shows that the cover stands still: more than half a second of further fading
    // would have changed the value.
    EXPECT_EQ(SpriteOf("Screen").Alpha(), alpha);
    EXPECT_EQ(Sound::PlayCount("splash_intro") + Sound::PlayCount("splash_click"), 0);
}

TEST(SplashScene, OneStartInTenFlickers) {
    TestGame game;
    int flickering = 0;
    for (int start = 0; start < 300; ++start) {
        game.Open("Splash");
        game.RunFrames();
        const Color color = SpriteOf("Letter_0").GetColor();
        EXPECT_EQ(SpriteOf("Letter_7").GetColor(), color);
        flickering += color != Color::White ? 1 : 0;
    }
    // One in ten of 300 starts is 30; the standard deviation is about 5.2, so chance rarely strays
    // by 15.
    EXPECT_NEAR(flickering, 30, 15);
}

} // namespace
} // namespace kestrune
