/*
 * Renders small scenes into a real window's picture and compares single pixels. Show and Square
 * put sprites on the interface layer, Shoot captures a frame, and At and Row read it from the
 * middle. AddMap adds the map camera and the sprite that shows its view, which a test needs to see
 * objects on layer 0. The picture changes only with Shoot, so each change to the scene needs a new
 * one before it is checked.
 */
#include "engine/drawing/Camera.h"
#include "engine/drawing/Canvas.h"
#include "engine/drawing/Mask.h"
#include "engine/drawing/Sprite.h"
#include "engine/drawing/Texture.h"
#include "engine/system/Screen.h"
#include "platform/window/Window.h"
#include "support/TestEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kestrune {

// Stands outside the unnamed namespace so that GoogleTest finds it by argument-dependent lookup
// and prints pixels as numbers in its messages.
void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

// Allows each colour channel a difference of 2 for rounding and ignores alpha.
MATCHER_P(IsAbout, expected, "") {
    return std::abs(arg.r - expected.r) <= 2 && std::abs(arg.g - expected.g) <= 2 &&
           std::abs(arg.b - expected.b) <= 2;
}

// The interface camera on a screen of the base size, where one pixel is one texel.
class Drawing : public testing::Test {
protected:
    // The screen is shared between tests and some of them resize it, so each one starts by setting
    // it back.
    Drawing() { Screen::Get().Resize(Screen::BaseWidth, Screen::BaseHeight); }

    // Shows a texture of one row, or of one pixel, on the interface.
    Sprite& Show(std::string_view kind, std::string_view fields, const std::vector<Pixel>& row = {White}) {
        // Doubled braces are literal ones to fmt. The kind has to be Sprite or derive from it,
        // since the component is fetched as a Sprite.
        const std::string json =
            fmt::format(R"({{"layer": "Interface", "components": {{"{}": {{{}}}}}}})", kind, fields);
        Sprite& sprite = *engine.Make(json).Get<Sprite>();
        sprite.SetTexture(std::make_shared<Texture>(Image{static_cast<int>(row.size()), 1, row}));
        return sprite;
    }

    Sprite& Square(Pixel pixel, float size) {
        Sprite& sprite = Show("Sprite", "", {pixel});
        sprite.SetScale(size);
        return sprite;
    }

    static Sprite& AddMap() {
        Template::Load("Prefab/Camera/MapCamera").Instantiate();
        return *Template::Load("Prefab/Camera/MapView").Instantiate().Get<Sprite>();
    }

    void Shoot() { picture = engine->Capture(); }
    // From the middle of the last picture.
    Pixel At(int x, int y) const { return picture.At(picture.width / 2 + x, picture.height / 2 + y); }

    // One letter for each pixel of a part of the middle row.
    std::string Row(int from, int to) const {
        std::string letters;
        for (int x = from; x < to; ++x) {
            const Pixel pixel = At(x, 0);
            letters += pixel == Red     ? 'r'
                       : pixel == Green ? 'g'
                       : pixel == Blue  ? 'b'
                       : pixel == Black ? '.'
                                        : '?';
        }
        return letters;
    }

    // The order of these members matters: the engine is made after the window and destroyed before
    // it, and the camera needs the engine. It is optional so that a test can close the window
    // early.
    std::optional<platform::Window> window{std::in_place, Resolution{Screen::BaseWidth, Screen::BaseHeight}};
    TestEngine engine;
    Object& camera = Template::Load("Prefab/Camera/InterfaceCamera").Instantiate();
    Image picture;
};

TEST_F(Drawing, OrdersBySortingOrderThenDepthThenCreation) {
    Sprite& red = Square(Red, 10);
    Sprite& green = Square(Green, 10);
    // Switching an object off and on must not move it to the front, as creation decides and not
    // activation.
    red.Owner().SetActive(false);
    red.Owner().SetActive(true);
    Shoot();
    EXPECT_EQ(At(0, 0), Green);

    // A smaller z is nearer and beats the later creation; the sorting order below beats both.
    red.Owner().SetLocalZ(-1.0f);
    Shoot();
    EXPECT_EQ(At(0, 0), Red);

    green.SetSortingOrder(1);
    Shoot();
    EXPECT_EQ(At(0, 0), Green);

    // The interface camera does not draw layer 0, so green disappears.
    green.Owner().SetLayer(0);
    Shoot();
    EXPECT_EQ(At(0, 0), Red);
}

