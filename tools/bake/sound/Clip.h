#pragma once

#include "bake/common/Source.h"
#include "bake/sound/Signal.h"

namespace kestrune::bake::sound {

// A finished sound effect or piece of music.
struct Clip {
    std::string name;
    // The file it was written in.
    std::string source;
    Channels channels;
};

// No clip goes above this, in decibels below full scale: the mixer needs room for resampling and for others.
constexpr float PeakCeiling = -3.0f;

// Makes a clip of a raw mix. The offset goes; a loop of `loopFrames` gets its tail wrapped round to its
// start, and anything else is trimmed and faded; the level is set to `loudness`, with the peaks rounded off.
// Refuses, at `head`, what is silent, is not finite or would clip.
Clip Master(const Line& head, Channels mix, float loudness, size_t loopFrames);

// The level of the loudest tenth of a second, weighted as the ear does, in decibels below full scale.
float Loudness(const Channels& channels);
float PeakDecibels(const Channels& channels);
// The mean sample of the channel where it is furthest from zero.
float Offset(const Channels& channels);

// 16-bit PCM with the plain 44-byte header.
std::string EncodeWav(const Channels& channels);

} // namespace kestrune::bake::sound
