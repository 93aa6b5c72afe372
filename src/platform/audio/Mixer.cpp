/*
 * Plays sounds through OpenAL, with one source for each channel. Both open functions build a State
 * around a device and wrap it in a Mixer only if State::Start succeeds; otherwise the State's
 * destructor gives back what was made so far. The al calls name no mixer but act on the current
 * context, which Start sets, so a second mixer would draw the first one's calls to itself.
 * Uploaded buffers are listed in the State, so that closing can free those that were never
 * discarded.
 */
#include "platform/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>

namespace kestrune::platform {
namespace {

// Leaves room for several loud sounds over the music before the limiter has to step in.
constexpr float MasterGain = 0.7f;

// Closes the standard error stream for as long as it lives. On a machine without sound the system's sound
// libraries write a screenful there for every back end that is tried.
class QuietErrorStream {
public:
    QuietErrorStream() : _original(dup(STDERR_FILENO)) {
        if (const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC); sink >= 0) {
            // Without a saved copy the stream could not be restored, so it is then left as it is.
            if (_original >= 0)
                dup2(sink, STDERR_FILENO);
            close(sink);
        }
    }
    QuietErrorStream(const QuietErrorStream&) = delete;
    QuietErrorStream& operator=(const QuietErrorStream&) = delete;
    ~QuietErrorStream() {
        if (_original >= 0) {
            dup2(_original, STDERR_FILENO);
            close(_original);
        }
    }

private:
    int _original;
};

} // namespace

struct Mixer::State {
    State(ALCdevice* openedDevice, bool loopback) : device(openedDevice), isLoopback(loopback) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Sources go before buffers, because a buffer that a source holds cannot be deleted. Both need
    // the context, so that goes after them, and the device last.
    ~State() {
        if (context) {
            alDeleteSources(ChannelCount, sources.data());
            alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    // Callers pass pairs of key and value without the closing 0, which is added here. After a
    // false the State is only fit to be destroyed.
    bool Start(std::vector<ALCint> attributes) {
        // Nothing has a place in space, so the filters for headphones would only colour the sound.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        context = device ? alcCreateContext(device, attributes.data()) : nullptr;
        if (!context || !alcMakeContextCurrent(context))
            return false;
        alListenerf(AL_GAIN, MasterGain);
        alGenSources(ChannelCount, sources.data());
        // One check covers the calls above, since OpenAL keeps an error until it is read.
        if (alGetError() != AL_NO_ERROR)
            return false;
        // Sends the channels of stereo sounds straight to the matching outputs instead of through
        // virtual speakers.
        for (const ALuint source : sources)
            alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        return true;
    }

    // A channel outside 0 to 47 throws std::out_of_range; a negative one becomes a huge index and
    // is caught too.
    ALuint Source(int channel) const { return sources.at(static_cast<size_t>(channel)); }

    ALCdevice* device;
    bool isLoopback;
    bool isPaused = false;
    ALCcontext* context = nullptr;
    std::array<ALuint, ChannelCount> sources{};
    std::vector<ALuint> buffers;
};

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    // Declared before the state and so destroyed after it, which also hides what closing a failed
    // state prints.
    const QuietErrorStream quiet;
    auto state = std::make_unique<State>(alcOpenDevice(nullptr), false);
    return std::unique_ptr<Mixer>(state->Start({}) ? new Mixer(std::move(state)) : nullptr);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    const QuietErrorStream quiet;
    auto state = std::make_unique<State>(alcLoopbackOpenDeviceSOFT(nullptr), true);
    // These attributes fix what Render receives, so they must agree with LoopbackRate,
    // LoopbackChannels and its span of floats.
    const bool hasStarted = state->Start({ALC_FREQUENCY, LoopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    return std::unique_ptr<Mixer>(hasStarted ? new Mixer(std::move(state)) : nullptr);
}

Mixer::Mixer(std::unique_ptr<State> state) : _state(std::move(state)) {}

Mixer::~Mixer() = default;

Mixer::Buffer Mixer::Upload(const Wave& wave) {
    // The entry comes first, so that OpenAL writes the new name straight into the list that the
    // destructor frees.
    ALuint& buffer = _state->buffers.emplace_back();
    alGenBuffers(1, &buffer);
    // The size counts bytes: a second of stereo at 44100 Hz is 88200 samples or 176400 bytes.
    alBufferData(buffer, wave.channelCount == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                 static_cast<ALsizei>(wave.samples.size() * sizeof(int16_t)), wave.sampleRate);
    return buffer;
}

void Mixer::Discard(Buffer buffer) {
    // A source that has played a buffer to its end still holds it, and a buffer that is held cannot go.
    for (const ALuint source : _state->sources) {
        ALint held = 0;
        alGetSourcei(source, AL_BUFFER, &held);
        if (static_cast<ALuint>(held) == buffer) {
            // A source must be stopped before its buffer can be taken away.
            alSourceStop(source);
            alSourcei(source, AL_BUFFER, 0);
        }
    }
    alDeleteBuffers(1, &buffer);
    // Left in the list, the name would be deleted a second time on closing, when OpenAL may have
    // given it to another buffer.
    std::erase(_state->buffers, buffer);
}

void Mixer::Play(int channel, Buffer buffer, bool loops) {
    const ALuint source = _state->Source(channel);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
}

void Mixer::Tune(int channel, float gain, float pitch) {
    alSourcef(_state->Source(channel), AL_GAIN, gain);
    alSourcef(_state->Source(channel), AL_PITCH, pitch);
}

void Mixer::Stop(int channel) {
    alSourceStop(_state->Source(channel));
}

void Mixer::SetPaused(bool isPaused) {
    _state->isPaused = isPaused;
    // There is no output to halt in a loopback mixer; Render looks at the flag instead.
    if (_state->isLoopback)
        return;
    if (isPaused)
        alcDevicePauseSOFT(_state->device);
    else
        alcDeviceResumeSOFT(_state->device);
}

void Mixer::Render(std::span<float> samples) {
    // The library is not asked for samples during a pause, so the sources do not move on.
    // Otherwise it counts frames, not floats: a span of 882 floats is 441 frames, or 10
    // milliseconds.
    if (_state->isPaused)
        std::ranges::fill(samples, 0.0f);
    else if (!samples.empty())
        alcRenderSamplesSOFT(_state->device, samples.data(),
                             static_cast<ALCsizei>(samples.size() / LoopbackChannels));
}

} // namespace kestrune::platform
