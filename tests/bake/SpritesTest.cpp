/*
 * Tests how sprite text becomes images and how images become atlas pages. Compose runs a text
 * through a small fixed palette and ComposeSprites; the tests compare the images with grids
 * written out by hand, match the complaints for faulty texts, or pass the sprites on to PackAtlas.
 */
#include "bake/sprites/Atlas.h"
#include "bake/sprites/Composer.h"

#include <gmock/gmock.h>

namespace kestrune::bake {
namespace {

using testing::HasSubstr;

std::vector<Sprite> Compose(const std::string& source) {
    const Palette palette(
        SplitLines("grey a=101010 b=808080 c=f0f0f0\nred x=400000 y=800000 z=f00000", "palette.txt"));
    return ComposeSprites(SplitLines(source, "test.txt"), palette);
}

TEST(Sprites, LayersModifiersAndMacrosDrawTheExpectedGrid) {
    // These go after the sprite, so each case also shows that parts and macros may be used before
    // they are defined.
    const std::string parts =
        "\npart hook\n|ab\n|c.\npart step_#\n|a b\nmacro dot x key\nrect 1 1 {key} at {x} 0\nend";
    // Turns run counterclockwise, and numbered parts count from 0, so step_1 is b. Mirroring hook
    // with one shared column gives aba over c.c, and shade 1 then moves a to b and b to c. The
    // loop includes its end: i = 2 puts key red2, which is z, at (2+1)*2-2 = 4.
    const std::pair<std::string, std::string> cases[] = {
        {"\nhook turn 90", "|b.\n|ac"},
        {"\nrect 3 1 a turn -90", "|a\n|a\n|a"},
        {"\nhook flipx swap grey red", "|yx\n|.z"},
        {"\nhook mirrorx 1 shade 1", "|bcb\n|c.c"},
        {"4 3\nstep_1 outline x at 2 1", "|..x.\n|.xbx\n|..x."},
        {"shadow 1 0 x\nhook", "|abx\n|cx."},
        {"\nhook\nrect 2 1 x at 0 1 under\nrect 1 1 a erase\nrect 2 1 z inside", "|.z\n|cx"},
        {"\nrect 3 3 b bevel 1 1", "|ccc\n|cba\n|aaa"},
        {"5 1\nfor i in 0..2\nif {i} != 1\ndot {(i+1)*2-2} red{i}\nend\nend", "|x...z"},
    };
    for (const auto& [source, grid] : cases)
        EXPECT_TRUE(Compose("sprite s " + source + parts)[0].image == Compose("sprite s\n" + grid)[0].image)
            << source;
}

TEST(Sprites, FaultsNameFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"sprite s\n|ab\n|a", "test.txt:3: this row"},
        {"sprite s\n|aq", "test.txt:2: 'q'"},
        {"sprite s\nghost", "test.txt:2: \"ghost\""},
        {"sprite s 1 1\npart s 1 1", "test.txt:2: \"s\" is already defined at test.txt:1"},
        {"sprite s\nt\npart t\ns", "test.txt:1: \"s\" is made of itself"},
        {"sprite s 4 4 border 2 0 2 0", "test.txt:1: the border"},
        {"for i in 0..1\nsprite s 1 1", "test.txt:1: this \"for\""},
        {"macro m\nm\nend\nm", "calls itself"},
        {"macro m w\nrect {w} 1 a\nend\nsprite s\nm 0", "test.txt:5: in test.txt:2: a size"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Compose(fault.first); },
                    testing::ThrowsMessage<SourceError>(HasSubstr(fault.second)));
}

TEST(Atlas, ExtrudesEdgesSkipsPartsAndSpillsOntoANewPage) {
    const auto sprites = Compose("part p\n|abc\n|xyz\nsprite \"Two Words\" border 1 0 1 0\np\n"
                                 "sprite wide pivot 0 1\nrect 6 3 a");
    // An extruded edge adds a pixel on each side, so wide takes 8 by 5 and fills the page's width.
    // The other sprite takes 5 by 4, and 5 + 4 rows exceed 8, so it gets a second page.
    const Atlas atlas = PackAtlas(sprites, 8);
    EXPECT_EQ(atlas.index, R"({"pages": ["Sprites_0.png", "Sprites_1.png"], "sprites": {
  "Two Words": {"page": 1, "x": 1, "y": 1, "width": 3, "height": 2, "pivot": [1, 1], "border": [1, 0, 1, 0]},
  "wide": {"page": 0, "x": 1, "y": 1, "width": 6, "height": 3, "pivot": [0, 1]}
}}
)");
    EXPECT_TRUE(atlas.pages.at(1) == Compose("sprite s\n|aabcc\n|aabcc\n|xxyzz\n|xxyzz")[0].image);
    // With its edges wide needs 8 pixels, so no page of 7 can hold it.
    EXPECT_THROW(PackAtlas(sprites, 7), std::runtime_error);
}

} // namespace
} // namespace kestrune::bake