TEST_F(Drawing, MaterialsMixTexelColourAndBackground) {
    struct Case {
        MaterialKind kind;
        Color color;
        Pixel expected;
    };
    Square({40, 40, 40, 255}, 10);
    Sprite& sprite = Square({100, 60, 20, 255}, 10);
    // Tint multiplies with a colour limited to 0 to 1, then blends by alpha: (100 + 40) / 2 = 70.
    // Additive adds the weighted texel: 40 + 100 / 2 = 90. UnitBody brightens by what the colour
    // lacks to white: half a blue adds about 128 to 20, and black gives full white, which at half
    // alpha over 40 is 148.
    for (const auto& [kind, color, expected] : {
             Case{MaterialKind::Tint, {0.5f, 7.0f, -1.0f, 1.0f}, {50, 60, 0}},
             Case{MaterialKind::Tint, {1.0f, 1.0f, 1.0f, 0.5f}, {70, 50, 30}},
             Case{MaterialKind::Additive, {1.0f, 1.0f, 1.0f, 0.5f}, {90, 70, 50}},
             Case{MaterialKind::UnitBody, Color::White, {100, 60, 20}},
             Case{MaterialKind::UnitBody, {1.0f, 1.0f, 0.5f, 1.0f}, {100, 60, 148}},
             Case{MaterialKind::UnitBody, {0.0f, 0.0f, 0.0f, 0.5f}, {148, 148, 148}},
         }) {
        sprite.SetMaterial(kind);
        sprite.SetColor(color);
        Shoot();
        EXPECT_THAT(At(0, 0), IsAbout(expected)) << EnumName(kind);
    }
}

TEST_F(Drawing, CommonMaterialsShareABatchAndHiddenQuadsAreDropped) {
    // The shared picture puts all three on one texture, so that only their materials could split
    // the batch.
    for (const char* material : {"Tint", "Additive", "UnitBody"})
        Show("Sprite", fmt::format(R"("material": "{}")", material)).SetPicture("white");
    // This square lies 300 pixels to the right, outside the view, and the next one is fully
    // transparent. Either would add a quad, and a batch for its own texture, if it were kept.
    Square(Red, 10).Owner().SetLocalPosition({3.0f, 0.0f});
    Square(Red, 10).SetAlpha(0.0f);

    Canvas canvas;
    Camera::Interface()->Draw(canvas);
    ASSERT_EQ(canvas.List().batches.size(), 1U);
    EXPECT_EQ(canvas.List().batches[0].quadCount, 3);
}

TEST_F(Drawing, EachKindLaysOutItsTexels) {
    struct Case {
        const char* kind;
        const char* fields;
        const char* expected;
    };
    // The texture is one row of red, green, green, blue. Tiles start at the left edge and the last
    // is cut off: 7 pixels give rggbrgg. Slicing keeps the outer texels at one pixel each and
    // stretches the middle, so 8 pixels hold six green ones. A clip reaching past the edge ends
    // there, and a reversed fill starts from the right.
    for (const auto& [kind, fields, expected] : {
             Case{"Sprite", R"("scale": [2, 2])", ".rrggggbb."},
             Case{"Sprite", R"("scale": [-1, 2])", "...bggr..."},
             Case{"Sprite", R"("scale": [0, 2])", ".........."},
             Case{"TiledSprite", R"("size": [7, 2])", "..rggbrgg."},
             Case{"TiledSprite", R"("size": [7, 2], "material": "Liquid")", "..ggbrggb."},
             Case{"SlicedSprite", R"("size": [8, 2])", ".rggggggb."},
             Case{"SlicedSprite", R"("size": [5, 2], "anchor": [0, 0])", ".....rgggb"},
             Case{"ClippedSprite", R"("scale": [1, 2], "clip": [0.5, 0, 9, 1])", ".....gb..."},
             Case{"FilledSprite", R"("scale": [1, 2], "fill": 0.75)", "...rgg...."},
             Case{"FilledSprite", R"("scale": [1, 2], "fill": 0.25, "reversed": true)", "......b..."},
         }) {
        Sprite& sprite = Show(kind, fields, {Red, Green, Green, Blue});
        // The sprite is handed a pointer to this local copy, so it has to be disabled before the
        // round ends.
        Picture bordered = *sprite.GetPicture();
        bordered.border = {1, 0, 1, 0};
        sprite.SetPicture(&bordered);
        // Set for each kind, but only the Liquid row differs: its pattern moves on by one texel.
        sprite.GetMaterial().SetFloat("_FlowX", 1.25f);
        Shoot();
        EXPECT_EQ(Row(-5, 5), expected) << kind << " " << fields;
        sprite.SetEnabled(false);
    }
}

