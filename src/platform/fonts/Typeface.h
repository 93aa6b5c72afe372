#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::platform {

// One character's shape, in pixels from the pen's place on the baseline.
struct GlyphShape {
    struct Dot {
        int x;
        int y;
    };

    std::vector<Dot> dots;
    int advance = 0;
};

// A pixel font's file, opened at the one size it was drawn for.
class Typeface {
public:
    // Throws a DataError that starts with `source`.
    Typeface(std::string bytes, int pixelSize, const std::string& source);
    ~Typeface();

    // None when the face lacks the character.
    std::optional<GlyphShape> Rasterize(char32_t character);

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace kestrune::platform
