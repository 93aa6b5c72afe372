/*
 * Covers small helpers: number formatting, instantiating templates, rotating a vector and the
 * version label. Number formatting depends on the language held by TextManager, so those tests
 * need a running game and set the language before they format. The rotation is plain arithmetic
 * and needs no game.
 */
#include "core/utility/Utility.h"

#include "core/VersionNumber.h"
#include "core/text/TextManager.h"
#include "core/utility/Vector2Extension.h"
#include "engine/data/Enum.h"
#include "engine/sound/SoundSource.h"
#include "engine/text/Format.h"
#include "game/TestGame.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(Utility, GroupsDigitsAndWritesZero) {
    TestGame game;
    EXPECT_EQ(Utility::IntToFormattedString(0), "0");
    EXPECT_EQ(Utility::IntToFormattedString(999), "999");
    // The sign does not count as a digit when the groups are formed.
    EXPECT_EQ(Utility::IntToFormattedString(-1234567), "-1,234,567");
}

// Every number the game writes, grouped by the helper or by a pattern as the result window's totals are, or
// with decimals as the tooltips and the multipliers are, follows the language of the texts.
TEST(Utility, WritesNumbersAsTheLanguageDoes) {
    TestGame game;
    const struct {
        LanguageType language;
        std::string_view grouped;
        std::string_view decimals;
    } cases[] = {
        {LanguageType::English, "1,234,567", "x1.50 1,234.50 0.5"},
        {LanguageType::German, "1.234.567", "x1,50 1.234,50 0,5"},
        {LanguageType::French, "1\u202F234\u202F567", "x1,50 1\u202F234,50 0,5"},
        {LanguageType::Russian, "1\u202F234\u202F567", "x1,50 1\u202F234,50 0,5"},
        {LanguageType::Japanese, "1,234,567", "x1.50 1,234.50 0.5"},
    };
    for (const auto& each : cases) {
        TextManager::SetLanguage(each.language);
        EXPECT_EQ(Utility::IntToFormattedString(1234567), each.grouped) << EnumName(each.language);
        // The pattern and the helper take separate calls to the same result, so a change to one
        // alone shows here.
        EXPECT_EQ(FormatNumber(1234567, "#,#"), each.grouped) << EnumName(each.language);
        EXPECT_EQ(Utility::IntToFormattedString(999), "999") << EnumName(each.language);
        EXPECT_EQ(Format("x{0:F2} {1:N2} {2}", 1.5f, 1234.5, 0.5f), each.decimals) << EnumName(each.language);
    }
    // The language is set through static calls, so English is put back for the tests that follow.
    TextManager::SetLanguage(LanguageType::English);
}

TEST(Utility, MakesTheObjectEvenWithoutTheComponentAskedFor) {
    TestGame game;
    Object& parent = World::Create("Parent");
    const Template& source = game.Define(R"({"components": {"SoundSource": {}}})");
    EXPECT_EQ(Utility::Instantiate<SoundSource>(&source, &parent)->Owner().Parent(), &parent);
    // The template has no VersionNumber, so the result is null, yet the object is made and stays
    // under the parent. With the first call that makes two children; the null template adds none.
    EXPECT_EQ(Utility::Instantiate<VersionNumber>(&source, &parent), nullptr);
    EXPECT_EQ(Utility::Instantiate<SoundSource>(nullptr, &parent), nullptr);
    EXPECT_EQ(parent.Children().size(), 2U);
}

TEST(Vector2Extension, TurnsCounterClockwise) {
    // A quarter turn maps (x, y) to (-y, x), so (1, 2) becomes (-2, 1). The distance allows for
    // rounding in sine and cosine.
    EXPECT_LT(Distance(Vector2Extension::RotateWithDegree({1.0f, 2.0f}, 90.0f), {-2.0f, 1.0f}), 1e-6f);
}

TEST(VersionNumber, ShowsTheLabelInItsFirstFrame) {
    TestGame game;
    const Object& label = game.Make(
        R"({"components": {"TextMesh": {"font": "Advocut"}, "VersionNumber": {"_textMesh": "."}}})");
    game.RunFrames();
    // The TextMesh is given no text of its own, so this can only come from VersionNumber. It has
    // to change with the version.
    EXPECT_EQ(label.Get<TextMesh>()->Text(), "v1.06m");
}

} // namespace
} // namespace kestrune
