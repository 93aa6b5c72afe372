/*
 * Loads the font configuration at the first request and hands out fonts, styles and faces by name.
 * Lookups go through Loaded, which reads and checks the whole configuration before it stores any
 * of it. Only a font may be asked for under an unknown name without an exception.
 */
#include "engine/text/Fonts.h"

#include "engine/data/Resources.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr std::string_view ConfigName = "Config/Fonts";

// Serves only while reading; its faces and styles are moved into the service, and its cuts become
// Font objects.
struct Config {
    NameMap<FontFace> faces;
    NameMap<FontStyle> styles;
    NameMap<std::vector<Font::Cut>> fonts;

    void Describe(Fields& fields) {
        fields.Add("faces", faces);
        fields.Add("styles", styles);
        fields.Add("fonts", fonts);
    }
};

template <class T>
T& Require(NameMap<T>& table, std::string_view what, std::string_view name) {
    const auto found = table.find(name);
    // FailUnknown has to throw, since the line after it uses the iterator.
    if (found == table.end())
        JsonReader(Resources::FileOf(ConfigName)).FailUnknown(what, name);
    return found->second;
}

} // namespace

const Font* Fonts::Find(std::string_view name) {
    const NameMap<Font>& fonts = Loaded()._fonts;
    const auto found = fonts.find(name);
    return found == fonts.end() ? nullptr : &found->second;
}

void Fonts::Preload() {
    for (auto& [name, face] : Loaded()._faces)
        face.Open();
}

FontStyle& Fonts::Style(std::string_view name) {
    return Require(Loaded()._styles, "style", name);
}

FontFace& Fonts::Face(std::string_view name) {
    return Require(Loaded()._faces, "face", name);
}

Fonts& Fonts::Loaded() {
    Fonts& self = Get();
    // Fonts that are present mark the configuration as loaded, which is why they are stored last.
    if (!self._fonts.empty())
        return self;
    auto config = Resources::Read<Config>(ConfigName);
    NameMap<Font> fonts;
    for (const auto& [name, cuts] : config.fonts) {
        // The test for emptiness must come first, as an empty list has no smallest scale.
        if (cuts.empty() || std::ranges::min(cuts, {}, &Font::Cut::scale).scale <= 0.0f)
            throw DataError(Resources::FileOf(ConfigName) + ": \"" + name +
                            "\" needs styles with scales above 0");
        fonts.emplace(name, Font(name, cuts));
    }
    // Nothing is stored until every font has passed, so an exception above leaves the service
    // unloaded and the next request reads again.
    self._faces = std::move(config.faces);
    self._styles = std::move(config.styles);
    self._fonts = std::move(fonts);
    return self;
}

} // namespace kestrune
