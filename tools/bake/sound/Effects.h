#pragma once

#include "bake/sound/Signal.h"

// What can be done to a sound once it is there: filters, drive, echo and reverberation.
namespace kestrune::bake::sound {

enum class Pass { Low, Band, High };

// The resonance at which a filter has no peak.
constexpr float FlatResonance = 0.707f;

// Two poles. `cutoff` holds a frequency for each sample.
void Filter(Samples& samples, Pass pass, const Samples& cutoff, float resonance);
void Filter(Samples& samples, Pass pass, float cutoff);

// Multiplies what lies well above `hertz` by 1 + `amount`, along a gentle slope.
void Brighten(Samples& samples, float hertz, float amount);

// Saturates a sound whose level is about 1; an amount of 1 warms it and 10 tears it.
void Drive(Samples& samples, float amount);

// Lengthens the sound by ever duller copies of it.
void Echo(Samples& samples, float delay, float feedback);

// What a stone room that rings for `seconds` sends back, left and right, each about as loud as `dry`.
Channels Reverberate(const Samples& dry, float seconds);

float Peak(const Samples& samples);

// The root mean square of the loudest stretch of the given length.
float LoudestStretch(const Samples& samples, float seconds);

} // namespace kestrune::bake::sound
