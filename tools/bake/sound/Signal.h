#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

// The vocabulary that every part of the synthesiser shares: samples, units and a seeded generator.
namespace kestrune::bake::sound {

using Samples = std::vector<float>;
// One run of samples for mono, two of equal length for stereo.
using Channels = std::vector<Samples>;

constexpr float SampleRate = 44100.0f;
constexpr float HighestFrequency = 0.45f * SampleRate;
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Tau = 2.0f * Pi;
// Fed to everything that rings, whose state would otherwise sink into the slow denormal numbers.
constexpr float DenormalGuard = 1e-18f;

inline size_t Frames(float seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

inline float Seconds(size_t frames) {
    return static_cast<float>(frames) / SampleRate;
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

inline float ToDecibels(float amplitude) {
    return 20.0f * std::log10(std::max(amplitude, 1e-9f));
}

inline float FromSemitones(float semitones) {
    return std::exp2(semitones / 12.0f);
}

// The factor per sample that takes a sound down by 60 dB in the given time.
inline float DecayFactor(float seconds) {
    return FromDecibels(-60.0f / (seconds * SampleRate));
}

// Grows `mix` where `part` runs past its end.
inline void MixInto(Samples& mix, const Samples& part, size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i)
        mix[start + i] += gain * part[i];
}

// SplitMix64. The standard distributions differ between libraries, and a bake must not.
class Dice {
public:
    explicit Dice(std::string_view seed) {
        for (const char letter : seed)
            _state = Next() + static_cast<unsigned char>(letter);
    }

    // A generator of its own for a part, so that editing one layer leaves the others as they were.
    Dice Fork() {
        Dice fork("");
        fork._state = Next();
        return fork;
    }
    float Unit() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
    float Signed() { return 2.0f * Unit() - 1.0f; }

private:
    uint64_t Next() {
        uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    uint64_t _state = 0;
};

} // namespace kestrune::bake::sound
