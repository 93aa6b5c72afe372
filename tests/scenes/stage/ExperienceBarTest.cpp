/*
 * Tests the bar that shows a player's experience and the box that lists a new level's rewards.
 * Both tests start an animation, let game time pass and then compare the numbers, positions and
 * sizes it leaves.
 */
#include "scenes/stage/ExperienceBar.h"

#include "core/data/DataManager.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/text/TextMesh.h"
#include "game/TestGame.h"
#include "scenes/stage/LevelUpBox.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

constexpr std::string_view BarJson = R"({
    "layer": "Interface",
    "components": {"ExperienceBar": {"_barContentsParentTransform": "Contents", "_expTexts": ["Numbers"]}},
    "children": [
        {"name": "Contents"},
        {"name": "Numbers", "components": {"TextMesh": {"font": "Advocut", "text": ""}}}
    ]
})";

TEST(ExperienceBar, FillsAtAWholeBarInTwoSecondsAndEndsOnTheExactNumbers) {
    TestGame game;
    ExperienceBar& bar = *game.Make(BarJson).Get<ExperienceBar>();
    bar.SetLevelUpEXP(2000);
    bar.SetValue(0.25f);
    const RoutineHandle fill = bar.FillTo(1.0f);
    // At two seconds for a whole bar, the way from 0.25 to 1 takes 0.75 * 2 = 1.5 seconds: still
    // running after 1.4, over after 1.55.
    game.RunFor(1.4f);
    EXPECT_TRUE(fill.IsRunning());
    EXPECT_LT(bar.FillRatio(), 1.0f);
    game.RunFor(0.15f);
    EXPECT_FALSE(fill.IsRunning());
    EXPECT_EQ(bar.FillRatio(), 1.0f);
    EXPECT_NEAR(bar.Owner().Find("Contents")->LocalPosition().x, ExperienceBar::ContentsX(1.0f), 1e-6f);
    EXPECT_EQ(bar.Owner().Find("Numbers")->Get<TextMesh>()->Text(), "2000 / 2000");

    // A target not above the bar ends at once and changes nothing.
    EXPECT_FALSE(bar.FillTo(1.0f).IsRunning());
    EXPECT_FALSE(bar.FillTo(0.5f).IsRunning());
    EXPECT_EQ(bar.FillRatio(), 1.0f);
}

TEST(LevelUpBox, ListsTheLevelsRewardsInAPanelThatFitsThemAndRunsItsCloseActionOnce) {
    TestGame game;
    DataManager::Init();
    // A level without a box gives null, so a caller has to check the result.
    EXPECT_EQ(LevelUpBox::CreateLevelUpBox(1, nullptr, {}), nullptr);

    // One row more adds 60 to the panel's height and raises the window by 0.3.
    const struct {
        int level;
        int rows;
        float height;
        float y;
    } cases[] = {
        // Level 2 brings a deck slot, gems and gold; level 3 no slot.
        {2, 3, 206.0f, 1.0f},
        {3, 2, 146.0f, 0.7f},
    };
    for (const auto& c : cases) {
        int closed = 0;
        LevelUpBox* const box = LevelUpBox::CreateLevelUpBox(c.level, nullptr, [&closed] { ++closed; });
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->RowCount(), c.rows) << c.level;
        Object& window = *box->Owner().Find("Window");
        EXPECT_NEAR(window.LocalPosition().y, c.y, 1e-5f) << c.level;
        EXPECT_EQ(window.Find("Panel")->Get<SlicedSprite>()->Size().y, c.height) << c.level;
        game.RunFor(0.6f);
        box->HideWindow();
        // The second call comes while the window is already closing and must not run the close
        // action again, which the count of 1 below proves.
        box->HideWindow();
        game.RunFor(0.6f);
        // The box is still asked here, so closing must not have destroyed it.
        EXPECT_FALSE(box->IsWindowVisible());
        EXPECT_EQ(closed, 1) << c.level;
    }
}

} // namespace
} // namespace kestrune
