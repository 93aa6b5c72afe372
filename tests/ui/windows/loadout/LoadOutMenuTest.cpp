/*
 * Plays the load-out window inside a battle scene and checks that its grid, its slots, the hud's
 * buttons, the consumable column and the preview agree after clicks and hovers. Each test begins
 * with Open, apart from unlocks made before it, which fills the profile, opens the stage and waits
 * for the window. The tests then call the window's handlers directly, step the scene and read the
 * result from the menu, the hud or the profile. Lists and cursors are compared right after a
 * click, while sizes, places and the shutter need time to move.
 */
#include "battle/BattleScene.h"

#include "engine/controls/ScrollArea.h"
#include "engine/data/Enum.h"
#include "engine/drawing/Sprite.h"
#include "engine/sound/Sound.h"
#include "game/Unlocks.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/windows/loadout/LoadOutMenu.h"
#include "ui/windows/loadout/LoadOutWidget.h"

#include <fmt/core.h>

#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace kestrune {
namespace {

// The test room, whose deck has empty slots, so that the window opens by itself half a second after the
// start.
class LoadOut : public BattleScene {
protected:
    // The profile is filled before the stage opens, so that the window and the hud start from this
    // deck. The ASSERT macros return without a value, which is why this gives back nothing and
    // leaves its result in menu.
    void Open(int size, std::vector<TrapType> deck) {
        UserProfile::StageProfile()->SetDeckSize(size);
        UserProfile::StageProfile()->NormalDeck = std::move(deck);
        OpenStage(Room, LateWave);
        ASSERT_NE(hud, nullptr);
        menu = hud->_loadOutMenu.Get();
        // Half a second until the window opens, and the rest for it to grow.
        StepFor(1.2f);
        ASSERT_TRUE(menu->IsWindowVisible());
    }

    std::vector<TrapType> SlotKinds() const {
        std::vector<TrapType> kinds;
        for (const Ref<BuildButton>& slot : menu->_slotButtons)
            kinds.push_back(slot->Type());
        return kinds;
    }
    // The same list read from the hud's buttons; comparing it with SlotKinds shows that a click
    // reached both places.
    std::vector<TrapType> DeckKinds() const {
        std::vector<TrapType> kinds;
        for (const Ref<BuildButton>& button : hud->AvailableTrapButtons())
            kinds.push_back(button->Type());
        return kinds;
    }
    // Searches by the object's name, because a cell's Type can read Count instead of its kind, as
    // a blocked one does. It returns a reference and so has no null for a missing cell; it throws,
    // which fails the test.
    AvailableTrapButton& Cell(TrapType type) const {
        for (const Ref<AvailableTrapButton>& button : menu->TrapButtons()) {
            if (button->Owner().Name() == fmt::format("LoadOutTrap_{}", EnumName(type)))
                return *button;
        }
        throw std::runtime_error("no such cell");
    }
    // The arrows dim where the column ends.
    bool IsArrowLit(std::string_view arrow) const {
        const Object& face = *menu->Owner().Find(fmt::format("Panel/Consumables/{}/Up", arrow));
        return face.Get<Sprite>()->GetColor() == Color::White;
    }
    float ShutterY() const { return menu->Owner().Find("Panel/Preview/Shutter")->LocalPosition().y; }

