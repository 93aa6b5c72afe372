/*
 * Shows a text by arranging it when needed and drawing its glyphs as quads. Setters that affect
 * the arrangement only mark the layout stale; Layout rebuilds it together with the pixel size at
 * the next use, while colour and alpha are applied at drawing and need no rebuild. Measuring
 * another text goes through the same Arrange but with a layout of its own, so the shown one stays
 * untouched.
 */
#include "engine/text/TextMesh.h"

#include "engine/drawing/Canvas.h"
#include "engine/text/Fonts.h"

#include <utility>

namespace kestrune {
namespace {

void DrawQuad(Canvas& canvas, const GlyphQuad& quad, const Transform& toWorld, Vector2 pen, Color color) {
    if (!quad.texture)
        return;
    const Rect area{quad.area.x + pen.x, quad.area.y + pen.y, quad.area.width, quad.area.height};
    canvas.AddQuad(*quad.texture, quad.texels, toWorld, area, color);
}

} // namespace

void TextMesh::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("font", _font);
    fields.Add("text", _text);
    fields.Add("color", _color);
    fields.Add("scale", _scale);
    fields.Add("anchor", _anchor);
    fields.Add("spacing", _spacing);
    fields.Add("lineSpacing", _lineSpacing);
    fields.Add("wrapWidth", _wrapWidth);
}

void TextMesh::Check(const JsonReader& reader) const {
    if (!_font)
        reader.Fail("a text needs a \"font\"");
}

void TextMesh::Draw(Canvas& canvas) {
    if (_color.a <= 0.0f)
        return;
    const std::vector<TextLayout::Letter>& letters = Layout().Letters();
    // Must come after the call of Layout, which may renew the pixel size used here.
    const Transform toWorld = Owner().WorldTransform() * Transform::From({}, 0.0f, _pixelSize);
    const auto colorOf = [this](const TextLayout::Letter& letter) {
        // A code's alpha is multiplied by the mesh's: 0.5 under 0.5 gives 0.25, so fading the mesh
        // fades coloured parts too.
        return letter.color ? letter.color->WithAlpha(letter.color->a * _color.a) : _color;
    };

    // All rims come first, so that none bites into its neighbour's fill.
    for (const TextLayout::Letter& letter : letters)
        DrawQuad(canvas, letter.glyph->rim, toWorld, letter.pen, Color::White.WithAlpha(colorOf(letter).a));
    for (const TextLayout::Letter& letter : letters) {
        const Color color = colorOf(letter);
        DrawQuad(canvas, letter.glyph->fill, toWorld, letter.pen,
                 letter.glyph->isPicture ? Color::White.WithAlpha(color.a) : color);
    }
}

Rect TextMesh::EstimateBounds(std::string_view text) {
    InitOnce();
    TextLayout layout;
    // Arrange also fills the layout, so the bounds may be read only after this line.
    const Transform toUnits = Transform::From({}, 0.0f, Arrange(text, layout));
    return Rect::FromCorners(toUnits.Apply(layout.Bounds().Min()), toUnits.Apply(layout.Bounds().Max()));
}

const TextLayout& TextMesh::Layout() {
    // Comes before the stale check, since an Init may change the text or font.
    InitOnce();
    if (_isLayoutStale) {
        _pixelSize = Arrange(_text, _layout);
        _isLayoutStale = false;
    }
    return _layout;
}

void TextMesh::InitOnce() {
    // The flag is set before Init runs, so an Init that asks for the layout does not start itself
    // again.
    if (!std::exchange(_hasRunInit, true))
        Init();
}

Vector2 TextMesh::Arrange(std::string_view text, TextLayout& layout) {
    // Keeps a line that fits exactly from being wrapped by a rounding error.
    constexpr float Slack = 0.01f;
    if (!_font) {
        layout = {};
        return {};
    }
    const Font::Cut& cut = _font->CutFor(_scale.y);
    // What is left to stretch after the cut's own scale: scale 3 with a cut of 2 gives 1.5.
    const Vector2 zoom = _scale / cut.scale;
    // Spacings are rounded to whole font pixels, as the layout works in integers.
    TextLayout::Settings settings{_anchor, RoundHalfToEven(_spacing * cut.scale),
                                  RoundHalfToEven(_lineSpacing * cut.scale)};
    // Wrapping happens in font pixels: a width of 100 at zoom 1.5 allows about 66.67. A zoom of 0
    // has no such width and leaves the text unwrapped.
    if (_wrapWidth > 0 && zoom.x != 0.0f)
        settings.wrapWidth = static_cast<float>(_wrapWidth) / std::abs(zoom.x) + Slack;

    std::string shown;
    FormatText(shown, text);
    layout.Build(shown, Fonts::Style(cut.style), settings);
    return zoom * _font->TexelWidth();
}

} // namespace kestrune
