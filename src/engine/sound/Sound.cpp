/*
 * Plays effects and music as voices on two buses, with all state in one State object that the
 * static calls reach through the service. A request looks up its clip and starts a voice, after
 * limiting volume and pitch if it is an effect. Only the voice's number is kept and it is looked
 * up again at each use, so handles hold no pointer to a voice. Once a frame Update moves the
 * voices on, then lets go of unused music, then feeds the meter on loopback.
 */
#include "engine/sound/Sound.h"

#include "engine/data/Resources.h"
#include "engine/scene/Time.h"
#include "engine/sound/MixMeter.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/sound/Voices.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr float MinPitch = 0.05f;
constexpr float MaxPitch = 8.0f;

struct SoundConfig {
    int poolCap = 1;
    // Every other piece loops.
    std::vector<std::string> musicPlayedOnce;

    void Describe(Fields& fields) {
        fields.Add("poolCap", poolCap);
        fields.Add("musicPlayedOnce", musicPlayedOnce);
    }
};

// Both are written so that a NaN takes the lower limit.
float ValidVolume(float volume) {
    return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

float ValidPitch(float pitch) {
    return pitch > MinPitch ? std::min(pitch, MaxPitch) : MinPitch;
}

// Null stands both for no output wanted and for a device that would not open, so users of the
// mixer check for null and go on without it.
std::unique_ptr<platform::Mixer> OpenMixer(SoundOutput output) {
    if (output == SoundOutput::None)
        return nullptr;
    auto mixer =
        output == SoundOutput::Device ? platform::Mixer::OpenDevice() : platform::Mixer::OpenLoopback();
    if (!mixer)
        Log::Debug("No sound device could be opened; playing without sound.");
    return mixer;
}

} // namespace

struct Sound::State {
    explicit State(SoundOutput soundOutput) : output(soundOutput) {}

    // Answers the voice, or 0 when nothing plays.
    uint64_t StartEffect(std::string_view name, Playback playback) {
        SoundClip* clip = effectClips.FindOrComplain(name);
        if (!clip)
            return 0;
        // Counted before the voice is asked for, so the request counts whatever Start answers.
        ++clip->playCount;
        Log::Trace("sound", name);
        playback.volume = ValidVolume(playback.volume);
        playback.pitch = ValidPitch(playback.pitch);
        return voices.Start(*clip, effects, std::move(playback));
    }

    void SetPaused(bool paused) {
        // Remembered even without a mixer, since Update reads it to hold the voices' own clock
        // still.
        isPaused = paused;
        if (mixer)
            mixer->SetPaused(paused);
    }

    const SoundOutput output;
    const SoundConfig config = Resources::Read<SoundConfig>("Config/Sound");
    // Declared before the libraries and the voices, which take its pointer while State is built,
    // and so destroyed after them.
    const std::unique_ptr<platform::Mixer> mixer = OpenMixer(output);
    // Update forgets music only, so the effects' play counts, which live in their clips, are not
    // lost with a clip.
    SoundLibrary effectClips{"Sound", mixer.get()};
    SoundLibrary musicClips{"Music", mixer.get()};
    SoundBus effects{.fadeSeconds = 0.05f};
    SoundBus music{.fadeSeconds = 0.4f};
    Voices voices{mixer.get()};
    MixMeter meter;
    uint64_t musicVoice = 0;
    bool isPaused = false;
    bool ignoresSceneLoad = false;
};

bool SoundLoop::IsPlaying() const {
    return Sound::Current().voices.Find(_voice) != nullptr;
}

void SoundLoop::Stop() const {
    if (Voice* voice = Sound::Current().voices.Find(_voice))
        voice->Stop();
}

void SoundLoop::SetVolume(float volume) const {
    if (Voice* voice = Sound::Current().voices.Find(_voice))
        voice->playback.volume = ValidVolume(volume);
}

Sound::Sound(SoundOutput output) : _state(std::make_unique<State>(output)) {}

Sound::~Sound() = default;

void Sound::Play(std::string_view clip, float volume, float pitch) {
    Current().StartEffect(clip, {.volume = volume, .pitch = pitch});
}

// With a cap of 1, a clip starts while the group's count is 0 and is refused while it is 1, before
// StartEffect can add to its play count.
void Sound::PlayCapped(std::string_view clip, std::string_view group, float volume) {
    State& state = Current();
    // Refusing the newcomer sounds better than cutting a cry short.
    if (state.voices.CountInGroup(group) < state.config.poolCap)
        state.StartEffect(clip, {.volume = volume, .group = std::string(group)});
}

