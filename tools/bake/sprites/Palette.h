#pragma once

#include "bake/common/Image.h"
#include "bake/common/Source.h"

#include <map>

namespace kestrune::bake {

// Colours in order, from dark to light.
using Ramp = std::vector<Rgba>;

// The game's colours. Each has one character, by which grids name it, and a place in a named ramp.
class Palette {
public:
    explicit Palette(const std::vector<Line>& lines);

    Rgba OfKey(const Line& line, char key) const;
    // A key ("k") or a place in a ramp ("steel2"), with an optional opacity in percent ("k:40").
    Rgba Colour(const Line& line, std::string_view word) const;
    // The name of a ramp, or a run of keys.
    Ramp Colours(const Line& line, const std::string& word) const;
    // The colour that many steps lighter, or darker if negative, in its own ramp.
    Rgba Shade(Rgba colour, int steps) const;

private:
    std::map<char, Rgba> _keys{{'.', Rgba{}}};
    std::map<std::string, Ramp, std::less<>> _ramps;
};

bool IsSameHue(Rgba a, Rgba b);
Rgba Faded(Rgba colour, int percent);
// The colour at a level from 0 to 1.
Rgba Quantise(const Ramp& ramp, float level);

} // namespace kestrune::bake
