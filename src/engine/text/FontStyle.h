#pragma once

#include "engine/data/Fields.h"
#include "engine/text/GlyphSheet.h"

#include <unordered_map>

namespace kestrune {

struct Glyph {
    GlyphQuad fill;
    // The outline and the shadow.
    GlyphQuad rim;
    int advance = 0;
    // A picture keeps its own colours.
    bool isPicture = false;
};

// One font file, which is opened when a character is first asked of it, at the latest.
class FontFace {
public:
    void Describe(Fields& fields);
    void Open();
    std::optional<platform::GlyphShape> Rasterize(char32_t character);

private:
    std::string _file;
    int _size = 0;
    // Pixels by which its glyphs are lifted to stand level with those of the other faces.
    int _raise = 0;
    std::shared_ptr<platform::Typeface> _typeface;
};

// One look of text: faces that stand in for each other, a rim and the measures of a line, in font pixels.
class FontStyle {
public:
    void Describe(Fields& fields);

    int LineHeight() const { return _lineHeight; }
    // From the top of a line to its baseline.
    int Ascent() const { return _ascent; }

    // Null when no face has the character. A glyph stays where it is while the engine runs.
    const Glyph* Find(char32_t character);
    // The same, but a missing character is logged as an error and shown as a question mark.
    const Glyph& Require(char32_t character);

private:
    std::optional<Glyph> MakeGlyph(char32_t character) const;
    std::optional<Glyph> MakePictureGlyph(std::string_view name) const;
    std::optional<platform::GlyphShape> Rasterize(char32_t character) const;

    // The first that has a character draws it.
    std::vector<std::string> _faces;
    // Asked first for Chinese and Japanese characters, whose forms differ between the two languages.
    std::string _ideographFace;
    // Font pixels to one pixel of a face.
    int _zoom = 1;
    int _outline = 0;
    // How far the rim is drawn out downwards.
    int _shadow = 0;
    int _lineHeight = 0;
    int _ascent = 0;
    int _capitalHeight = 0;

    std::unordered_map<char32_t, std::optional<Glyph>> _glyphs;
};

} // namespace kestrune
