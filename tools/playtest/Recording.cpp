/*
 * Building the object starts the capture on the sound system's shared meter, and Finish takes the
 * captured samples back, writes them out and only then measures and prints them.
 */
#include "playtest/Recording.h"

#include "engine/sound/MixMeter.h"
#include "engine/sound/Sound.h"
#include "playtest/Command.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace kestrune::playtest {
namespace {

// What a silent stretch reads instead of minus infinity.
constexpr double SilenceDecibels = -120.0;

double Decibels(double level) {
    return level > 0.0 ? std::max(20.0 * std::log10(level), SilenceDecibels) : SilenceDecibels;
}

} // namespace

Recording::Recording(std::string path) : _path(std::move(path)) {
    Sound::Meter().StartCapture();
}

void Recording::Finish() {
    const platform::Wave mix = Sound::Meter().TakeCapture();
    std::ofstream file(_path, std::ios::binary);
    file << mix.Encode();
    // A stream that failed to open stays failed through the write, so this one check after the
    // flush covers opening as well as writing.
    if (!file.flush())
        throw Failure(_path + " cannot be written");

    int peak = 0;
    int clipped = 0;
    double squares = 0.0;
    for (const int16_t sample : mix.samples) {
        // -32768 has size 32768, one above INT16_MAX, so full scale is tested with `>=`.
        const int size = std::abs(static_cast<int>(sample));
        peak = std::max(peak, size);
        // The capture holds a sample beyond full scale at full scale.
        clipped += size >= INT16_MAX ? 1 : 0;
        squares += static_cast<double>(sample) * sample;
    }
    // At least 1, so that an empty capture reads as silence instead of dividing by zero.
    const double count = std::max<double>(static_cast<double>(mix.samples.size()), 1.0);
    fmt::print("recorded {}: {:.1f} s, peak {:.2f} dBFS, RMS {:.2f} dBFS, {} samples at full scale\n", _path,
               mix.Seconds(), Decibels(peak / double{INT16_MAX}),
               Decibels(std::sqrt(squares / count) / INT16_MAX), clipped);
}

} // namespace kestrune::playtest
