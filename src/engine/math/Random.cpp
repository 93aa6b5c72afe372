/*
 * Steps a 64-bit state and scrambles each value into a whole number or a fraction. The free
 * functions draw from one shared generator, which starts from seed 0 until it is seeded.
 */
#include "engine/math/Random.h"

#include <algorithm>

namespace kestrune {
namespace {

RandomGenerator shared(0);

} // namespace

// SplitMix64: every seed, 0 included, starts a full-quality sequence.
uint64_t RandomGenerator::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, since the difference can overflow an int: -2000000000 to 2000000000 spans
    // 4000000000 values.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float RandomGenerator::Range(float min, float max) {
    constexpr float Largest24Bits = 16777215.0f;
    // The largest 24-bit draw gives exactly 1, so max itself can come up.
    const float fraction = static_cast<float>(Next() >> 40) / Largest24Bits;
    // Rounding may carry the sum just past the end.
    return std::clamp(min + (max - min) * fraction, std::min(min, max), std::max(min, max));
}

double RandomGenerator::Fraction() {
    // A double holds 53 bits exactly, so the largest draw stays below 1.
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

void Random::Seed(uint64_t seed) {
    shared = RandomGenerator(seed);
}

int Random::Range(int min, int max) {
    return shared.Range(min, max);
}

float Random::Range(float min, float max) {
    return shared.Range(min, max);
}

} // namespace kestrune
