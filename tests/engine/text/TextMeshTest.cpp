/*
 * Checks the layout, size and drawing of text meshes with the game's real fonts. Each test makes a
 * mesh in an engine of its own, sets its text and style, and reads the result back through Layout,
 * EstimateSize or the vertices of a canvas. Every setter may change the layout, so results are
 * read only after all are set.
 */
#include "engine/text/TextMesh.h"

#include "engine/drawing/Canvas.h"
#include "engine/text/Fonts.h"
#include "platform/base/Log.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

using Lines = std::vector<std::u32string>;

TextMesh& MakeText(TestEngine& engine) {
    return *engine.Make(R"({"components": {"TextMesh": {"font": "Advocut"}}})").Get<TextMesh>();
}

// Each line is a range of indices into the letters, with the end left out. Colour codes are not
// letters and so do not appear, and a blank line gives an empty string.
Lines LinesOf(TextMesh& mesh) {
    Lines lines;
    for (const auto [begin, end] : mesh.Layout().Lines()) {
        lines.emplace_back();
        for (size_t i = begin; i < end; ++i)
            lines.back() += mesh.Layout().Letters()[i].character;
    }
    return lines;
}

TEST(TextMesh, BreaksLinesWhereEachScriptAllows) {
    // In turn: spaces at a wrap vanish but those after a written line break stay; a word that is
    // too long is cut; a mark after a space stays with its word; closing marks may not begin a
    // line, nor opening ones end it; Korean breaks at spaces; broken bytes become question marks,
    // and an unfinished colour code stays as text.
    const struct {
        const char* text;
        const char* widest;
        Lines lines;
    } cases[] = {{"aa ^CFF0000FFaa  aa\n\n aa", "aa aa", {U"aa aa", U"aa", U"", U" aa"}},
                 {"aaaaa", "aa", {U"aa", U"aa", U"a"}},
                 {"aa aa !", "aa aa", {U"aa", U"aa !"}},
                 {"一二三。四", "一二三", {U"一二", U"三。四"}},
                 {"あい「う」", "あいう", {U"あい", U"「う」"}},
                 {"가 나다라", "가나다라", {U"가", U"나다라"}},
                 {"a\xE3\x81z\xC0\x80^C12\xF0", "", {U"a??z??^C12?"}}};
    TestEngine engine;
    TextMesh& mesh = MakeText(engine);
    for (const auto& [text, widest, lines] : cases) {
        // Wrapping is switched off before measuring, or the width of the case before would wrap
        // the sample. An empty sample measures 0 and so leaves wrapping off.
        mesh.SetWrapWidth(0);
        mesh.SetWrapWidth(RoundHalfToEven(mesh.EstimateSize(widest).x / mesh.GetFont()->TexelWidth()));
        mesh.SetText(text);
        EXPECT_EQ(LinesOf(mesh), lines) << text;
    }
}

TEST(TextMesh, EveryLanguagesFontIsAsLargeAsTheOneItReplaces) {
    const struct {
        const char* base;
        const char* font;
        float scale;
    } cases[] = {{"Advocut", "Korean_Small", 0.25f},  {"Romulus", "Korean_Medium", 0.3f},
                 {"Alagard", "Korean_Large", 0.35f},  {"Advocut", "Tensentypedata", 0.25f},
                 {"Romulus", "Sc_Mediumdata", 0.35f}, {"Alagard", "Sc_Strokedata", 0.4f},
                 {"Advocut", "Jp_Normaldata", 0.25f}, {"Romulus", "Jp_Mediumdata", 0.35f},
                 {"Alagard", "Jp_Strokedata", 0.4f},  {"Romulus", "Advocut", 1.25f}};
    TestEngine engine;
    TextMesh& mesh = MakeText(engine);
    mesh.SetWrapWidth(115);
    const auto measure = [&mesh](const char* font, float scale) {
        mesh.SetFont(Fonts::Find(font));
        mesh.SetScale(scale);
        // Keeps the gap between lines equal after scaling: at a scale of 0.25 the spacing is 8,
        // and 8 * 0.25 = 2. The wrap width stays the same, so both fonts must also break the text
        // at the same places.
        mesh.SetLineSpacing(2.0f / scale);
        return mesh.EstimateSize("English Français Größe 简体中文 日本語 Русский 한국어 $@");
    };
    for (const auto& [base, font, scale] : cases)
        EXPECT_LT(Distance(measure(base, 1.0f), measure(font, scale)), 1e-4f) << font;
}

