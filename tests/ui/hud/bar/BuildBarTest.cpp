/*
 * Checks the build bar's buttons and the panel that holds them. Each test makes a widget from its
 * template, changes its type, gold, cooldown, name or visibility, and reads the resulting
 * pictures, texts and positions. Prices and free barricades come from the running battle, so some
 * tests change the manager's count first.
 */
#include "HudWidgets.h"

#include "core/data/DataManager.h"
#include "engine/drawing/ClippedSprite.h"
#include "ui/hud/bar/BottomPanel.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/windows/Tooltip.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

// The tints expected on the icon and on the price when the gold does not reach.
constexpr Color Grey{0.15f, 0.15f, 0.15f, 1.0f};
constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};

using BuildBar = HudWidgets;

TEST_F(BuildBar, EmptySlotsShowTheirBlockedFacesWithoutAPrice) {
    BuildButton& trap = Make<BuildButton>("Prefab/UI/HUD/BuildButton");
    // TrapType::Count means that the slot holds no trap.
    trap.SetType(TrapType::Count);
    EXPECT_EQ(PictureOf(trap, "Up/Icon"), "BuildButton_blocked");
    EXPECT_EQ(PictureOf(trap, "Down/Icon"), "BuildButton_blocked");
    EXPECT_FALSE(Child(trap, "Price").IsActiveSelf());
    EXPECT_FALSE(Child(trap, "PriceShadow").IsActiveSelf());

    BuildButton& consumable = Make<BuildButton>("Prefab/UI/HUD/ConsumableButton");
    consumable.SetType(ConsumableTrapType::Bomb);
    EXPECT_EQ(PictureOf(consumable, "Up/Icon"), "icon_consumable_Bomb");
    EXPECT_EQ(PictureOf(consumable, "Up/Cooldown"), "icon_consumable_Bomb");
    // The same button goes from a bomb to empty, so the pictures of the bomb have to be replaced.
    consumable.SetType(ConsumableTrapType::Count);
    EXPECT_EQ(PictureOf(consumable, "Up/Icon"), "BuildButton_consumable_blocked");
    EXPECT_EQ(PictureOf(consumable, "White"), "BuildButton_consumable_white");
}

TEST_F(BuildBar, GreysATrapOneGoldShortAndShowsTheLivePrice) {
    BuildButton& button = Make<BuildButton>("Prefab/UI/HUD/BuildButton");
    button.SetType(TrapType::Barricade);
    // Free while the stage's free barricades last.
    EXPECT_EQ(TextOf(button, "Price").Text(), "0");

    // With no free barricades left, the button has to go over to the real price.
    manager->SetFreeBarricadeCount(0);
    const int price = DataManager::GetTrapPrice(TrapType::Barricade);
    // At a price of 0, one gold less would be negative and the comparison below would say nothing.
    ASSERT_GT(price, 0);
    // Gold equal to the price is enough: at a price of 50, 50 leaves the button white and 49 turns
    // it grey.
    button.UpdateGold(price);
    EXPECT_EQ(TextOf(button, "Price").Text(), std::to_string(price));
    EXPECT_EQ(TextOf(button, "PriceShadow").Text(), std::to_string(price));
    EXPECT_EQ(Child(button, "Up/Icon").Get<Sprite>()->GetColor(), Color::White);
    EXPECT_EQ(TextOf(button, "Price").GetColor(), Color::White);

    button.UpdateGold(price - 1);
    EXPECT_EQ(Child(button, "Up/Icon").Get<Sprite>()->GetColor(), Grey);
    EXPECT_EQ(Child(button, "Down/Icon").Get<Sprite>()->GetColor(), Grey);
    EXPECT_EQ(TextOf(button, "Price").GetColor(), Red);
}