TEST_F(Drawing, RadialFillRunsClockwiseFromTheTop) {
    // A fill of 0.6 is 216 degrees. The point -5, -15 lies at about 198 degrees and is filled;
    // -15, -15 lies at 225 and is not. The last point, 25, 0, is outside the square of 40 pixels.
    Show("FilledSprite", R"("method": "Radial", "fill": 0.6, "scale": [40, 40])");
    Shoot();
    EXPECT_THAT((std::array{At(15, 15), At(15, -15), At(-5, -15)}), testing::Each(White));
    EXPECT_THAT((std::array{At(-15, -15), At(-5, 15), At(25, 0)}), testing::Each(Black));
}

TEST_F(Drawing, CoversHaveTheirHoles) {
    Sprite& cover = Square(Red, 1000);
    Material& material = cover.GetMaterial();
    // In world units: the centre is 2 pixels right of the middle and the radius is 4, so the round
    // hole runs from x = -2 to 5. The square one is 4 wide and 20 high, from x = 0 to 3 and up to
    // y = 9. The values are set once and have to survive the change of material.
    material.SetFloat("_CenterX", 0.02f);
    material.SetFloat("_Radius", 0.04f);
    material.SetFloat("_Width", 0.04f);
    material.SetFloat("_Height", 0.2f);

    cover.SetMaterial(MaterialKind::RoundCover);
    Shoot();
    EXPECT_EQ(Row(-3, 7), "r........r");
    EXPECT_EQ(At(5, 3), Red);

    cover.SetMaterial(MaterialKind::SquareCover);
    Shoot();
    EXPECT_EQ(Row(-3, 7), "rrr....rrr");
    EXPECT_EQ(At(3, 9), Black);
    EXPECT_EQ(At(3, 10), Red);
}

TEST_F(Drawing, NestedMasksClipOnlyWhatIsBelowThem) {
    Object& outer = engine.Make(R"({"components": {"Mask": {"size": [6, 6]}}, "children": [
        {"name": "Inner", "components": {"Mask": {"size": [20, 20], "anchor": [0, 0.5]}}}]})");
    Square(Blue, 8);
    Object& content = Square(Red, 100).Owner();
    content.SetParent(outer.Find("Inner"));
    Shoot();
    // The outer mask leaves x = -3 to 2 and the inner one starts at 0, so red keeps just 0 to 2.
    // Blue is not below a mask and shows its full 8 pixels.
    EXPECT_EQ(Row(-5, 5), ".bbbbrrrb.");
    EXPECT_FALSE(Mask::Clips(content, {0.01f, 0.0f}));
    EXPECT_TRUE(Mask::Clips(content, {-0.01f, 0.0f}));
    EXPECT_TRUE(Mask::Clips(content, {0.04f, 0.0f}));
}

