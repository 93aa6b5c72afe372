/*
 * Breaks a text into lines and gives each shown letter a pen position relative to the anchor.
 * Build runs three steps in a fixed order: letters are read with their glyphs and colours, lines
 * are found as ranges over those letters, and pens and bounds are computed from the lines. Letters
 * outside every line, such as line breaks and blanks trimmed at a wrap, stay in the list with
 * their pen unset.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Characters.h"
#include "engine/text/FontStyle.h"

#include <algorithm>

namespace kestrune {
namespace {

// Stands for a line break, so that every letter has a glyph; it has no advance and draws nothing.
const Glyph LineBreak;

std::optional<Color> TakeColorCode(std::string_view& text) {
    constexpr std::string_view Mark = "^C";
    constexpr size_t DigitCount = 8;
    // On failure the text is left untouched, so a malformed code is shown as ordinary letters.
    if (!text.starts_with(Mark) || text.size() < Mark.size() + DigitCount)
        return std::nullopt;
    const std::optional<Color> color = Color::FromHex(text.substr(Mark.size(), DigitCount));
    if (color)
        text.remove_prefix(Mark.size() + DigitCount);
    return color;
}

Vector2 ToVector(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

void TextLayout::Build(std::string_view text, FontStyle& style, const Settings& settings) {
    _settings = settings;
    ReadLetters(text, style);
    BreakLines();
    PlaceLines(style);
}

void TextLayout::ReadLetters(std::string_view text, FontStyle& style) {
    _letters.clear();
    std::optional<Color> color;
    while (!text.empty()) {
        if (const std::optional<Color> code = TakeColorCode(text)) {
            // Holds until the next code, across line breaks too.
            color = code;
            continue;
        }
        char32_t character = TakeCharacter(text);
        if (character == U'\t')
            character = U' ';
        // Broken bytes can come from outside, in a player's name, so they are no error of ours.
        if (character == ReplacementCharacter)
            character = U'?';
        if (character == U'\n')
            _letters.push_back({character, &LineBreak});
        else if (character >= U' ')
            _letters.push_back({character, &style.Require(character), color});
    }
}

void TextLayout::BreakLines() {
    _lines.clear();
    // The end itself is allowed as a beginning, so a text that ends in a line break gets a last,
    // empty line. An empty text gets no lines.
    for (size_t begin = 0; !_letters.empty() && begin <= _letters.size();) {
        Line rest{begin, begin};
        while (rest.end < _letters.size() && _letters[rest.end].character != U'\n')
            ++rest.end;
        // WrapPoint answers only places behind at least one inked letter, so each turn moves
        // forward.
        for (size_t next = WrapPoint(rest); next < rest.end; next = WrapPoint(rest)) {
            Line line{rest.begin, next};
            // Blanks at a wrap would shift centred and right-aligned lines. Those at the end of a
            // paragraph are kept.
            while (line.end > line.begin && IsBlank(_letters[line.end - 1].character))
                --line.end;
            _lines.push_back(line);
            rest.begin = next;
        }
        _lines.push_back(rest);
        begin = rest.end + 1;
    }
}

// Where the next line starts; the end of the paragraph when all the rest fits.
size_t TextLayout::WrapPoint(Line rest) const {
    if (_settings.wrapWidth <= 0.0f)
        return rest.end;
    std::optional<size_t> lastBreak;
    bool hasInk = false;
    // Starts one spacing short, because the first letter has none before it.
    int width = -_settings.spacing;
    for (size_t i = rest.begin; i < rest.end; ++i) {
        const Letter& letter = _letters[i];
        width += _settings.spacing + letter.glyph->advance;
        // Blanks add width but never cause a wrap; they may hang over the edge and are trimmed
        // later.
        if (IsBlank(letter.character))
            continue;
        if (hasInk && CanBreakBetween(_letters[i - 1].character, letter.character))
            lastBreak = i;
        // With advances of 5, spacing 1 and a wrap width of 20, the "c" of "ab cd" ends at 23 and
        // wraps at the last allowed break. A word with no such break is cut before the letter that
        // does not fit. The first inked letter always stays, however narrow the width.
        if (hasInk && static_cast<float>(width) > _settings.wrapWidth)
            return lastBreak.value_or(i);
        hasInk = true;
    }
    return rest.end;
}

int TextLayout::Width(Line line) const {
    int width = 0;
    for (size_t i = line.begin; i < line.end; ++i)
        width += _letters[i].glyph->advance + (i > line.begin ? _settings.spacing : 0);
    return width;
}

void TextLayout::PlaceLines(const FontStyle& style) {
    // How many halves of the text lie to the left of the anchor, and how many above it.
    const int halvesLeft = static_cast<int>(_settings.anchor) % 3;
    // Relies on the order of TextAnchor, three columns to a row from the bottom up: LowerRight is
    // 2, which gives two halves left and two above, and UpperLeft is 6, which gives none of
    // either.
    const int halvesAbove = 2 - static_cast<int>(_settings.anchor) / 3;
    const int step = style.LineHeight() + _settings.lineSpacing;
    // Line spacing counts only between lines: three lines of 12 with a spacing of 2 are 40 high.
    const int height = _lines.empty() ? 0 : static_cast<int>(_lines.size()) * step - _settings.lineSpacing;
    // Heights grow upwards from the anchor, so the baselines below go down by one step per line.
    const int top = height * halvesAbove / 2;

    int widest = 0;
    int baseline = top - style.Ascent();
    for (const Line line : _lines) {
        const int width = Width(line);
        int x = -width * halvesLeft / 2;
        for (size_t i = line.begin; i < line.end; ++i) {
            _letters[i].pen = ToVector(x, baseline);
            x += _letters[i].glyph->advance + _settings.spacing;
        }
        widest = std::max(widest, width);
        baseline -= step;
    }
    // The same formula as for a line, so the bounds begin where the widest line does.
    const int left = -widest * halvesLeft / 2;
    _bounds = Rect::FromCorners(ToVector(left, top - height), ToVector(left + widest, top));
}

} // namespace kestrune
