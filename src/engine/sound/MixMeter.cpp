#include "engine/sound/MixMeter.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace kestrune {
namespace {

// The largest magnitude among the samples and the peak so far. Several running maxima, so that each
// comparison need not wait for the one before it, and the compiler can make lanes of them.
float PeakOf(std::span<const float> samples, float peak) {
    constexpr size_t Lanes = 8;
    std::array<float, Lanes> peaks{};
    size_t first = 0;
    for (; first + Lanes <= samples.size(); first += Lanes) {
        for (size_t lane = 0; lane < Lanes; ++lane)
            peaks[lane] = std::max(peaks[lane], std::abs(samples[first + lane]));
    }
    for (; first < samples.size(); ++first)
        peak = std::max(peak, std::abs(samples[first]));
    for (const float lane : peaks)
        peak = std::max(peak, lane);
    return peak;
}

} // namespace

using platform::Mixer;

void MixMeter::StartCapture() {
    _captured.clear();
    _isCapturing = true;
}

platform::Wave MixMeter::TakeCapture() {
    _isCapturing = false;
    return {.channelCount = Mixer::LoopbackChannels,
            .sampleRate = Mixer::LoopbackRate,
            .samples = std::exchange(_captured, {})};
}

void MixMeter::Listen(Mixer& mixer, float seconds) {
    const float due = _remainder + seconds * Mixer::LoopbackRate;
    const auto count = static_cast<size_t>(due);
    _remainder = due - static_cast<float>(count);
    _block.resize(count * Mixer::LoopbackChannels);
    mixer.Render(_block);

    _peak = PeakOf(_block, _peak);
    if (!_isCapturing)
        return;
    for (const float sample : _block)
        _captured.push_back(static_cast<int16_t>(Clamp(sample, -1.0f, 1.0f) * INT16_MAX));
}

} // namespace kestrune
