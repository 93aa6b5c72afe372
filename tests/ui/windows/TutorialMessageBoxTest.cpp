/*
 * Checks that a tutorial box sizes its panel to its text, by comparing a short message at the
 * default width with a long one at a width of 300 pixels.
 */
#include "ui/windows/TutorialMessageBox.h"

#include "engine/drawing/SlicedSprite.h"
#include "engine/text/TextMesh.h"
#include "game/TestGame.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

// The panel's size in the box's own pixels, which the sprite's scale stretches.
Vector2 PanelSize(const TutorialMessageBox& box) {
    const Vector2 size = box.Background().Size();
    const Vector2 scale = box.Background().Scale();
    return {size.x * scale.x, size.y * scale.y};
}

TEST(TutorialMessageBox, ThePanelGrowsWithItsTextAndHoldsIt) {
    TestGame game;
    const TutorialMessageBox& shortBox =
        *TutorialMessageBox::CreateTutorialMessageBox("Hello", 0.3f, nullptr);
    const TutorialMessageBox& longBox =
        *TutorialMessageBox::CreateTutorialMessageBox("@Tip_Maze", -0.2f, 0.1f, 300.0f, nullptr);
    // The short form of the call takes only a vertical position; the long one takes both
    // coordinates and then the width.
    EXPECT_EQ(shortBox.Owner().LocalPosition().y, 0.3f);
    EXPECT_EQ(longBox.Owner().LocalPosition().x, -0.2f);
    EXPECT_EQ(PanelSize(shortBox).x, TutorialMessageBox::DefaultWidth);
    EXPECT_EQ(PanelSize(longBox).x, 300.0f);
    EXPECT_GT(PanelSize(longBox).y, 2.0f * PanelSize(shortBox).y);

    for (const TutorialMessageBox* box : {&shortBox, &longBox}) {
        const Rect text = box->MessageText().EstimateBounds(box->MessageText().Text());
        // Text is measured in units and the panel in pixels, 100 to the unit. The height adds 24
        // pixels of margin, so a text 0.5 units high needs a panel of 74.
        EXPECT_LE(text.width * 100.0f, PanelSize(*box).x);
        EXPECT_NEAR(text.height * 100.0f + 24.0f, PanelSize(*box).y, 1.0f);
    }
}

} // namespace
} // namespace kestrune
