#pragma once

#include "platform/audio/Wave.h"

#include <cstdint>
#include <memory>
#include <span>

namespace kestrune::platform {

// A fixed number of channels, each playing one sound with its own gain and pitch, summed and passed through a
// limiter. The sum goes to the sound device or, in a loopback mixer, to whoever calls Render. Only one mixer
// may be open at a time.
class Mixer {
public:
    static constexpr int ChannelCount = 48;
    static constexpr int LoopbackRate = 44100;
    static constexpr int LoopbackChannels = 2;

    using Buffer = uint32_t;

    // Each answers null when it cannot be opened.
    static std::unique_ptr<Mixer> OpenDevice();
    static std::unique_ptr<Mixer> OpenLoopback();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // The mixer keeps its own copy of the samples until it closes or the buffer is discarded.
    Buffer Upload(const Wave& wave);
    // Frees the buffer's samples; a channel that still holds it falls silent.
    void Discard(Buffer buffer);

    // Replaces whatever the channel was playing, and keeps its gain and pitch.
    void Play(int channel, Buffer buffer, bool loops);
    void Tune(int channel, float gain, float pitch);
    void Stop(int channel);

    // Holds every channel where it is, also those that start meanwhile.
    void SetPaused(bool isPaused);

    // A loopback mixer's next samples, left and right in turn; full scale is 1.
    void Render(std::span<float> samples);

private:
    struct State;

    explicit Mixer(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

} // namespace kestrune::platform
