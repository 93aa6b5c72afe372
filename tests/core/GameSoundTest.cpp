/*
 * Checks sound effects by what reaches the mixer: one case compares peak levels on a loopback
 * output, the other compares random draws and play counts while effects are muted.
 */
#include "core/GameConstants.h"

#include "engine/drawing/Camera.h"
#include "engine/math/Random.h"
#include "engine/sound/MixMeter.h"
#include "engine/sound/Sound.h"
#include "game/TestGame.h"
#include "support/TestWave.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

TEST(GameSound, FadesWithTheDistanceFromTheCameraAndTakesTheEffectVolumeOnce) {
    TestGame game([](EngineSettings& settings) { settings.soundOutput = SoundOutput::Loopback; });
    game.WriteAsset("Sound/tone.wav", ToneFile(0.1f));
    game.Make(R"({"position": [5, 2], "components": {"Camera": {"kind": "Map"}}})");
    const auto level = [&] {
        game.RunFor(0.3f);
        return Sound::Meter().TakePeak();
    };
    GameConstants::PlaySFX("tone");
    const float full = level();

    Sound::SetEffectVolume(0.5f);
    // Full was measured before the volume was halved, so each ratio carries the volume once: at
    // 2.225 it is 0.5 * 0.5 = 0.25, where applying the volume twice would give 0.125.
    for (const auto& [distance, factor] :
         {std::pair{0.0f, 1.0f}, {1.45f, 1.0f}, {2.225f, 0.5f}, {10.0f, 0.1f}}) {
        GameConstants::PlaySFX("tone", Vector2{5.0f, 2.0f + distance});
        EXPECT_NEAR(level() / full, 0.5f * factor, 0.01f) << distance;
    }
}

TEST(GameSound, APoolIsCappedAndDrawsOnceWhetherOrNotItIsHeard) {
    TestGame game;
    const std::vector<std::string>& hits = GameConstants::SFXList().At("hit");
    for (const std::string& clip : hits)
        game.WriteAsset("Sound/" + clip + ".wav", ToneFile(0.1f));
    RandomGenerator expected(7);
    Random::Seed(7);
    Sound::SetEffectsMuted(true);
    GameConstants::PlaySFXPool("", {});
    GameConstants::PlaySFXPool("nothing", {});
    // Each request must draw once, even when muted or over the cap, while the empty and unknown
    // pools above draw nothing. One stray draw would put the two generators out of step and the
    // next numbers would differ.
    for (int i = 0; i < 20; ++i) {
        GameConstants::PlaySFXPool("hit", {});
        expected.Range(0, 11);
    }
    EXPECT_EQ(Random::Range(0, 1000000), expected.Range(0, 1000000));

    int played = 0;
    for (const std::string& clip : hits)
        played += Sound::PlayCount(clip);
    // Muted plays still count, and no frame runs between the 20 requests, so the cap shows as
    // fewer than 10.
    EXPECT_THAT(played, testing::AllOf(testing::Ge(3), testing::Lt(10)));
}

} // namespace
} // namespace kestrune