SoundLoop Sound::PlayLoop(std::string_view clip, Object& owner, float volume, float pitch) {
    return SoundLoop(
        Current().StartEffect(clip, {.volume = volume, .pitch = pitch, .loops = true, .owner = &owner}));
}

void Sound::PlayMusic(std::string_view piece) {
    State& state = Current();
    const SoundClip* clip = state.musicClips.FindOrComplain(piece);
    // An empty or unknown name leaves the present music playing, and the piece that is playing
    // does not begin again.
    if (!clip || piece == PlayingMusic())
        return;
    // Comes before the new voice starts, since it stops everything on the music bus.
    StopMusic();
    Log::Trace("music", piece);
    const bool loops = std::ranges::count(state.config.musicPlayedOnce, piece) == 0;
    state.musicVoice = state.voices.Start(*clip, state.music, {.loops = loops, .isEssential = true});
}

std::string_view Sound::PlayingMusic() {
    const Voice* voice = Current().voices.Find(Current().musicVoice);
    // The view points into the clip, which Update may let go of once no voice uses it, so a caller
    // that keeps the name needs a copy.
    return voice ? voice->clip->name : std::string_view();
}

void Sound::StopEffects() {
    Current().voices.StopAll(Current().effects);
}

void Sound::StopMusic() {
    Current().voices.StopAll(Current().music);
}

void Sound::StopAll() {
    StopEffects();
    StopMusic();
}

void Sound::Pause() {
    Current().SetPaused(true);
}

void Sound::Unpause() {
    Current().SetPaused(false);
}

float Sound::EffectVolume() {
    return Current().effects.volume;
}

void Sound::SetEffectVolume(float volume) {
    // Voice::Gain multiplies this in: 0.5 here and 0.5 on the clip give 0.25 before any fade.
    Current().effects.volume = ValidVolume(volume);
}

bool Sound::AreEffectsMuted() {
    return Current().effects.isMuted;
}

void Sound::SetEffectsMuted(bool isMuted) {
    Current().effects.isMuted = isMuted;
}

float Sound::EffectPitch() {
    return Current().effects.pitch;
}

void Sound::SetEffectPitch(float pitch) {
    Current().effects.pitch = ValidPitch(pitch);
}

float Sound::MusicVolume() {
    return Current().music.volume;
}

void Sound::SetMusicVolume(float volume) {
    Current().music.volume = ValidVolume(volume);
}

bool Sound::IsMusicMuted() {
    return Current().music.isMuted;
}

void Sound::SetMusicMuted(bool isMuted) {
    Current().music.isMuted = isMuted;
}

void Sound::SetIgnoreSceneLoad(bool isIgnored) {
    Current().ignoresSceneLoad = isIgnored;
}

bool Sound::Preload(std::string_view clip) {
    return Current().effectClips.Find(clip) != nullptr;
}

void Sound::Require(std::string_view clip) {
    if (!Preload(clip))
        throw DataError(Current().effectClips.FileOf(clip) + ": the asset is missing");
}

int Sound::PlayCount(std::string_view clip) {
    const SoundClip* found = Current().effectClips.FindOrComplain(clip);
    return found ? found->playCount : 0;
}

int Sound::SoundingEffectCount() {
    return Current().voices.CountSounding(Current().effects);
}

MixMeter& Sound::Meter() {
    return Current().meter;
}

void Sound::OnSceneUnloaded() {
    if (!_state->ignoresSceneLoad)
        StopMusic();
}

void Sound::Update() {
    State& state = *_state;
    // A pause gives the voices no time. The frame time is capped but not scaled, so a frame of 2
    // seconds moves them on by 0.1 and slow motion does not slow them.
    state.voices.Update(state.isPaused ? 0.0f : Time::UnscaledDelta());
    // A piece of music holds megabytes of samples, and a battle goes through several: once one has faded out
    // it is read again if it is wanted again.
    state.musicClips.ForgetUnless([&state](const SoundClip& clip) { return state.voices.Uses(clip); });
    // The meter gets the frame's time during a pause as well, unlike the voices, so a capture
    // covers the pause too.
    if (state.mixer && state.output == SoundOutput::Loopback)
        state.meter.Listen(*state.mixer, Time::UnscaledDelta());
}

} // namespace kestrune