TEST(TextMesh, AnchorsAlignEachLineOnWholePixels) {
    TestEngine engine;
    TextMesh& mesh = MakeText(engine);
    mesh.SetText("HH\nH");
    mesh.SetSpacing(1.0f);
    mesh.SetLineSpacing(1.0f);
    // An H is 6 wide and 12 high here: 6 + 1 + 6 = 13 and 12 + 1 + 12 = 25.
    EXPECT_EQ(mesh.Layout().Bounds(), (Rect{0.0f, -25.0f, 13.0f, 25.0f}));
    mesh.SetAnchor(TextAnchor::MiddleCenter);
    // Centring the 13 wide line would start it at -6.5, which is moved to a whole pixel. The
    // second line is 6 wide and is centred by itself at -3.
    EXPECT_EQ(mesh.Layout().Letters().front().pen, (Vector2{-6.0f, 2.0f}));
    EXPECT_EQ(mesh.Layout().Letters().back().pen, (Vector2{-3.0f, -11.0f}));
    mesh.SetAnchor(TextAnchor::LowerRight);
    EXPECT_EQ(mesh.Layout().Letters().back().pen, (Vector2{-6.0f, 2.0f}));
}

TEST(TextMesh, DrawsRimsFirstAndLeavesPicturesUntinted) {
    TestEngine engine;
    TextMesh& mesh = MakeText(engine);
    mesh.SetText("a^C00FF00FFb$");
    mesh.SetColor({1.0f, 0.0f, 0.0f, 0.2f});
    Canvas canvas;
    canvas.Begin(480, 270, {}, 1.0f, Color::Black);
    mesh.Draw(canvas);
    // One quad each: the rims of a and b, then a in the mesh's red, b in the green of its colour
    // code, and the picture. Colours are multiplied by their alpha, 0.2 * 255 = 51, so the rims
    // and the picture keep their own colours but fade with the mesh.
    const std::vector<std::array<uint8_t, 4>> tints{
        {51, 51, 51, 51}, {51, 51, 51, 51}, {51, 0, 0, 51}, {0, 51, 0, 51}, {51, 51, 51, 51}};
    ASSERT_EQ(canvas.List().vertices.size(), tints.size() * 4);
    for (size_t i = 0; i < tints.size(); ++i)
        EXPECT_EQ(canvas.List().vertices[i * 4].tint, tints[i]) << i;
}

TEST(TextMesh, AMissingGlyphIsAnError) {
    TestEngine engine;
    TextMesh& mesh = MakeText(engine);
    EXPECT_TRUE(mesh.GetFont()->HasGlyph(U'语'));
    EXPECT_FALSE(mesh.GetFont()->HasGlyph(U'\U00013000'));
    // The character is measured as a question mark, and the log names it once.
    EXPECT_EQ(mesh.EstimateSize("\U00013000"), mesh.EstimateSize("?"));
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("U+13000")));
}

// Both overrides show in the size if they run twice: the scale would grow to four times, and one
// letter would become four.
class DoubledText : public TextMesh {
    void Init() override { SetScale(Scale() * 2.0f); }
    void FormatText(std::string& target, std::string_view source) override {
        TextMesh::FormatText(target, std::string(source) + std::string(source));
    }
};

TEST(TextMesh, ADerivedMeshIsSetUpOnceEvenIfItWasNeverActive) {
    TestEngine engine;
    // The kind must be registered before a definition can name it.
    ComponentKinds::Get().Add<DoubledText>("DoubledText");
    Object& object = engine.Make(R"({"active": false, "components": {"DoubledText": {"font": "Advocut"}}})");
    const Vector2 expected = MakeText(engine).EstimateSize("HH") * 2.0f;
    // The object was never active, so asking for the size has to set the mesh up. Activating it
    // afterwards must not do so again.
    EXPECT_EQ(object.Get<TextMesh>()->EstimateSize("H"), expected);
    object.SetActive(true);
    EXPECT_EQ(object.Get<TextMesh>()->EstimateSize("H"), expected);
}

} // namespace
} // namespace kestrune
