#pragma once

#include "engine/scene/Object.h"
#include "engine/sound/SoundLibrary.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kestrune {

// What all effects, or all music, have in common.
struct SoundBus {
    // A stopped voice dies away over this time; cut off at once it would click.
    float fadeSeconds = 0.0f;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool isMuted = false;
};

// How a clip is to be played.
struct Playback {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loops = false;
    // Takes the channel of any other sound, and gives way to none.
    bool isEssential = false;
    std::string group;
    // Where there is one, the sound ends with it.
    std::optional<Ref<Object>> owner;
};

// One playing of a clip. It keeps its own account of how far it has got instead of asking the mixer, so that
// it lasts the same number of frames with every output.
struct Voice {
    uint64_t id = 0;
    const SoundClip* clip = nullptr;
    const SoundBus* bus = nullptr;
    Playback playback;
    // None while it waits for its turn.
    std::optional<int> channel;
    float playedSeconds = 0.0f;
    float fade = 1.0f;
    bool isStopping = false;

    float Gain() const { return bus->isMuted ? 0.0f : bus->volume * playback.volume * fade; }
    float Pitch() const { return bus->pitch * playback.pitch; }
    bool HasLostOwner() const { return playback.owner && !*playback.owner; }
    bool IsPlaying() const { return !isStopping && !HasLostOwner() && !HasRunOut(); }
    bool HasRunOut() const { return !playback.loops && playedSeconds >= clip->seconds; }

    void Stop() {
        isStopping = true;
        // What nobody hears must not come back for its fade when the mute is lifted.
        if (!channel || bus->isMuted)
            fade = 0.0f;
    }
};

} // namespace kestrune
