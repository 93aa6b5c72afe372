#include "core/text/TextManager.h"
#include "engine/drawing/Atlas.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/World.h"
#include "game/TestGame.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

// The width and height that a sprite covers on the screen, in pixels of its picture's own size.
Vector2 ShownSize(const Sprite& sprite) {
    const Picture& picture = *sprite.GetPicture();
    return {picture.texels.width * sprite.Scale().x, picture.texels.height * sprite.Scale().y};
}

// A Chinese player sees the name written in Chinese over the same crest, as large as the Latin title, so that
// the crest neither shrinks nor grows with the language.
TEST(TitleLanguage, ChinesePlayersSeeTheNameInChineseAsLargeAsTheLatinTitle) {
    TestGame game;
    TextManager::SetLanguage(LanguageType::Chinese);
    game.Open("Title");
    const Sprite& logo = *World::Find("Logo")->Get<Sprite>();
    ASSERT_EQ(logo.GetPicture(), Atlas::Find("Title Chinese"));
    const Picture& latin = *Atlas::Find("Title");
    EXPECT_EQ(ShownSize(logo).x, latin.texels.width);
    EXPECT_EQ(ShownSize(logo).y, latin.texels.height);
}

} // namespace
} // namespace kestrune
