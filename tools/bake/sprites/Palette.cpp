/*
 * Reads the palette lines into named ramps and a map from key to colour, and turns the words of
 * other lines into colours. The constructor fills both maps, and the lookups afterwards only read
 * them. A word that names nothing ends in Fail on its line. Shading and quantising pick a
 * neighbouring place in a ramp and never mix new colours.
 */
#include "bake/sprites/Palette.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace kestrune::bake {
namespace {

// The length is tested first, so that entry[1] and entry[2] exist. The parse must also reach the
// end: "k=12345g" stops at the g and fails.
Rgba ParseEntry(const Line& line, std::string_view entry) {
    constexpr std::string_view Form = "k=rrggbb";
    unsigned rgb = 0;
    const char* const end = entry.data() + entry.size();
    if (entry.size() != Form.size() || entry[1] != '=' || std::from_chars(&entry[2], end, rgb, 16).ptr != end)
        line.Fail(fmt::format("\"{}\" is not of the form {}", entry, Form));
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
}

// Needs a ramp of at least one colour. In a ramp of 4, index 5 gives place 3 and index -2 gives
// place 0.
Rgba ClampedAt(const Ramp& ramp, int index) {
    return ramp[std::clamp(index, 0, static_cast<int>(ramp.size()) - 1)];
}

} // namespace

Palette::Palette(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        Ramp& ramp = _ramps[line.Word(0)];
        do {
            // Word 0 is the ramp's name, so the colour for place n is word n + 1.
            const std::string& entry = line.Word(ramp.size() + 1);
            ramp.push_back(ParseEntry(line, entry));
            // The '.' is in the map from the start, so no ramp can claim it.
            if (!_keys.emplace(entry[0], ramp.back()).second)
                line.Fail(fmt::format("the key '{}' is taken", entry[0]));
        } while (ramp.size() + 1 < line.words.size());
    }
}

Rgba Palette::OfKey(const Line& line, char key) const {
    const auto found = _keys.find(key);
    if (found == _keys.end())
        line.Fail(fmt::format("'{}' is not in the palette", key));
    return found->second;
}

Rgba Palette::Colour(const Line& line, std::string_view word) const {
    if (word.size() == 1)
        return OfKey(line, word[0]);
    // "steel2:40" resolves "steel2" by a second call, then fades it to 40 percent.
    if (const size_t colon = word.find(':'); colon != std::string_view::npos)
        return Faded(Colour(line, word.substr(0, colon)), line.ToInt(word.substr(colon + 1)));
    const auto ramp = _ramps.find(word.substr(0, word.size() - 1));
    // A last character below '0' becomes a huge index through the cast and fails here too.
    if (ramp == _ramps.end() || static_cast<size_t>(word.back() - '0') >= ramp->second.size())
        line.Fail(fmt::format("\"{}\" is not a colour", word));
    return ramp->second[word.back() - '0'];
}

Ramp Palette::Colours(const Line& line, const std::string& word) const {
    // A ramp's name wins over the same word read as keys.
    if (const auto named = _ramps.find(word); named != _ramps.end())
        return named->second;
    Ramp ramp;
    for (const char key : word)
        ramp.push_back(OfKey(line, key));
    return ramp;
}

Rgba Palette::Shade(Rgba colour, int steps) const {
    if (colour.a == 0 || steps == 0)
        return colour;
    for (const auto& [name, ramp] : _ramps) {
        // Opacity is left out of the comparison, so a faded colour still finds its ramp; its own
        // opacity is put back below.
        const auto found = std::ranges::find_if(ramp, [&](Rgba entry) { return IsSameHue(entry, colour); });
        if (found != ramp.end()) {
            Rgba shaded = ClampedAt(ramp, static_cast<int>(found - ramp.begin()) + steps);
            shaded.a = colour.a;
            return shaded;
        }
    }
    return colour;
}

bool IsSameHue(Rgba a, Rgba b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

Rgba Faded(Rgba colour, int percent) {
    // Scales the opacity already there: 255 at 40 percent gives 102.
    colour.a = static_cast<uint8_t>(std::clamp(colour.a * percent / 100, 0, 255));
    return colour;
}

Rgba Quantise(const Ramp& ramp, float level) {
    // With 4 colours, level 0.5 gives place 2, and level 1 gives 4, which is clamped to 3.
    return ClampedAt(ramp, static_cast<int>(level * static_cast<float>(ramp.size())));
}

} // namespace kestrune::bake