    LoadOutMenu* menu = nullptr;
};

TEST_F(LoadOut, BuildsTheGridInItsOrderWithLockedKindsBlockedAndTheSlotsOfTheDeck) {
    // A fresh player has only the dart and the spike; the bolt comes with the clear of its stage.
    Open(5, {TrapType::Bolt, TrapType::Dart});
    const auto& cells = menu->TrapButtons();
    ASSERT_EQ(cells.size(), 18u);
    EXPECT_EQ(cells[0]->Type(), TrapType::Dart);
    EXPECT_EQ(cells[8]->Type(), TrapType::Spike);
    EXPECT_EQ(cells[2]->Type(), TrapType::Count);
    // Five slots and four locked places; the locked bolt shows as an empty slot.
    EXPECT_EQ(SlotKinds(), (std::vector{TrapType::Count, TrapType::Dart, TrapType::Count, TrapType::Count,
                                        TrapType::Count}));
    // The names count from 1, the vector from 0.
    EXPECT_EQ(menu->_slotButtons[4]->Owner().Name(), "BuildButton_5");
    // The window describes the first cell and plays its preview.
    EXPECT_EQ(menu->CurrentTrapType(), TrapType::Dart);
    EXPECT_EQ(menu->PreviewName(), "Dart");
    EXPECT_FALSE(menu->DownArrow()->IsActiveSelf());
}

TEST_F(LoadOut, AClickTakesAnEquippedTrapOutAndPutsItBackIntoTheFirstEmptySlotWithAPopIn) {
    Open(3, {TrapType::Dart});
    // From Dart, empty, empty the spike goes into the second slot; taking the dart out then
    // empties the first without moving the spike.
    menu->OnClickTrapButton(TrapType::Spike);
    menu->OnClickTrapButton(TrapType::Dart);
    EXPECT_EQ(SlotKinds(), (std::vector{TrapType::Count, TrapType::Spike, TrapType::Count}));
    EXPECT_EQ(DeckKinds(), SlotKinds());
    EXPECT_FALSE(Cell(TrapType::Dart).Owner().Find("Highlight")->IsActiveSelf());
    // Lets the spike's pop-in run out, so that its sound is not counted with the dart's.
    StepFor(0.3f);

    const int smashes = Sound::PlayCount("boulder_smash");
    menu->OnClickTrapButton(TrapType::Dart);
    // A single step, so that the lists can be checked while the slot is still large.
    Step();
    EXPECT_EQ(SlotKinds(), (std::vector{TrapType::Dart, TrapType::Spike, TrapType::Count}));
    EXPECT_EQ(DeckKinds(), SlotKinds());
    EXPECT_TRUE(Cell(TrapType::Dart).Owner().Find("Highlight")->IsActiveSelf());
    // The slot that took it pops in from eight times its size.
    const Object& slot = menu->_slotButtons[0]->Owner();
    EXPECT_GT(slot.LocalScale().x, 2.0f);
    StepFor(0.3f);
    EXPECT_FLOAT_EQ(slot.LocalScale().x, 1.0f);
    EXPECT_EQ(Sound::PlayCount("boulder_smash"), smashes + 1);
}

TEST_F(LoadOut, QuickClicksLeaveEverySlotAtItsSizeAndThePanelWhereItWas) {
    Unlock(TrapType::Bolt);
    Open(3, {});
    const Object& panel = *menu->Owner().Find("Panel");
    // Taken before the first click, since the pop-ins shake the panel.
    const Vector2 rest = panel.LocalPosition();
    menu->OnClickTrapButton(TrapType::Dart);
    StepFor(0.05f);
    // Taken out and put back in the middle of its pop-in, and the next slot pops while the first shakes.
    menu->OnClickTrapButton(TrapType::Dart);
    menu->OnClickTrapButton(TrapType::Dart);
    StepFor(0.12f);
    menu->OnClickTrapButton(TrapType::Spike);
    StepFor(0.06f);
    menu->OnClickTrapButton(TrapType::Bolt);
    // Long enough for every motion to end. A pop-in or shake that took a half-way value for its
    // resting one would leave a slot enlarged or the panel shifted here.
    StepFor(0.6f);
    for (const Ref<BuildButton>& slot : menu->_slotButtons)
        EXPECT_FLOAT_EQ(slot->Owner().LocalScale().x, 1.0f) << slot->Owner().Name();
    EXPECT_EQ(panel.LocalPosition(), rest);

    // Closed in the middle of a pop-in, the window leaves nothing enlarged.
    menu->OnClickTrapButton(TrapType::Spike);
    menu->OnClickTrapButton(TrapType::Spike);
    Step();
    // Switching the object off gives the motions no more frames, so sizes and places have to be
    // put right at once.
    menu->Owner().SetActive(false);
    EXPECT_FLOAT_EQ(menu->_slotButtons[1]->Owner().LocalScale().x, 1.0f);
    EXPECT_EQ(panel.LocalPosition(), rest);
}

TEST_F(LoadOut, TheConsumableColumnEquipsTheFirstAndMovesOnlyWithinItsEnds) {
    // The snare, the bomb and the repair kit are open; the profile holds none.
    for (const ConsumableTrapType kind :
         {ConsumableTrapType::Snare, ConsumableTrapType::Bomb, ConsumableTrapType::Repair})
        Unlock(kind);
    Open(3, {TrapType::Dart});
    ASSERT_GE(menu->ConsumableButtons().size(), 2u);
    EXPECT_EQ(menu->ConsumableCursor(), 0);
    EXPECT_EQ(hud->_consumableButtons.front()->ConsumableType(), ConsumableTrapType::Snare);

    EXPECT_FALSE(IsArrowLit("Up"));
    EXPECT_TRUE(IsArrowLit("Down"));
    // The sound marks a real move: its count stays the same when a click at either end does
    // nothing.
    const int locks = Sound::PlayCount("metal_lock");
    menu->OnClickConsumableUp();
    EXPECT_EQ(Sound::PlayCount("metal_lock"), locks);
    EXPECT_EQ(menu->ConsumableCursor(), 0);

    menu->OnClickConsumableDown();
    EXPECT_EQ(Sound::PlayCount("metal_lock"), locks + 1);
    EXPECT_EQ(menu->ConsumableCursor(), 1);
    EXPECT_EQ(hud->_consumableButtons.front()->ConsumableType(),
              menu->ConsumableButtons()[1]->ConsumableType());
    const Object& column = *menu->ConsumableButtons()[0]->Owner().Parent();
    // Read before a frame has run, so this is still the old place. The cursor changes with the
    // click, while the column takes time to slide up by one button distance.
    const float top = column.LocalPosition().y;
    StepFor(0.4f);
    EXPECT_NEAR(column.LocalPosition().y - top, LoadOutMenu::_distanceBetweenConsumableButtons, 0.3f);

    // From cursor 1, n buttons need n - 2 clicks to reach the last one, so n clicks always get
    // there; with 5 buttons that is 3 clicks and 2 to spare. No time passes between them, so a
    // click during the slide has to count too.
    for (size_t i = 0; i < menu->ConsumableButtons().size(); ++i)
        menu->OnClickConsumableDown();
    const int atBottom = Sound::PlayCount("metal_lock");
    menu->OnClickConsumableDown();
    EXPECT_EQ(Sound::PlayCount("metal_lock"), atBottom);
    EXPECT_EQ(menu->ConsumableCursor(), static_cast<int>(menu->ConsumableButtons().size()) - 1);
    EXPECT_TRUE(IsArrowLit("Up"));
    EXPECT_FALSE(IsArrowLit("Down"));
}

TEST_F(LoadOut, TheShutterChangesThePreviewOnlyForANewTrapButAlwaysForAConsumable) {
    Open(3, {TrapType::Dart});
    StepFor(0.5f);
    const float open = ShutterY();
    EXPECT_NEAR(open, -0.36f, 0.001f);

    // The dart is described already, so the shutter must not stir.
    menu->OnHoverTrapButton(TrapType::Dart);
    Step();
    EXPECT_FLOAT_EQ(ShutterY(), open);

    menu->OnHoverTrapButton(TrapType::Spike);
    StepFor(0.05f);
    // A smaller y means that the shutter is closing; the new name is checked once it has opened
    // again.
    EXPECT_LT(ShutterY(), open);
    StepFor(0.5f);
    EXPECT_EQ(menu->PreviewName(), "Spike");
    EXPECT_NEAR(ShutterY(), open, 0.001f);

    // A consumable shows its own clip, and changes the preview even when it is shown already.
    menu->OnHoverTrapButton(ConsumableTrapType::Snare);
    StepFor(0.55f);
    // While a consumable is described, no trap is current, which reads as Count.
    EXPECT_EQ(menu->CurrentTrapType(), TrapType::Count);
    EXPECT_EQ(menu->PreviewName(), "Snare");
    EXPECT_NEAR(ShutterY(), open, 0.001f);
    menu->OnHoverTrapButton(ConsumableTrapType::Snare);
    StepFor(0.05f);
    EXPECT_LT(ShutterY(), open);
}

TEST_F(LoadOut, ScrollingTheGridDownPutsOutTheArrowUntilItIsShownAgain) {
    Open(3, {TrapType::Dart});
    menu->ShowDownArrow();
    StepFor(0.2f);
    ASSERT_TRUE(menu->DownArrow()->IsActiveSelf());
    auto& grid = *menu->Owner().Find("Panel/Grid")->Get<ScrollArea>();
    grid.SetValue(0.5f);
    Step();
    EXPECT_FALSE(menu->DownArrow()->IsActiveSelf());
    // Scrolling back to the top does not light the arrow again; only another ShowDownArrow does.
    grid.SetValue(0.0f);
    StepFor(0.2f);
    EXPECT_FALSE(menu->DownArrow()->IsActiveSelf());
    menu->ShowDownArrow();
    Step();
    EXPECT_TRUE(menu->DownArrow()->IsActiveSelf());
}

TEST_F(LoadOut, ClosedAfterTheStartItLeavesTheStartButtonAway) {
    Open(3, {TrapType::Dart});
    // The battle starts while the window is still open, so the window's closing comes after the
    // start and must not bring the button back.
    hud->OnClickStartButton();
    menu->OnClickDoneButton();
    StepFor(0.6f);
    EXPECT_FALSE(hud->_startButton->IsActiveSelf());
}

TEST_F(LoadOut, HidingSavesTheDeckAndBringsTheTabBackWhichTheFirstBuildRefuses) {
    Open(3, {TrapType::Dart});
    menu->OnClickTrapButton(TrapType::Spike);
    menu->OnClickDoneButton();
    StepFor(0.6f);
    EXPECT_FALSE(menu->IsWindowVisible());
    // The empty slot is saved as Count, so the deck keeps its length of three.
    EXPECT_EQ(UserProfile::StageProfile()->Deck(),
              (std::vector{TrapType::Dart, TrapType::Spike, TrapType::Count}));
    LoadOutWidget& widget = *hud->_loadOutWidget;
    EXPECT_TRUE(widget.IsVisible());
    EXPECT_FALSE(widget.IsNewTrapNotifyShown());

    widget.OnClickLoadOutButton();
    StepFor(0.8f);
    EXPECT_TRUE(menu->IsWindowVisible());
    menu->OnClickDoneButton();
    StepFor(0.6f);

    // The first trap built on the room's floor closes the load-out for the rest of the battle.
    ASSERT_NE(manager->InstallTrap(1, 4, TrapType::Spike, Direction::Down), nullptr);
    StepFor(0.3f);
    EXPECT_FALSE(widget.IsVisible());
    // The handler is called directly although the tab is hidden, so the click itself has to be
    // refused too.
    widget.OnClickLoadOutButton();
    StepFor(0.8f);
    EXPECT_FALSE(menu->IsWindowVisible());
}

} // namespace
} // namespace kestrune
