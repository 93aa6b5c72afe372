#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <vector>

namespace kestrune {

class FontStyle;
struct Glyph;

// The point of a text that lies on its object. Its column also aligns the lines.
enum class TextAnchor {
    LowerLeft,
    LowerCenter,
    LowerRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    UpperLeft,
    UpperCenter,
    UpperRight,
};

// A text broken into lines, with every glyph on a whole font pixel counted from the anchor.
class TextLayout {
public:
    struct Settings {
        TextAnchor anchor = TextAnchor::UpperLeft;
        int spacing = 0;
        int lineSpacing = 0;
        // 0 for no wrapping.
        float wrapWidth = 0.0f;
    };

    struct Letter {
        char32_t character;
        const Glyph* glyph;
        // That of the last colour code before it.
        std::optional<Color> color;
        Vector2 pen;
    };

    // The letters from `begin` up to but without `end`.
    struct Line {
        size_t begin;
        size_t end;
    };

    void Build(std::string_view text, FontStyle& style, const Settings& settings);

    const std::vector<Letter>& Letters() const { return _letters; }
    const std::vector<Line>& Lines() const { return _lines; }
    Rect Bounds() const { return _bounds; }

private:
    void ReadLetters(std::string_view text, FontStyle& style);
    void BreakLines();
    size_t WrapPoint(Line rest) const;
    int Width(Line line) const;
    void PlaceLines(const FontStyle& style);

    Settings _settings;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    Rect _bounds;
};

} // namespace kestrune
