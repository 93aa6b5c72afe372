#pragma once

#include "engine/math/Math.h"
#include "platform/audio/Wave.h"

#include <string>

namespace kestrune {

// The WAV file of a steady tone, loud enough that a few of them together would clip.
inline std::string ToneFile(float seconds, float frequency = 400.0f) {
    constexpr int Rate = 44100;
    constexpr float Level = 0.7f * INT16_MAX;
    platform::Wave wave{.sampleRate = Rate};
    for (int i = 0; i < RoundHalfToEven(seconds * Rate); ++i) {
        const float time = static_cast<float>(i) / Rate;
        wave.samples.push_back(static_cast<int16_t>(Level * std::sin(2.0f * Pi * frequency * time)));
    }
    return wave.Encode();
}

} // namespace kestrune
