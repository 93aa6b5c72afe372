#include "core/text/LocalizedTextMesh.h"
#include "core/text/TextManager.h"
#include "engine/data/Resources.h"
#include "engine/text/Characters.h"
#include "engine/text/Font.h"
#include "game/TestGame.h"

#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

// Every translation against the English texts, which are the source of all others.
namespace kestrune {
namespace {

using Texts = NameMap<std::string>;
using Languages = std::map<LanguageType, Texts>;

// Placeholders ("{0}", "{1:F1}") and colour switches ("^CFF6666FF"), which the code fills in or reads.
const std::regex Marker(R"(\{\d+(:[^}]*)?\}|\^C[0-9A-Fa-f]{8})");

// Texts that a translation may leave as they are in English, because the language writes them so too.
const std::map<LanguageType, std::set<std::string, std::less<>>> SameAsEnglish{
    // "OK" is understood everywhere; the "x" of a multiplier is a sign, not a word.
    {LanguageType::French,
     {"OK", "x{0} @",
      // French ends its plurals in "s" as well, and writes these words as English does.
      "s", "Menu", "Boss", "Golem", "Total", "Champion", "Brute", "Options", "Zoom", "Runes", "Barricade",
      "Deck", "Date", "Version"}},
    {LanguageType::German,
     {"OK", "x{0} @",
      // German writes these words as English does.
      "Portal", "Boss", "Golem", "Veteran", "Deck", "Zoom", "Version", "Community"}},
    {LanguageType::Russian, {"OK", "x{0} @"}},
    {LanguageType::Korean, {"OK", "x{0} @"}},
    {LanguageType::Chinese, {"OK", "x{0} @"}},
    {LanguageType::Japanese, {"OK", "x{0} @"}},
};

std::vector<std::string> MarkersOf(const std::string& text) {
    std::vector<std::string> markers;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), Marker); found != std::sregex_iterator();
         ++found)
        markers.push_back(found->str());
    std::ranges::sort(markers);
    return markers;
}

// What the player reads of a text, without the markers.
std::string Readable(const std::string& text) {
    return std::regex_replace(text, Marker, "");
}

bool HasLetters(const std::string& text) {
    return std::ranges::any_of(Readable(text), [](char byte) {
        return (byte & 0x80) != 0 || std::isalpha(static_cast<unsigned char>(byte)) != 0;
    });
}

bool IsEdge(char byte) {
    return byte == ' ' || byte == '\n';
}

// The merged texts of the built assets, and one language's share of them.
class TextContent : public testing::TestWithParam<LanguageType> {
protected:
    void SetUp() override {
        _languages = Resources::Read<Languages>("Meta/TextData");
        ASSERT_TRUE(_languages.contains(LanguageType::English));
        // Every language the options offer must have its texts; a lost file must not pass unseen.
        ASSERT_TRUE(_languages.contains(GetParam())) << "there are no " << EnumName(GetParam()) << " texts";
    }

    const Texts& English() const { return _languages.at(LanguageType::English); }
    const Texts& Translation() const { return _languages.at(GetParam()); }

    // Each key of the translation that English has as well, with both texts.
    template <class Visit>
    void ForEachPair(const Visit& visit) const {
        for (const auto& [key, text] : Translation()) {
            if (const auto english = English().find(key); english != English().end())
                visit(key, english->second, text);
        }
    }

    TestGame _game;
    Languages _languages;
};

TEST_P(TextContent, HasEveryEnglishKeyAndNoOther) {
    std::vector<std::string> missing;
    std::vector<std::string> unknown;
    for (const auto& [key, text] : English()) {
        if (!Translation().contains(key))
            missing.push_back(key);
    }
    for (const auto& [key, text] : Translation()) {
        if (!English().contains(key))
            unknown.push_back(key);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_THAT(unknown, testing::IsEmpty());
}

// The code fills the placeholders and joins some texts to others without a separator of its own.
TEST_P(TextContent, KeepsThePlaceholdersColoursAndEdgesOfTheEnglish) {
    ForEachPair([](const std::string& key, const std::string& english, const std::string& text) {
        EXPECT_EQ(MarkersOf(text), MarkersOf(english)) << key << ": " << text;
        if (text.empty())
            return;
        if (IsEdge(english.front()) || IsEdge(text.front())) {
            EXPECT_EQ(text.front(), english.front()) << key << " begins otherwise: \"" << text << '"';
        }
        if (IsEdge(english.back()) || IsEdge(text.back())) {
            EXPECT_EQ(text.back(), english.back()) << key << " ends otherwise: \"" << text << '"';
        }
    });
}

TEST_P(TextContent, LeavesNoTextInEnglish) {
    const auto& allowed = SameAsEnglish.at(GetParam());
    ForEachPair([&](const std::string& key, const std::string& english, const std::string& text) {
        if (text == english && HasLetters(text)) {
            EXPECT_TRUE(allowed.contains(text)) << key << " is still English: " << text;
        }
    });
}

TEST_P(TextContent, HasAGlyphForEveryCharacterInEveryFontOfTheLanguage) {
    TextManager::SetLanguage(GetParam());
    ASSERT_EQ(TextManager::LanguageType(), GetParam());
    // Each base font that layouts use, as this language's texts replace it.
    std::vector<const Font*> fonts;
    for (const char* base : {"Advocut", "Romulus", "Alagard"}) {
        const std::string label =
            R"({"components": {"LocalizedTextMesh": {"font": ")" + std::string(base) + "\"}}}";
        fonts.push_back(_game.Make(label).Get<LocalizedTextMesh>()->GetFont());
    }
    std::set<char32_t> reported;
    for (const auto& [key, text] : Translation()) {
        const std::string readable = Readable(text);
        for (std::string_view rest = readable; !rest.empty();) {
            const char32_t character = TakeCharacter(rest);
            if (character == U'\n' || reported.contains(character))
                continue;
            for (const Font* font : fonts) {
                if (!font->HasGlyph(character)) {
                    ADD_FAILURE() << key << ": " << font->Name() << " has no U+" << std::hex
                                  << static_cast<uint32_t>(character) << " in \"" << text << '"';
                    reported.insert(character);
                    break;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextContent,
                         testing::Values(LanguageType::French, LanguageType::German, LanguageType::Russian,
                                         LanguageType::Korean, LanguageType::Chinese, LanguageType::Japanese),
                         [](const auto& language) { return std::string(EnumName(language.param)); });

} // namespace
} // namespace kestrune
