#pragma once

#include "bake/sound/Settings.h"

// The sources that a layer can start from: oscillators, noises, struck bodies, grains and the voice.
namespace kestrune::bake::sound {

// What a generator is asked to make. It takes its own keys from the settings; its level does not matter.
struct Order {
    Settings& settings;
    Dice& dice;
    size_t frames = 0;
    // Multiplies every frequency.
    float tune = 1.0f;
};

using Generator = std::function<Samples(Order&)>;

// Null when the name is not that of a generator.
const Generator* FindGenerator(std::string_view name);

// The frequency at each sample: "pitch" with its vibrato and its random wander.
Samples TakePitch(Order& order, float usualJitter = 0.0f);

// Moves smoothly between random values from -1 to 1, `rate` of them a second.
Samples Wander(size_t frames, float rate, Dice& dice);

// What to add around a jump of +2 at phase 0 to keep it from aliasing (a polynomial band-limited step).
float SmoothJump(float phase, float phaseStep);

Samples Voice(Order& order);

} // namespace kestrune::bake::sound
