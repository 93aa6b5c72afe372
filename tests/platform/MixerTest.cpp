#include "platform/audio/Mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kestrune::platform {
namespace {

constexpr float Silence = 0.001f;
constexpr int16_t Level = 20000;

// A square wave of a tenth of a second.
Wave Tone() {
    Wave wave{.sampleRate = Mixer::LoopbackRate};
    for (int i = 0; i < Mixer::LoopbackRate / 10; ++i)
        wave.samples.push_back(i / 50 % 2 == 0 ? Level : static_cast<int16_t>(-Level));
    return wave;
}

float Peak(Mixer& mixer) {
    std::vector<float> block(static_cast<size_t>(Mixer::LoopbackRate / 20 * Mixer::LoopbackChannels));
    mixer.Render(block);
    float peak = 0.0f;
    for (const float sample : block)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Mixer, ADiscardedBufferFallsSilentOnItsChannelWhichPlaysOnAfterwards) {
    const auto mixer = Mixer::OpenLoopback();
    ASSERT_NE(mixer, nullptr);
    const Mixer::Buffer looped = mixer->Upload(Tone());
    const Mixer::Buffer once = mixer->Upload(Tone());
    mixer->Play(0, looped, true);
    mixer->Play(1, once, false);
    EXPECT_GT(Peak(*mixer), 0.1f);
    // One still playing, one played to its end but still held by its channel.
    Peak(*mixer);
    mixer->Discard(looped);
    mixer->Discard(once);
    // The limiter looks ahead, so the samples mixed before the discard come out first.
    Peak(*mixer);
    EXPECT_LT(Peak(*mixer), Silence);

    mixer->Play(0, mixer->Upload(Tone()), true);
    EXPECT_GT(Peak(*mixer), 0.1f);
}

} // namespace
} // namespace kestrune::platform
