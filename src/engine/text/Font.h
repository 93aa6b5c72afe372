#pragma once

#include "engine/data/Codec.h"
#include "engine/math/Math.h"

namespace kestrune {

class Fields;

// What a text names as its font: a slot of "Config/Fonts" that is filled with styles. Each style is meant
// for one scale of the mesh, at which a font pixel covers exactly one pixel of the base screen.
class Font {
public:
    struct Cut {
        std::string style;
        float scale = 1.0f;

        void Describe(Fields& fields);
    };

    Font(std::string name, std::vector<Cut> cuts);

    const std::string& Name() const { return _name; }
    // The unit of a wrap width, in world units. All fonts share it, so a panel is as wide in every language.
    float TexelWidth() const { return 1.0f / PixelsPerUnit; }
    bool HasGlyph(char32_t character) const;

    // The first cut that keeps its pixels whole at that scale, else the first of all.
    const Cut& CutFor(float meshScale) const;

private:
    std::string _name;
    std::vector<Cut> _cuts;
};

// A field that names a font.
template <>
struct Codec<const Font*> {
    static void Read(const Json& json, const Font*& value, JsonReader& reader);
};

} // namespace kestrune
