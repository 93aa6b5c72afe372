#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::platform {

// The content of a WAV file of 16-bit PCM, mono or stereo.
struct Wave {
    int channelCount = 1;
    int sampleRate = 0;
    // The channels take turns.
    std::vector<int16_t> samples;

    // Throws a DataError that starts with `source`.
    static Wave Decode(std::string_view file, std::string_view source);
    std::string Encode() const;

    float Seconds() const {
        return static_cast<float>(samples.size()) / static_cast<float>(channelCount * sampleRate);
    }
};

} // namespace kestrune::platform
