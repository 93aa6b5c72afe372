/*
 * Checks how a language is chosen, how keys become texts and how a label adapts to the language.
 * The games here replace the text table with a tiny one before the first use of TextManager, so
 * the missing translations are known exactly. The chosen language is shared by TextManager and the
 * labels, which is why it is set before a label is instantiated.
 */
#include "core/text/TextManager.h"

#include "core/text/LocalizedTextMesh.h"
#include "engine/system/Preferences.h"
#include "engine/text/Fonts.h"
#include "game/TestGame.h"
#include "platform/base/Log.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

struct TextGame : TestGame {
    explicit TextGame(const std::string& locale = {})
        : TestGame([&](EngineSettings& settings) { settings.locale = locale; }) {
        // "@Score" exists in English alone, and its placeholders stand in reverse order to prove
        // that arguments are matched by number.
        WriteAsset("Meta/TextData.json", R"({"English": {"@Score": "{1:F1} of {0}", "@Go": "Go"},
            "Chinese": {"@Go": "走"}, "Korean": {"@Go": "가"}, "Russian": {"@Go": "Вперёд"}})");
    }
};

struct FirstStart {
    const char* locale;
    LanguageType language;
};

using TextManagerFirstStart = testing::TestWithParam<FirstStart>;

TEST_P(TextManagerFirstStart, StoresTheSystemsLanguageWhereThereAreTexts) {
    const TextGame game(GetParam().locale);
    EXPECT_EQ(TextManager::LanguageType(), GetParam().language);
    EXPECT_EQ(Preferences::GetInt("Language", -1), static_cast<int>(GetParam().language));
}

// The Taiwanese locale gets English although there are Chinese texts, and the German one because
// this table has no German. Five characters of the locale make the test name, since GoogleTest
// does not accept the "." and "-" that follow.
INSTANTIATE_TEST_SUITE_P(Locales, TextManagerFirstStart,
                         testing::Values(FirstStart{"zh_CN.UTF-8", LanguageType::Chinese},
                                         FirstStart{"zh_TW.UTF-8", LanguageType::English},
                                         FirstStart{"de_DE.UTF-8", LanguageType::English}),
                         [](const auto& start) { return std::string(start.param.locale, 5); });

TEST(TextManager, ResolvesKeysAndLeavesOtherTextsAlone) {
    const TextGame game("ko_KR");
    // 77 is no language. The texts then come in English, even with a Korean locale.
    Preferences::SetInt("Language", 77);
    // 1.25 is exact in binary, so this pins the rounding of a half: up to 1.3, not to the even
    // 1.2.
    EXPECT_EQ(TextManager::Format("@Score", 3, 1.25f), "1.3 of 3");
    EXPECT_EQ(TextManager::GetText("Go"), "Go");
    // "@45" looks like a key but is returned unchanged and, unlike a missing key, logs no error.
    EXPECT_EQ(TextManager::GetText("@45"), "@45");
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());

    TextManager::SetLanguage(LanguageType::Korean);
    EXPECT_EQ(TextManager::GetText("@Go"), "가");
    // A key without a translation shows as itself and is logged once; there is no fallback to the
    // English text.
    EXPECT_EQ(TextManager::GetText("@Score"), "@Score");
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("@Score")));
}

TEST(LocalizedTextMesh, SwapsItsFontOnceAndShowsTheTranslation) {
    TextGame game;
    const Template& label = game.Define(R"({"components": {"LocalizedTextMesh": {"font": "Romulus",
        "lineSpacing": 3, "_scaleOverrideInfos": [{"Language": "Korean", "Scale": 2}]}}})");
    const struct {
        LanguageType language;
        const char* font;
        float scale;
        float lineSpacing;
        // Line spacing is divided by the font's scale to keep the distance: 3 / 1.25 = 2.4 for
        // Russian. The Korean values fit a font scale of 0.3, giving 3 / 0.3 = 10, with the
        // override then doubling the scale to 0.6.
        const char* text;
    } cases[] = {{LanguageType::English, "Romulus", 1.0f, 3.0f, "Go"},
                 {LanguageType::Russian, "Advocut", 1.25f, 2.4f, "Вперёд"},
                 {LanguageType::Korean, "Korean_Medium", 0.6f, 10.0f, "가"}};
    for (const auto& expected : cases) {
        TextManager::SetLanguage(expected.language);
        TextMesh& mesh = *label.Instantiate().Get<TextMesh>();
        // Both estimates come before the checks below, so a font swap repeated on each call would
        // show there as a wrong scale.
        EXPECT_EQ(mesh.EstimateSize("@Go"), mesh.EstimateSize(expected.text));
        EXPECT_EQ(mesh.GetFont(), Fonts::Find(expected.font));
        EXPECT_FLOAT_EQ(mesh.Scale().x, expected.scale);
        EXPECT_FLOAT_EQ(mesh.LineSpacing(), expected.lineSpacing);
    }
}

} // namespace
} // namespace kestrune
