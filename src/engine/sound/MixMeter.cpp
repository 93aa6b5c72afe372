#include "engine/sound/MixMeter.h"

#include "engine/math/Math.h"

#include <algorithm>

namespace kestrune {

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

    for (const float sample : _block) {
        _peak = std::max(_peak, std::abs(sample));
        if (_isCapturing)
            _captured.push_back(static_cast<int16_t>(Clamp(sample, -1.0f, 1.0f) * INT16_MAX));
    }
}

} // namespace kestrune
