#include "engine/sound/Voices.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace kestrune {
namespace {

// How much the player would miss the voice. A clip played once is loudest at its start.
float Importance(const Voice& voice) {
    if (voice.playback.isEssential && !voice.isStopping)
        return std::numeric_limits<float>::max();
    if (voice.playback.loops && !voice.isStopping)
        return 1.0f + voice.playback.volume;
    const float left = voice.playback.loops ? 1.0f : 1.0f - voice.playedSeconds / voice.clip->seconds;
    return voice.playback.volume * voice.fade * left;
}

bool IsSounding(const Voice& voice) {
    return voice.channel && voice.IsPlaying();
}

} // namespace

Voices::Voices(platform::Mixer* mixer) : _mixer(mixer), _freeChannels(platform::Mixer::ChannelCount) {
    std::iota(_freeChannels.begin(), _freeChannels.end(), 0);
}

uint64_t Voices::Start(const SoundClip& clip, const SoundBus& bus, Playback playback) {
    if (Voice* twin = FindTwin(clip, playback)) {
        twin->playback.volume = std::max(twin->playback.volume, playback.volume);
        return twin->id;
    }
    _voices.push_back({.id = ++_lastId, .clip = &clip, .bus = &bus, .playback = std::move(playback)});
    return _lastId;
}

// Copies that start in the same frame would be in phase, and sound like one that is several times too loud.
Voice* Voices::FindTwin(const SoundClip& clip, const Playback& playback) {
    if (playback.loops)
        return nullptr;
    const auto found = std::ranges::find_if(_voices, [&](const Voice& voice) {
        return voice.clip == &clip && !voice.channel && voice.IsPlaying() && !voice.playback.loops &&
               voice.playback.pitch == playback.pitch && voice.playback.group == playback.group;
    });
    return found == _voices.end() ? nullptr : &*found;
}

Voice* Voices::Find(uint64_t id) {
    const auto found = std::ranges::find(_voices, id, &Voice::id);
    return found != _voices.end() && found->IsPlaying() ? &*found : nullptr;
}

void Voices::StopAll(const SoundBus& bus) {
    for (Voice& voice : _voices) {
        if (voice.bus == &bus)
            voice.Stop();
    }
}

int Voices::CountInGroup(std::string_view group) const {
    return static_cast<int>(std::ranges::count_if(
        _voices, [group](const Voice& voice) { return voice.IsPlaying() && voice.playback.group == group; }));
}

int Voices::CountSounding(const SoundBus& bus) const {
    return static_cast<int>(std::ranges::count_if(
        _voices, [&bus](const Voice& voice) { return voice.bus == &bus && IsSounding(voice); }));
}

bool Voices::Uses(const SoundClip& clip) const {
    return std::ranges::any_of(_voices, [&clip](const Voice& voice) { return voice.clip == &clip; });
}

void Voices::Update(float seconds) {
    for (Voice& voice : _voices)
        Advance(voice, seconds);
    for (Voice& voice : _voices) {
        if (!voice.channel && voice.IsPlaying())
            Admit(voice);
    }
    std::erase_if(_voices, [](const Voice& voice) { return !voice.channel && !voice.IsPlaying(); });
}

void Voices::Advance(Voice& voice, float seconds) {
    if (!voice.channel)
        return;
    if (voice.HasLostOwner())
        voice.Stop();
    // The fade's last step is heard for a frame before the channel is stopped.
    if (voice.fade == 0.0f || voice.HasRunOut()) {
        Release(voice);
        return;
    }
    voice.playedSeconds += seconds * voice.Pitch();
    if (voice.isStopping)
        voice.fade = std::max(0.0f, voice.fade - seconds / voice.bus->fadeSeconds);
    if (_mixer)
        _mixer->Tune(*voice.channel, voice.Gain(), voice.Pitch());
}

void Voices::Admit(Voice& voice) {
    if (!MakeRoomForCopy(voice) || !MakeChannelFree(voice)) {
        if (!voice.playback.loops)
            voice.Stop();
        return;
    }
    voice.channel = _freeChannels.front();
    _freeChannels.erase(_freeChannels.begin());
    if (_mixer) {
        _mixer->Stop(*voice.channel);
        _mixer->Tune(*voice.channel, voice.Gain(), voice.Pitch());
        _mixer->Play(*voice.channel, voice.clip->buffer, voice.playback.loops);
    }
}

bool Voices::MakeRoomForCopy(const Voice& voice) {
    const auto isCopy = [&voice](const Voice& other) {
        return other.clip == voice.clip && other.playback.loops == voice.playback.loops && IsSounding(other);
    };
    if (std::ranges::count_if(_voices, isCopy) < CopiesPerClip)
        return true;
    Voice& oldest = *std::ranges::find_if(_voices, isCopy);
    if (voice.playback.loops || oldest.playedSeconds == 0.0f)
        return false;
    oldest.Stop();
    return true;
}

bool Voices::MakeChannelFree(const Voice& voice) {
    if (!_freeChannels.empty())
        return true;
    Voice* weakest = nullptr;
    for (Voice& other : _voices) {
        if (other.channel && Importance(other) < Importance(weakest ? *weakest : voice))
            weakest = &other;
    }
    if (!weakest)
        return false;
    weakest->Stop();
    Release(*weakest);
    return true;
}

void Voices::Release(Voice& voice) {
    if (_mixer && voice.isStopping)
        _mixer->Stop(*voice.channel);
    _freeChannels.push_back(*voice.channel);
    voice.channel.reset();
}

} // namespace kestrune
