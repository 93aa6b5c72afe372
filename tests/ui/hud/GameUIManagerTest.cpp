/*
 * Drives the battle display by direct calls, taps and keys, and checks its trap bar, texts,
 * pauses, speed, deck and tooltip. A deck goes into the profile before a stage is opened, because
 * the display fills its slots from it. Tests then open the room, start the battle where they need
 * one, and run frames before they read what a change did. Game speed is read from the shared time
 * scale, where 1 is normal and 2 is doubled.
 */
#include "battle/BattleScene.h"

#include "core/text/TextManager.h"
#include "engine/controls/ProgressBar.h"
#include "engine/controls/Toggle.h"
#include "engine/text/TextMesh.h"
#include "support/TestPlayer.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/hud/menus/PauseMenu.h"
#include "ui/hud/rings/BuildMenu.h"
#include "ui/windows/Tooltip.h"
#include "ui/windows/loadout/LoadOutMenu.h"
#include "ui/windows/loadout/LoadOutWidget.h"

#include <fmt/core.h>

#include <string>
#include <vector>

namespace kestrune {
namespace {

// The test room with one wave that stands still, so that the battle runs as long as the test wants.
class Display : public BattleScene {
protected:
    // A full deck, so that the load-out window does not open by itself over the controls.
    Display() { SetDeck(2, {TrapType::Dart, TrapType::Spike}); }

    // A fatal assertion leaves only the function it stands in, so the calling test still continues
    // after a failure here.
    void OpenRoom() {
        OpenStage(Room, LateWave);
        ASSERT_NE(hud, nullptr);
    }

    void StartBattle() {
        hud->OnClickStartButton();
        Step();
    }

    Object& Widget(std::string_view path) const {
        Object* const widget = hud->Owner().Find(path);
        EXPECT_NE(widget, nullptr) << path;
        return *widget;
    }
    std::string Text(std::string_view path) const { return Widget(path).Get<TextMesh>()->Text(); }

    // Lists the slots in the order of the bar; TrapType::Count stands for an empty slot.
    static std::vector<TrapType> DeckKinds(const GameUIManager& display) {
        std::vector<TrapType> kinds;
        for (const Ref<BuildButton>& button : display.AvailableTrapButtons())
            kinds.push_back(button->Type());
        return kinds;
    }

    // The deck may name fewer traps than the size allows, which leaves the remaining slots empty.
    // Call it before the stage is opened.
    static void SetDeck(int size, std::vector<TrapType> deck) {
        UserProfile::StageProfile()->SetDeckSize(size);
        UserProfile::StageProfile()->NormalDeck = std::move(deck);
    }

