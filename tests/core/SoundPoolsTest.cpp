/*
 * Loads the clips named by the sound effect pools, then plays the pools together over music and
 * measures the mixed output through a loopback device.
 */
#include "core/GameConstants.h"
#include "engine/sound/MixMeter.h"
#include "engine/sound/Sound.h"
#include "game/TestGame.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrune {
namespace {

TEST(SoundPools, EveryClipOfEveryPoolLoads) {
    const TestGame game;
    // A set, so a clip shared by several pools is loaded once.
    std::set<std::string> clips;
    for (const auto& pool : GameConstants::SFXList()) {
        EXPECT_FALSE(pool.second.empty()) << pool.first;
        clips.insert(pool.second.begin(), pool.second.end());
    }
    for (const std::string& clip : clips)
        EXPECT_TRUE(Sound::Preload(clip)) << clip;
}

TEST(SoundPools, AllPoolsAtOnceOverTheMusicDoNotClip) {
    TestGame game([](EngineSettings& settings) { settings.soundOutput = SoundOutput::Loopback; });
    Sound::PlayMusic("Victory");
    for (int frame = 0; frame < 300; ++frame) {
        for (const auto& pool : GameConstants::SFXList())
            GameConstants::PlaySFXPool(pool.first, {});
        game.RunFrames();
    }
    // The lower bound proves that something was audible; silence would pass the upper one. Above
    // 1.0 the mix would exceed full scale.
    EXPECT_THAT(Sound::Meter().TakePeak(), testing::AllOf(testing::Gt(0.3f), testing::Le(1.0f)));
}

} // namespace
} // namespace kestrune
