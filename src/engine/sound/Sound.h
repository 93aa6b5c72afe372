#pragma once

#include "engine/Service.h"
#include "engine/sound/SoundOutput.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kestrune {

class MixMeter;
class Object;

// Names a looping effect that was started. Once the loop has ended, using the handle does nothing.
class SoundLoop {
public:
    SoundLoop() = default;

    bool IsPlaying() const;
    void Stop() const;
    void SetVolume(float volume) const;

private:
    friend class Sound;

    explicit SoundLoop(uint64_t voice) : _voice(voice) {}

    uint64_t _voice = 0;
};

// Effects from "Sound/<name>.wav" and music from "Music/<name>.wav". An empty name plays nothing, an unknown
// one also logs an error, and a broken file throws a DataError. Volumes run from 0 to 1; an effect's own
// volume and pitch multiply those that are set for all effects. Sound ignores the time scale.
class Sound : public Service<Sound> {
public:
    explicit Sound(SoundOutput output);
    ~Sound();

    static void Play(std::string_view clip, float volume = 1.0f, float pitch = 1.0f);
    // Plays nothing while the group has as many clips sounding as "Config/Sound" allows.
    static void PlayCapped(std::string_view clip, std::string_view group, float volume = 1.0f);
    // Repeats until it is stopped or `owner` is destroyed.
    static SoundLoop PlayLoop(std::string_view clip, Object& owner, float volume = 1.0f, float pitch = 1.0f);

    // Replaces the music, unless that piece is playing already.
    static void PlayMusic(std::string_view piece);
    // Empty when no music plays.
    static std::string_view PlayingMusic();

    static void StopEffects();
    static void StopMusic();
    static void StopAll();

    // Holds effects and music where they are; what is started meanwhile waits too.
    static void Pause();
    static void Unpause();

    // Each of these also changes what is playing already.
    static float EffectVolume();
    static void SetEffectVolume(float volume);
    static bool AreEffectsMuted();
    static void SetEffectsMuted(bool isMuted);
    static float EffectPitch();
    static void SetEffectPitch(float pitch);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static bool IsMusicMuted();
    static void SetMusicMuted(bool isMuted);

    // The music belongs to the scene that asked for it and ends with that scene, unless loads are ignored.
    static void SetIgnoreSceneLoad(bool isIgnored);

    // Reads the effect now instead of at its first use; false when there is no such clip.
    static bool Preload(std::string_view clip);
    // The same for an effect that has to be there: a missing one throws a DataError.
    static void Require(std::string_view clip);

    // For tests and playtests: how often an effect was asked for and not refused by its group's cap, how many
    // effects are sounding, and the loopback output (with any other output it measures silence).
    static int PlayCount(std::string_view clip);
    static int SoundingEffectCount();
    static MixMeter& Meter();

    // The steps of a frame.
    void OnSceneUnloaded();
    void Update();

private:
    friend class SoundLoop;
    struct State;

    static State& Current() { return *Get()._state; }

    std::unique_ptr<State> _state;
};

} // namespace kestrune
