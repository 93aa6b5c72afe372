#pragma once

#include "engine/sound/Voice.h"

#include <string_view>
#include <vector>

namespace kestrune {

// Everything that is playing, and who gets the mixer's channels when a battle asks for more than there are.
// The mixer hears of all changes once a frame, in Update.
class Voices {
public:
    // More copies of one clip than this only add loudness. Of a clip played once the oldest copy gives way;
    // a loop waits until another copy has ended.
    static constexpr int CopiesPerClip = 4;

    // Without a mixer the voices run their course in silence.
    explicit Voices(platform::Mixer* mixer);

    // Answers the voice's id, which is never 0.
    uint64_t Start(const SoundClip& clip, const SoundBus& bus, Playback playback);
    // Null once the voice has ended or was stopped. The pointer holds until the next Start or Update.
    Voice* Find(uint64_t id);
    void StopAll(const SoundBus& bus);

    int CountInGroup(std::string_view group) const;
    int CountSounding(const SoundBus& bus) const;
    // Whether a voice plays the clip, waits to, or fades it out.
    bool Uses(const SoundClip& clip) const;

    void Update(float seconds);

private:
    Voice* FindTwin(const SoundClip& clip, const Playback& playback);
    void Admit(Voice& voice);
    bool MakeRoomForCopy(const Voice& voice);
    bool MakeChannelFree(const Voice& voice);
    void Advance(Voice& voice, float seconds);
    void Release(Voice& voice);

    platform::Mixer* _mixer;
    // Oldest first.
    std::vector<Voice> _voices;
    // Longest unused first: a device lags behind our account, so the tail of a clip may still be sounding.
    std::vector<int> _freeChannels;
    uint64_t _lastId = 0;
};

} // namespace kestrune
