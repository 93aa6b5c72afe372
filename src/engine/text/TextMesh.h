#pragma once

#include "engine/drawing/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace kestrune {

// Shows a UTF-8 text in a pixel font. "^C" and eight hexadecimal digits, RRGGBBAA, give what follows that
// colour in place of the mesh's, whose alpha still applies. "$" is a coin and "@" an experience mark.
class TextMesh : public Renderer {
public:
    // Also "font", "text", "color", "scale", "anchor", "spacing", "lineSpacing" and "wrapWidth".
    void Describe(Fields& fields) override;
    void Check(const JsonReader& reader) const override;
    void Wake() override { InitOnce(); }
    void Draw(Canvas& canvas) override;

    const Font* GetFont() const { return _font; }
    void SetFont(const Font* font) { Change(_font, font); }

    // As it was set, before FormatText.
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text) { Change(_text, text); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Apart from the object's scale.
    Vector2 Scale() const { return _scale; }
    void SetScale(Vector2 scale) { Change(_scale, scale); }
    void SetScale(float scale) { SetScale({scale, scale}); }

    TextAnchor Anchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor) { Change(_anchor, anchor); }

    // Extra room between letters and between lines, in pixels at scale 1.
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { Change(_lineSpacing, spacing); }

    // In texels of the font, whatever the mesh's scale; 0 for no wrapping.
    int WrapWidth() const { return _wrapWidth; }
    void SetWrapWidth(int texels) { Change(_wrapWidth, texels); }

    // What a text would cover if this mesh showed it, in the object's own units.
    Rect EstimateBounds(std::string_view text);
    Vector2 EstimateSize(std::string_view text) { return EstimateBounds(text).Size(); }
    // The mesh's own text as it is drawn.
    const TextLayout& Layout();

protected:
    // Runs once, on waking or before the first layout or measurement, whichever comes first.
    virtual void Init() {}
    // Turns a text into what is shown or measured.
    virtual void FormatText(std::string& target, std::string_view source) { target = source; }

private:
    template <class Field, class Value>
    void Change(Field& field, const Value& value) {
        if (field == value)
            return;
        field = value;
        _isLayoutStale = true;
    }

    void InitOnce();
    // Answers the size of a font pixel in the object's units.
    Vector2 Arrange(std::string_view text, TextLayout& layout);

    const Font* _font = nullptr;
    std::string _text;
    Color _color;
    Vector2 _scale{1.0f, 1.0f};
    TextAnchor _anchor = TextAnchor::UpperLeft;
    float _spacing = 0.0f;
    float _lineSpacing = 0.0f;
    int _wrapWidth = 0;

    bool _hasRunInit = false;
    bool _isLayoutStale = true;
    TextLayout _layout;
    Vector2 _pixelSize;
};

} // namespace kestrune
