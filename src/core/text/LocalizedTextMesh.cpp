/*
 * Shows translated text and fits a mesh laid out in a base font to the current language. Check
 * rejects any other font at load, which Init relies on when it uses the font's position to pick a
 * replacement. FormatText translates the source first and leaves the rest of the formatting to
 * TextMesh.
 */
#include "core/text/LocalizedTextMesh.h"

#include "engine/text/Fonts.h"

#include <algorithm>

namespace kestrune {
namespace {

using FontInfos = std::array<LocalizedTextMesh::FontInfo, 3>;

constexpr std::array BaseFonts{"Advocut", "Romulus", "Alagard"};
// Every font table keeps the order of BaseFonts, since one index serves them all.
constexpr FontInfos LatinFonts{{{"Advocut", 1.0f}, {"Romulus", 1.0f}, {"Alagard", 1.0f}}};

// What stands in for each base font.
FontInfos FontTable(LanguageType language) {
    switch (language) {
    case LanguageType::Korean:
        return {{{"Korean_Small", 0.25f}, {"Korean_Medium", 0.3f}, {"Korean_Large", 0.35f}}};
    case LanguageType::Chinese:
        return {{{"Tensentypedata", 0.25f}, {"Sc_Mediumdata", 0.35f}, {"Sc_Strokedata", 0.4f}}};
    case LanguageType::Japanese:
        return {{{"Jp_Normaldata", 0.25f}, {"Jp_Mediumdata", 0.35f}, {"Jp_Strokedata", 0.4f}}};
    case LanguageType::Russian:
        return {{{"Advocut", 1.0f}, {"Advocut", 1.25f}, {"Alagard", 1.0f}}};
    default:
        return LatinFonts;
    }
}

// One past the last for a font that is no base font.
size_t BaseFontIndex(const Font* font) {
    const auto found = std::ranges::find(BaseFonts, font, [](const char* name) { return Fonts::Find(name); });
    return static_cast<size_t>(found - BaseFonts.begin());
}

} // namespace

void LocalizedTextMesh::ScaleOverrideInfo::Describe(Fields& fields) {
    fields.Add("Language", Language);
    fields.Add("Scale", Scale);
}

void LocalizedTextMesh::Describe(Fields& fields) {
    TextMesh::Describe(fields);
    fields.Add("_scaleOverrideInfos", _scaleOverrideInfos);
}

void LocalizedTextMesh::Check(const JsonReader& reader) const {
    TextMesh::Check(reader);
    if (BaseFontIndex(GetFont()) == BaseFonts.size())
        reader.Fail("a localised text must be laid out in Advocut, Romulus or Alagard");
}

void LocalizedTextMesh::Init() {
    const LanguageType language = TextManager::LanguageType();
    if (language == LanguageType::English)
        return;
    // The index has to be taken before SetFont, while the mesh still has its base font. For a font
    // outside the three, at() would throw.
    const FontInfo replacement = FontTable(language).at(BaseFontIndex(GetFont()));
    SetFont(Fonts::Find(replacement.Font));
    for (const ScaleOverrideInfo& info : _scaleOverrideInfos) {
        // An override replaces the layout's scale, and the last match wins. It must come before
        // the font factor, which is multiplied onto it.
        if (info.Language == language)
            SetScale(info.Scale);
    }
    // For Korean in place of Romulus the factor is 0.3: scale 2 becomes 0.6 and line spacing 1.2
    // becomes 4, and their product stays 2.4.
    SetScale(Scale() * replacement.Scale);
    // Lines keep their distance in the world.
    SetLineSpacing(LineSpacing() / replacement.Scale);
}

void LocalizedTextMesh::FormatText(std::string& target, std::string_view source) {
    TextMesh::FormatText(target, TextManager::GetText(source));
}

} // namespace kestrune
