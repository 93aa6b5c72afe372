#pragma once

#include "engine/Service.h"
#include "engine/data/NameMap.h"
#include "engine/text/Font.h"
#include "engine/text/FontStyle.h"

namespace kestrune {

// Every font by name, from "Config/Fonts". Fonts stay where they are while the engine runs.
class Fonts : public Service<Fonts> {
public:
    Fonts() {}

    // Null for an unknown name.
    static const Font* Find(std::string_view name);

    // Opens every font file now instead of at its first character; a missing or broken one throws.
    static void Preload();

    // What fonts are made of. An unknown name throws a DataError.
    static FontStyle& Style(std::string_view name);
    static FontFace& Face(std::string_view name);
    static GlyphSheet& Sheet() { return Get()._sheet; }

private:
    static Fonts& Loaded();

    NameMap<FontFace> _faces;
    NameMap<FontStyle> _styles;
    NameMap<Font> _fonts;
    GlyphSheet _sheet;
};

} // namespace kestrune
