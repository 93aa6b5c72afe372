#include "engine/text/Font.h"

#include "engine/text/Fonts.h"

#include <cmath>

namespace kestrune {

void Font::Cut::Describe(Fields& fields) {
    fields.Add("style", style);
    fields.Add("scale", scale);
}

Font::Font(std::string name, std::vector<Cut> cuts) : _name(std::move(name)), _cuts(std::move(cuts)) {}

bool Font::HasGlyph(char32_t character) const {
    return Fonts::Style(_cuts.front().style).Find(character) != nullptr;
}

const Font::Cut& Font::CutFor(float meshScale) const {
    constexpr float Tolerance = 0.0001f;
    for (const Cut& cut : _cuts) {
        if (std::abs(std::remainder(meshScale, cut.scale)) < Tolerance)
            return cut;
    }
    return _cuts.front();
}

void Codec<const Font*>::Read(const Json& json, const Font*& value, JsonReader& reader) {
    value = Fonts::Find(reader.String(json));
    if (!value)
        reader.FailUnknown("font", reader.String(json));
}

} // namespace kestrune