    // `game` comes from the base class, so it is already built when the player binds to it.
    TestPlayer player{game};
};

TEST_F(Display, GivesTheBarOneButtonASlotAndDummiesUpToNinePlaces) {
    struct Case {
        int size;
        int dummies;
    };
    // Slots and dummies add up to nine: 3 and 6, or 9 and 0. The room is opened again for each
    // case, so that the bar is built for the new size.
    for (const Case c : {Case{3, 6}, Case{9, 0}}) {
        SCOPED_TRACE(c.size);
        SetDeck(c.size, {});
        OpenRoom();
        EXPECT_EQ(hud->AvailableTrapButtons().size(), static_cast<size_t>(c.size));
        // Buttons are numbered from 1, so the one named after the size is the last slot.
        EXPECT_NE(Widget("BottomPanel").Find(fmt::format("BuildButton_{}", c.size)), nullptr);
        int dummies = 0;
        for (const Object* child : Widget("BottomPanel").Children())
            dummies += child->Name().starts_with("BuildButtonDummy_") ? 1 : 0;
        EXPECT_EQ(dummies, c.dummies);
    }
}

TEST_F(Display, EmptiesTheSlotOfATrapThatIsStillLocked) {
    // A fresh player has cleared no stage, and the bolt opens only with a later stage's clear.
    SetDeck(3, {TrapType::Dart, TrapType::Bolt, TrapType::Spike});
    OpenRoom();
    // The locked bolt leaves a gap in the middle, and the spike keeps the third place instead of
    // moving up.
    EXPECT_EQ(DeckKinds(*hud), (std::vector{TrapType::Dart, TrapType::Count, TrapType::Spike}));
}

TEST_F(Display, OffersTheLoadOutWindowWhereSlotsAreEmptyButNeverOnTheFirstStage) {
    // One trap for three slots leaves two empty, which is what brings up the window.
    SetDeck(3, {TrapType::Dart});
    OpenRoom();
    StepFor(1.0f);
    EXPECT_TRUE(hud->_loadOutMenu->IsWindowVisible());
    EXPECT_FALSE(hud->_loadOutWidget->IsVisible());

    // The same deck is set again, so that only the stage differs from the first half. The wait is
    // as long too, which gives a window that wrongly opens the time to show.
    SetDeck(3, {TrapType::Dart});
    OpenStage("FirstBlood");
    StepFor(1.0f);
    EXPECT_FALSE(hud->_loadOutMenu->IsWindowVisible());
    EXPECT_TRUE(hud->_loadOutWidget->IsVisible());
}

TEST_F(Display, CountsTheGoldUpFromTheTotalThatWasShownLast) {
    OpenRoom();
    StepFor(0.5f);
    const int start = hud->Gold();
    hud->SetGold(start + 100);
    StepFor(0.1f);
    // A second change within the count-up starts from the first new total.
    hud->SetGold(start + 200);
    Step();
    const int shown = std::stoi(Text("HudCorner/Gold"));
    // One frame into the second count, the text has to be at or above the first new total and
    // still short of the second: from a start of 500, between 600 and 699.
    EXPECT_GE(shown, start + 100);
    EXPECT_LT(shown, start + 200);
    StepFor(0.3f);
    EXPECT_EQ(Text("HudCorner/Gold"), std::to_string(start + 200));
}

TEST_F(Display, WritesExperienceInGroupsAndLargeTotalsInThousands) {
    OpenRoom();
    struct Case {
        int value;
        std::string_view text;
    };
    // Zero is written as no text at all. The last value in full is 999,999; from a million on, the
    // number is divided by 1000 and still grouped, which gives 1,000k.
    for (const Case c :
         {Case{0, ""}, Case{1234, "1,234"}, Case{999999, "999,999"}, Case{1000000, "1,000k"}}) {
        hud->UpdateExperienceText(c.value);
        EXPECT_EQ(Text("HudCorner/Experience"), c.text) << c.value;
    }
}

TEST_F(Display, TheSpeedToggleDoublesAndRestoresTheSpeedButNotWhileARingIsOpen) {
    OpenRoom();
    Object& speed = Widget("HudCorner/Speed");
    // Before the start it starts the battle.
    player.Tap(speed);
    ASSERT_TRUE(manager->IsGameStarted());
    EXPECT_EQ(Time::Scale(), 1.0f);

    player.Tap(speed);
    EXPECT_EQ(Time::Scale(), 2.0f);
    EXPECT_TRUE(speed.Get<Toggle>()->IsOn());
    EXPECT_EQ(hud->Messages().back().text, TextManager::GetLocalizedText("@UI_GameSpeed2"));

    // The ring is switched on directly, without choosing a building place. The toggle is checked
    // along with the scale, because an ignored tap must not flip the control's own state either.
    hud->_buildMenu->Owner().SetActive(true);
    player.Tap(speed);
    EXPECT_EQ(Time::Scale(), 2.0f);
    EXPECT_TRUE(speed.Get<Toggle>()->IsOn());
    // The ring has to be closed again, or the last tap would be ignored as well.
    hud->_buildMenu->Owner().SetActive(false);

    player.Tap(speed);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(speed.Get<Toggle>()->IsOn());
}

TEST_F(Display, ATapOnThePauseButtonHoldsTheBattleAndTheNextLetsItGo) {
    OpenRoom();
    StartBattle();
    Object& pause = Widget("HudCorner/Pause");
    player.Tap(pause);
    EXPECT_TRUE(hud->IsTacticalPauseOn());
    EXPECT_TRUE(Widget("PauseText").IsActive());
    // Double speed from the pause resumes the battle at once.
    player.Tap(Widget("HudCorner/Speed"));
    EXPECT_FALSE(hud->IsTacticalPauseOn());
    EXPECT_EQ(Time::Scale(), 2.0f);
    EXPECT_FALSE(Widget("PauseText").IsActive());

    player.Tap(pause);
    EXPECT_TRUE(hud->IsTacticalPauseOn());
    player.Tap(pause);
    EXPECT_FALSE(hud->IsTacticalPauseOn());
    // The battle ran at double speed before this pause, yet leaving it by the pause button goes
    // back to normal speed.
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(Display, TheClickThatEndsALongHoldLeavesThePauseMenuItOpened) {
    OpenRoom();
    StartBattle();
    // As the pause button reports a hold: down, the frames held, up, and the click of the release.
    hud->PauseButtonDown();
    // Held for 0.6 seconds, the button opens the pause menu by itself, before it is let go.
    StepFor(0.6f);
    ASSERT_TRUE(hud->_pauseMenu->IsPauseMenuActive());
    hud->PauseButtonUp();
    // This click belongs to the hold. Taken as a tap of its own, it would close the menu that the
    // hold has just opened.
    hud->TogglePauseMenu();
    EXPECT_TRUE(hud->_pauseMenu->IsPauseMenuActive());
    EXPECT_TRUE(manager->IsPaused());
    // The next tap is an ordinary one again.
    hud->TogglePauseMenu();
    EXPECT_FALSE(hud->_pauseMenu->IsPauseMenuActive());
}

TEST_F(Display, TheBackKeyClosesThePauseMenuIntoATacticalPauseAndThenResumes) {
    OpenRoom();
    StartBattle();
    hud->OpenPauseMenu();
    StepFor(0.5f);
    ASSERT_TRUE(manager->IsPaused());

    // The menu's pause and the tactical pause are separate states: the first key press trades one
    // for the other, and the second ends the tactical one.
    player.Type(KeyCode::Escape);
    EXPECT_FALSE(hud->_pauseMenu->IsPauseMenuActive());
    EXPECT_FALSE(manager->IsPaused());
    EXPECT_TRUE(hud->IsTacticalPauseOn());

    player.Type(KeyCode::Escape);
    EXPECT_FALSE(hud->IsTacticalPauseOn());
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(Display, TheBackKeyDoesNothingOnceTheBattleIsLost) {
    OpenRoom();
    StartBattle();
    manager->SetLife(0);
    Step();
    // The scale is read after the loss, not assumed, since the test only asks that the key leaves
    // it as it is.
    const float scale = Time::Scale();
    player.Type(KeyCode::Escape);
    EXPECT_FALSE(hud->_pauseMenu->IsPauseMenuActive());
    EXPECT_EQ(Time::Scale(), scale);
}

TEST_F(Display, LeavingTheBattleIgnoresPauseSpeedAndBack) {
    for (const bool isStarted : {false, true}) {
        SCOPED_TRACE(isStarted);
        // Each pass needs a freshly opened room, as the display of the previous pass is already
        // exiting.
        OpenRoom();
        if (isStarted)
            StartBattle();
        hud->ExitGame(false);
        ASSERT_TRUE(hud->IsExiting());
        // Tries each way in turn: the back key, a hold of the length that otherwise opens the
        // pause menu, the menu's click and the speed button.
        player.Type(KeyCode::Escape);
        hud->PauseButtonDown();
        StepFor(0.6f);
        hud->TogglePauseMenu();
        hud->OnClickSpeedButton();
        EXPECT_FALSE(hud->_pauseMenu->IsPauseMenuActive());
        // The doors would otherwise carry a standing battle's time into the next scene.
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_FALSE(Widget("HudCorner/Speed").Get<Toggle>()->IsOn());
    }
}

TEST_F(Display, AddsToTheFirstEmptySlotRemovesAnEquippedTrapAndSavesTheDeck) {
    SetDeck(8, {TrapType::Dart, TrapType::Spike});
    OpenRoom();
    // The first two of the eight slots are taken, so the barricade goes to index 2.
    hud->AddTrapToDeck(TrapType::Barricade);
    EXPECT_EQ(DeckKinds(*hud)[2], TrapType::Barricade);
    // Adding a trap that is already in the deck takes it out. Its slot becomes empty and the
    // others stay where they are.
    hud->AddTrapToDeck(TrapType::Dart);
    EXPECT_FALSE(hud->IsTrapEquipped(TrapType::Dart));
    EXPECT_EQ(DeckKinds(*hud)[0], TrapType::Count);

    hud->SaveDeck();
    // Reloading before the deck is read makes the checks below look at what was saved. All eight
    // slots are stored, the empty ones included.
    ReloadProfile();
    const std::vector<TrapType>& saved = UserProfile::StageProfile()->NormalDeck;
    ASSERT_EQ(saved.size(), 8U);
    EXPECT_EQ(saved[0], TrapType::Count);
    EXPECT_EQ(saved[1], TrapType::Spike);
    EXPECT_EQ(saved[2], TrapType::Barricade);
}

TEST_F(Display, AFullDeckTakesNoFurtherTrap) {
    SetDeck(2, {TrapType::Dart, TrapType::Spike});
    OpenRoom();
    // The barricade is not in the deck, so this call can only be an addition, and both slots are
    // taken.
    hud->AddTrapToDeck(TrapType::Barricade);
    EXPECT_EQ(DeckKinds(*hud), (std::vector{TrapType::Dart, TrapType::Spike}));
}

TEST_F(Display, HidesTheTooltipThatItShowed) {
    OpenRoom();
    const int view = hud->ShowTooltip(TrapType::Dart, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(view, -1);
    ASSERT_TRUE(hud->_waveTooltip->IsVisible());
    // The number returned by ShowTooltip is the key for hiding it; any other number is turned down
    // and the tooltip stays.
    EXPECT_FALSE(hud->HideTooltip(view + 1));
    EXPECT_TRUE(hud->HideTooltip(view));
    Step();
    EXPECT_FALSE(hud->_waveTooltip->IsVisible());
}

TEST_F(Display, TheBattleShowsTheCallNextWaveButtonAndTheKillStreakTimer) {
    // Seen before, so that its explanation does not open over the button the first time it shows.
    UserProfile::GameProfile()->SetStandaloneTutorialState(StandaloneTutorialType::NextWave);
    // The first wave's unit has no offset, while the second wave's has one of 1000, so there is
    // still a wave to call early.
    OpenStage(Room, R"({"waves": [{"spawn": [{"type": 0}]}, {"spawn": [{"type": 0, "timeOffset": 1000}]}]})");
    StartBattle();
    Object& call = Widget("CallNextWaveButton");
    EXPECT_FALSE(call.IsActive());
    // The spawner allows the early call once the first wave is out, and the battle shows the button for it.
    ASSERT_TRUE(StepUntil([&] { return spawner->WaveSkipEnabled(); }, 60.0f));
    ASSERT_TRUE(call.IsActive());
    player.Tap(call);
    EXPECT_TRUE(spawner->_shouldFastForwardToNextWave);

    const ProgressBar& timer = *Widget("HudCorner/KillStreakBar/Fill").Get<ProgressBar>();
    // The death is reported straight to the manager, so the timer can be checked without a fight.
    // It is nearly full one frame later and has run out after 2.5 seconds.
    manager->OnUnitDead(UnitType::Peasant, SideType::Enemy, {}, UnitDeathReason::Damage, -1, 1);
    Step();
    EXPECT_GT(timer.Fill(), 0.9f);
    StepFor(2.5f);
    EXPECT_EQ(timer.Fill(), 0.0f);
}

} // namespace
} // namespace kestrune
