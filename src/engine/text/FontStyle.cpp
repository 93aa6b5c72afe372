/*
 * Turns characters into glyphs ready for drawing. A style asks its faces for a character's dots,
 * enlarges them into a fill and, where it has an outline or a shadow, a larger rim, and puts both
 * on the sheet that all styles share. The result is kept in the style, so later requests for that
 * character are only a lookup. Styles know faces by name and reach them through Fonts, which owns
 * both.
 */
#include "engine/text/FontStyle.h"

#include "engine/data/Resources.h"
#include "engine/drawing/Atlas.h"
#include "engine/text/Characters.h"
#include "engine/text/Fonts.h"
#include "platform/base/Log.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

using Dots = std::vector<platform::GlyphShape::Dot>;

constexpr Pixel FillInk{255, 255, 255, 255};
constexpr Pixel RimInk{20, 14, 28, 255};

// Makes each dot a square of `side` whose corner lies at the dot's place times `zoom`, plus `offset`, and
// draws that square out downwards by `drop`.
Dots Enlarge(const Dots& dots, int zoom, int side, int offset = 0, int drop = 0) {
    // With zoom 2, side 4, offset -1 and drop 1, the dot (3, 0) covers x 5 to 8 and y -2 to 2: one
    // pixel around its plain square of 6 to 7 by 0 to 1, and one more below. Squares of
    // neighbouring dots may overlap, so the result can hold the same place twice.
    Dots result;
    for (const auto dot : dots) {
        for (int y = -drop; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                result.push_back({dot.x * zoom + offset + x, dot.y * zoom + offset + y});
        }
    }
    return result;
}

} // namespace

void FontFace::Describe(Fields& fields) {
    fields.Add("file", _file);
    fields.Add("size", _size);
    fields.Add("raise", _raise);
}

void FontFace::Open() {
    if (!_typeface)
        _typeface = std::make_shared<platform::Typeface>(Resources::ReadFile(_file), _size, _file);
}

std::optional<platform::GlyphShape> FontFace::Rasterize(char32_t character) {
    Open();
    std::optional<platform::GlyphShape> shape = _typeface->Rasterize(character);
    if (shape) {
        for (auto& dot : shape->dots)
            dot.y += _raise;
    }
    return shape;
}

void FontStyle::Describe(Fields& fields) {
    fields.Add("faces", _faces);
    fields.Add("ideographFace", _ideographFace);
    fields.Add("zoom", _zoom);
    fields.Add("outline", _outline);
    fields.Add("shadow", _shadow);
    fields.Add("lineHeight", _lineHeight);
    fields.Add("ascent", _ascent);
    fields.Add("capitalHeight", _capitalHeight);
}

const Glyph* FontStyle::Find(char32_t character) {
    auto found = _glyphs.find(character);
    // A miss is stored too, as an empty optional, so the faces are not searched again for it. The
    // map never moves its elements when it grows, which keeps the pointers handed out valid.
    if (found == _glyphs.end())
        found = _glyphs.emplace(character, MakeGlyph(character)).first;
    return found->second ? &*found->second : nullptr;
}

const Glyph& FontStyle::Require(char32_t character) {
    static const Glyph Nothing;
    if (const Glyph* glyph = Find(character))
        return *glyph;
    // Logged at each request, not just the first, because the stored miss comes back through Find
    // without a word.
    Log::Error(fmt::format("no font has the character U+{:04X}", static_cast<uint32_t>(character)));
    const Glyph* standIn = Find(U'?');
    // A style that lacks even the question mark gets a glyph with no advance and no textures, so
    // callers need no null check.
    return standIn ? *standIn : Nothing;
}

std::optional<Glyph> FontStyle::MakeGlyph(char32_t character) const {
    // These two are decided before any face is asked, so a face's own "$" or "@" is never shown.
    if (character == U'$')
        return MakePictureGlyph("glyph_coin");
    if (character == U'@')
        return MakePictureGlyph("glyph_exp");
    const std::optional<platform::GlyphShape> shape = Rasterize(IsFixedBlank(character) ? U' ' : character);
    if (!shape)
        return std::nullopt;

    // A shape without dots, such as a space, gets a quad without a texture but keeps its advance.
    Glyph glyph{.fill = Fonts::Sheet().Add(Enlarge(shape->dots, _zoom, _zoom), FillInk),
                .advance = shape->advance * _zoom};
    // The rim also lies under the fill and does not widen the advance, so rims of close letters
    // can overlap.
    if (_outline > 0 || _shadow > 0)
        glyph.rim =
            Fonts::Sheet().Add(Enlarge(shape->dots, _zoom, _zoom + 2 * _outline, -_outline, _shadow), RimInk);
    return glyph;
}

std::optional<Glyph> FontStyle::MakePictureGlyph(std::string_view name) const {
    const Picture* picture = Atlas::Require(name);
    if (!picture)
        return std::nullopt;
    const Vector2 size = picture->texels.Size() * static_cast<float>(_zoom);
    // Centres the picture on the height of a capital and rounds down to a whole pixel: a capital
    // height of 10 and a picture 7 high give 1.5, thus 1. A picture taller than a capital starts
    // below the baseline.
    const float bottom = std::floor((static_cast<float>(_capitalHeight) - size.y) * 0.5f);
    return Glyph{.fill = {picture->texture, picture->texels, {0.0f, bottom, size.x, size.y}},
                 .advance = static_cast<int>(size.x) + _zoom,
                 .isPicture = true};
}

std::optional<platform::GlyphShape> FontStyle::Rasterize(char32_t character) const {
    std::optional<platform::GlyphShape> shape;
    // If this face lacks the character, the shape stays empty and the loop below tries the
    // ordinary faces in order.
    if (!_ideographFace.empty() && IsIdeographic(character))
        shape = Fonts::Face(_ideographFace).Rasterize(character);
    for (size_t i = 0; !shape && i < _faces.size(); ++i)
        shape = Fonts::Face(_faces[i]).Rasterize(character);
    return shape;
}

} // namespace kestrune