TEST_F(BuildBar, TheFreeBarricadeTooltipCountsWhatIsLeft) {
    BuildButton& button = Make<BuildButton>("Prefab/UI/HUD/BuildButton");
    button.SetType(TrapType::Barricade);
    button.SetGameUIManager(hud);
    button.TooltipOnly = true;
    button.IsFreeBarricadeButton = true;
    // One left and two left differ in the noun as well as in the number.
    const std::pair<int, std::string_view> cases[] = {{1, "1 more barricade for"},
                                                      {2, "2 more barricades for"}};
    for (const auto& [count, phrase] : cases) {
        // The count changes after the button is set up, so the tooltip has to read it at the
        // click.
        manager->SetFreeBarricadeCount(count);
        button.OnClick();
        EXPECT_THAT(TextOf(*hud->_waveTooltip, "Desc").Text(), testing::HasSubstr(std::string(phrase)))
            << count;
    }
    EXPECT_EQ(TextOf(*hud->_waveTooltip, "Title").Text(), "Free Barricades");
}

TEST_F(BuildBar, TheRechargeShowsWithinTheButton) {
    BuildButton& button = Make<BuildButton>("Prefab/UI/HUD/ConsumableButton");
    button.SetType(ConsumableTrapType::Snare);
    // The value is held between 0 and 1 before it becomes the second number of the clip: -0.06
    // gives 0, 0.5 stays and 1.4 gives 1. Both faces have to agree, whichever is showing.
    for (const auto& [value, shown] : {std::pair{-0.06f, 0.0f}, {0.5f, 0.5f}, {1.4f, 1.0f}}) {
        button.SetCooldown(value);
        for (const std::string_view face : {"Up/Cooldown", "Down/Cooldown"})
            EXPECT_EQ(Child(button, face).Get<ClippedSprite>()->Clip(), (Rect{0.0f, shown, 1.0f, 1.0f}))
                << value;
    }
}

TEST_F(BuildBar, TakesItsIndexFromTheNumberAfterTheFirstUnderscore) {
    // Only the part between the first underscore and the next one or the end counts, and it must
    // be a number as a whole: "12" from DeckButton_12_b gives 12, while "4x" gives 0 despite its
    // leading digit. A name without an underscore gives 0 too.
    const std::pair<std::string_view, int> cases[] = {
        {"BuildButton_3", 3}, {"DeckButton_12_b", 12}, {"BuildButton_x", 0}, {"BuildButton", 0}, {"B_4x", 0}};
    for (const auto& [name, index] : cases) {
        BuildButton& button = Make<BuildButton>("Prefab/UI/HUD/BuildButton");
        button.Owner().SetName(std::string(name));
        // The name is set after the button is made, so the index is read only once a frame has
        // run.
        Step();
        EXPECT_EQ(button.Index(), index) << name;
    }
}

TEST_F(BuildBar, SlidesUpAndBackOnceForEachChange) {
    BottomPanel& bar = Make<BottomPanel>("Prefab/UI/HUD/BottomPanel");
    // A frame runs before the resting positions are noted, as the later checks measure from them.
    Step();
    const Vector2 down = bar.Owner().LocalPosition();
    const Object& openButton = Child(bar, "OpenButton");
    const Vector2 openAtRest = openButton.LocalPosition();

    bar.Toggle();
    StepFor(0.4f);
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_NEAR(bar.Owner().LocalPosition().y, down.y + 0.42f, 1e-4f);
    // The open button is a child of the bar and moves down by the same 0.42, which cancels the
    // bar's rise.
    EXPECT_NEAR(openButton.LocalPosition().y, openAtRest.y - 0.42f, 1e-4f);

    // A second show neither moves the bar nor flashes its light again.
    bar.Show();
    Step();
    EXPECT_NEAR(bar.Owner().LocalPosition().y, down.y + 0.42f, 1e-4f);
    // A new flash would still be visible one frame after the call, so an alpha of zero shows that
    // none began.
    EXPECT_EQ(Child(bar, "OpenButton/Light").Get<Sprite>()->Alpha(), 0.0f);

    bar.Toggle();
    StepFor(0.4f);
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_NEAR(bar.Owner().LocalPosition().y, down.y, 1e-4f);
    EXPECT_NEAR(openButton.LocalPosition().y, openAtRest.y, 1e-4f);
    // The bar is already down, so this hide must not light the close button either.
    bar.Hide();
    Step();
    EXPECT_EQ(Child(bar, "CloseButton/Light").Get<Sprite>()->Alpha(), 0.0f);
}

} // namespace
} // namespace kestrune
