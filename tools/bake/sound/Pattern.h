#pragma once

#include "bake/sound/Synth.h"

namespace kestrune::bake::sound {

// Times are in beats, and double so that triplets still add up after minutes.
struct Note {
    double start = 0.0;
    double beats = 0.0;
    // Zero for a drum's stroke.
    float hertz = 0.0f;
    float force = 1.0f;
};

// A stretch of music: what each track plays in it.
struct Pattern {
    struct Part {
        Line firstLine;
        std::vector<Note> notes;
        double beats = 0.0;
    };
    std::map<std::string, Part> partsByTrack;
    double beats = 0.0;
};

// Reads a "pattern" block. Parts shorter than the longest are repeated to fill it.
Pattern ReadPattern(const Block& block);

// How often `unit` goes into `beats`; nothing when that is not a whole number.
std::optional<int> WholeTimes(double beats, double unit);

} // namespace kestrune::bake::sound