TEST_F(Drawing, TexelsAreEquallyWideAtAnyScale) {
    constexpr int TexelCount = 40;
    std::vector<Pixel> stripes(TexelCount, Black);
    // Leaves both end texels black, so each of the 19 white stripes has a dark neighbour on either
    // side.
    for (size_t i = 1; i + 1 < stripes.size(); i += 2)
        stripes[i] = White;
    Sprite& sprite = Show("Sprite", R"("scale": [1, 8])", stripes);
    AddMap();

    for (const int layer : {camera.Layer(), 0}) {
        sprite.Owner().SetLayer(layer);
        for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1440, 811}}) {
            Screen::Get().Resize(width, height);
            Shoot();
            // The light of each white stripe adds up to its true width, of which only the rims are blended.
            std::vector<float> widths{0.0f};
            int blendedCount = 0;
            for (int x = -80; x < 80; ++x) {
                const Pixel pixel = At(x, 0);
                widths.back() += static_cast<float>(pixel.r) / 255.0f;
                blendedCount += pixel != Black && pixel != White;
                // A dark pixel closes a stripe only if light has been gathered, so the several
                // dark pixels of a gap start just one new entry. The entry left open at the end is
                // dropped below.
                if (pixel.r <= 2 && widths.back() > 1.0f)
                    widths.push_back(0.0f);
            }
            widths.pop_back();
            EXPECT_THAT(widths, testing::Each(testing::FloatNear(Screen::PixelScale(), 0.05f))) << width;
            EXPECT_EQ(widths.size(), TexelCount / 2 - 1) << width;
            EXPECT_LE(blendedCount, Screen::PixelScale() == 3.0f ? 0 : TexelCount) << width;
        }
    }
}

TEST_F(Drawing, MapCoversAnyScreenAtTheSmallestZoomAndMapsPointsBothWays) {
    Sprite& view = AddMap();
    view.SetScale(Camera::MinZoom);
    // The view has to ignore its colour, since the corners are still expected to be pure green.
    view.SetColor({1.0f, 0.0f, 0.0f, 0.0f});
    Camera::Main()->Owner().SetLocalPosition({2.0f, 1.0f});
    Square(Green, 5000).Owner().SetLayer(0);
    Object& mark = Square(Blue, 6).Owner();
    mark.SetLayer(0);
    mark.SetLocalPosition({4.5f, 2.5f});

    // The first and last pixels are opposite corners, so a view too small or off centre would show
    // at one of them.
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1023, 767}}) {
        Screen::Get().Resize(width, height);
        Shoot();
        EXPECT_EQ(picture.pixels.front(), Green);
        EXPECT_EQ(picture.pixels.back(), Green);
        const Vector2 point = Camera::Main()->WorldToScreen(mark.WorldPosition());
        EXPECT_EQ(picture.At(static_cast<int>(point.x), static_cast<int>(point.y)), Blue);
        EXPECT_LT(Distance(Camera::Main()->ScreenToWorld(point), mark.WorldPosition()), 1e-4f);
    }
}

TEST_F(Drawing, BloomLiftsOnlyUncoveredGlow) {
    AddMap();
    Sprite& lava = Square(Red, 20);
    lava.Owner().SetLayer(0);
    const auto lightBeside = [&] {
        Shoot();
        // The lava ends at x = 10, so light here, two pixels further out, can only come from
        // bloom.
        return At(12, 0).r;
    };
    EXPECT_EQ(lightBeside(), 0);

    lava.SetGlows(true);
    EXPECT_GT(lightBeside(), 20);

    Camera::Map()->SetBloom(false);
    EXPECT_EQ(lightBeside(), 0);

    Camera::Map()->SetBloom(true);
    // Same place and size as the lava but made later, so it hides the glow completely.
    Square(White, 20).Owner().SetLayer(0);
    EXPECT_EQ(lightBeside(), 0);
}

TEST_F(Drawing, TexturesFollowTheirWritesAndMayOutliveTheWindow) {
    const auto texture = std::make_shared<Texture>(2, 2);
    Show("Sprite", "").SetTexture(texture, {0.0f, 0.0f}, 10.0f);
    // Draws the texture once before it is written, so that the writes have to reach one already in
    // use.
    Shoot();
    texture->Write(1, 1, 1, 1, std::array{Red});
    texture->Write(0, 0, 1, 1, std::array{Blue});
    Shoot();
    // Each texel covers 10 pixels from the middle on, so 15, 15 shows texel 1, 1.
    EXPECT_EQ(At(15, 15), Red);
    EXPECT_EQ(At(5, 5), Blue);
    EXPECT_EQ(At(15, 5), Black);
    EXPECT_THROW(texture->Write(2, 0, 1, 1, std::array{Red}), std::out_of_range);
    // The texture is still held here and by the sprite, so both let go of it after the window is
    // gone.
    window.reset();
}

} // namespace
} // namespace kestrune
