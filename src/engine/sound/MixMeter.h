#pragma once

#include "platform/audio/Mixer.h"

#include <utility>
#include <vector>

namespace kestrune {

// Listens to the loopback output in place of a player.
class MixMeter {
public:
    // The largest sample since the previous call; beyond 1 a device would clip.
    float TakePeak() { return std::exchange(_peak, 0.0f); }

    // Keeps the mix from now until it is taken.
    void StartCapture();
    platform::Wave TakeCapture();

    void Listen(platform::Mixer& mixer, float seconds);

private:
    std::vector<float> _block;
    std::vector<int16_t> _captured;
    // The part of a sample that the frames so far have left over.
    float _remainder = 0.0f;
    float _peak = 0.0f;
    bool _isCapturing = false;
};

} // namespace kestrune
