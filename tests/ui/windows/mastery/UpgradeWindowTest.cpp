#include "battle/BattleScene.h"

#include "battle/tutorial/TutorialManager.h"
#include "combat/traps/Trap_Spawner.h"
#include "core/data/TrapData.h"
#include "core/data/UpgradeData.h"
#include "core/text/TextManager.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/sound/Sound.h"
#include "engine/text/TextMesh.h"
#include "game/TestGame.h"
#include "game/Unlocks.h"
#include "map/tiles/Tile.h"
#include "platform/window/Event.h"
#include "scenes/stage/StageManager.h"
#include "support/TestPlayer.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/Tooltip.h"
#include "ui/windows/loadout/LoadOutMenu.h"
#include "ui/windows/loadout/LoadOutWidget.h"
#include "ui/windows/mastery/UpgradeItem.h"
#include "ui/windows/mastery/UpgradeWindow.h"

#include <fmt/core.h>

#include <string>

namespace kestrune {
namespace {

// The mastery window as the battle has it: opened from the load-out window, which the test room offers by
// itself, since the deck has empty slots.
class Mastery : public BattleScene {
protected:
    // The room, with a dart trap that the map brings along.
    static constexpr std::string_view RoomWithDart = R"({
        "title": "Test Room",
        "startGold": 700,
        "route": [["A", "7"]],
        "prebuiltTraps": [{"row": 1, "col": 4, "type": "Dart", "tier": 0, "direction": 0}],
        "field": ["111111111",
                  "A00000007",
                  "111111111"]
    })";
    // The room with more that the map brings: a dart, spikes and a den in the wall above the corridor.
    static constexpr std::string_view RoomWithTraps = R"({
        "title": "Test Room",
        "startGold": 700,
        "route": [["A", "7"]],
        "prebuiltTraps": [{"row": 1, "col": 4, "type": "Dart", "tier": 0, "direction": 0},
                          {"row": 1, "col": 6, "type": "Spike", "tier": 0, "direction": 0},
                          {"row": 2, "col": 2, "type": "Spawner_Demon", "tier": 0, "direction": 0}],
        "field": ["111111111",
                  "A00000007",
                  "111111111"]
    })";

    void Open(int gems, std::string_view level = Room) {
        UserProfile::GameProfile()->Gem = gems;
        UserProfile::StageProfile()->SetDeckSize(3);
        UserProfile::StageProfile()->NormalDeck = {TrapType::Dart};
        OpenStage(level, LateWave);
        ASSERT_NE(hud, nullptr);
        loadOut = hud->_loadOutMenu.Get();
        window = hud->_upgradeWindow.Get();
        ASSERT_NE(window, nullptr);
    }

    // Through the load-out window's mastery button, as a player opens it.
    void OpenWindow() {
        // The load-out window opens by itself and ignores its buttons until it has grown.
        ASSERT_TRUE(StepUntil([&] { return loadOut->IsWindowVisible(); }, 2.0f));
        StepFor(1.0f);
        loadOut->OnClickUpgradeButton();
        ASSERT_TRUE(StepUntil([&] { return window->IsVisible() && !window->IsMoving(); }, 2.0f));
    }

    void CloseWindow() {
        window->Hide();
        ASSERT_TRUE(StepUntil([&] { return !window->IsVisible(); }, 2.0f));
    }

    void HoldShift(bool isHeld) {
        game->Send({.kind = isHeld ? platform::EventKind::KeyDown : platform::EventKind::KeyUp,
                    .key = KeyCode::LeftShift});
        Step();
    }

    static int Gems() { return UserProfile::GameProfile()->Gem; }
    static int Level(auto type) { return UserProfile::UpgradeProfile()->GetRealUpgradeLevel(type); }
    static void SetLevel(auto type, int level) {
        UserProfile::UpgradeProfile()->SetUpgradeLevel(type, level);
    }
    bool IsShown(Object* button) const { return button && button->IsActiveSelf(); }
    static Trap* TrapAt(int row, int col) { return Field::Instance->GetTile(row, col)->_installedTrap.Get(); }
    // The load-out window opens by itself; it is let go before the map is touched.
    void CloseLoadOut() {
        ASSERT_TRUE(StepUntil([&] { return loadOut->IsWindowVisible(); }, 2.0f));
        StepFor(1.0f);
        loadOut->OnClickDoneButton();
        StepFor(1.0f);
        ASSERT_FALSE(loadOut->IsWindowVisible());
    }
    void ReopenLoadOut() {
        hud->_loadOutWidget->OnClickLoadOutButton();
        ASSERT_TRUE(StepUntil([&] { return loadOut->IsWindowVisible(); }, 2.0f));
    }

    LoadOutMenu* loadOut = nullptr;
    UpgradeWindow* window = nullptr;
};

TEST_F(Mastery, BuysAndRefundsALevelAtItsPriceAndSavesEveryStep) {
    Open(2);
    OpenWindow();
    // The first trap cell is chosen: at level 1 the minus button is hidden.
    EXPECT_EQ(window->CurrentTrapType(), TrapType::Dart);
    EXPECT_TRUE(IsShown(window->PlusButton()));
    EXPECT_FALSE(IsShown(window->MinusButton()));
    EXPECT_TRUE(window->Item(TrapType::Dart)->IsHighlighted());

    const int levelUps = Sound::PlayCount("UI_Levelup");
    window->OnClickPlusButton();
    EXPECT_EQ(Level(TrapType::Dart), 2);
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(window->Item(TrapType::Dart)->LevelText(), "2");
    EXPECT_EQ(Sound::PlayCount("UI_Levelup"), levelUps + 1);
    // The count runs down to the new figure within a fifth of a second.
    StepFor(0.25f);
    EXPECT_EQ(window->GemText(), "1");

    // Two gems buy level 3 no more: plus hides, and a click does nothing.
    window->OnClickPlusButton();
    EXPECT_EQ(Level(TrapType::Dart), 2);
    EXPECT_EQ(Gems(), 1);
    EXPECT_FALSE(IsShown(window->PlusButton()));
    EXPECT_TRUE(IsShown(window->MinusButton()));

    // The step down gives back what the step up cost, and the count shows a single gem back at once.
    window->OnClickMinusButton();
    EXPECT_EQ(Level(TrapType::Dart), 1);
    EXPECT_EQ(Gems(), 2);
    EXPECT_EQ(window->GemText(), "2");
    EXPECT_FALSE(IsShown(window->MinusButton()));
    window->OnClickMinusButton();
    EXPECT_EQ(Level(TrapType::Dart), 1);
    EXPECT_EQ(Gems(), 2);

    // Each step was written to the save.
    window->OnClickPlusButton();
    ReloadProfile();
    EXPECT_EQ(Level(TrapType::Dart), 2);
    EXPECT_EQ(Gems(), 1);
}

TEST_F(Mastery, ShiftMakesFiveStepsWhileTheGemsLastAndTheHighestLevelStops) {
    Open(10);
    OpenWindow();
    HoldShift(true);
    // 1 + 2 + 3 + 4 gems to level 5, which opens the explanation of the first upgrade.
    window->OnClickPlusButton();
    EXPECT_EQ(Level(TrapType::Dart), 5);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(TutorialManager::CurrentStandaloneTutorial, StandaloneTutorialType::TrapMasteryLevel5);
    window->OnClickMinusButton();
    window->OnClickMinusButton();
    EXPECT_EQ(Level(TrapType::Dart), 1);
    EXPECT_EQ(Gems(), 10);

    // With a gem short it stops at 4.
    UserProfile::GameProfile()->Gem = 9;
    window->OnClickPlusButton();
    EXPECT_EQ(Level(TrapType::Dart), 4);
    EXPECT_EQ(Gems(), 3);
    HoldShift(false);

    // At its group's highest level the plus button stays, and does nothing.
    const int highest = DataManager::GetUpgradeGroupData(TrapType::Dart)->MaxLevel;
    SetLevel(TrapType::Dart, highest);
    UserProfile::GameProfile()->Gem = 500;
    window->OnClickTrapButton(TrapType::Dart);
    EXPECT_TRUE(IsShown(window->PlusButton()));
    window->OnClickPlusButton();
    EXPECT_EQ(Level(TrapType::Dart), highest);
    EXPECT_EQ(Gems(), 500);

    // Account upgrades have no highest level.
    SetLevel(ScalableUpgradeType::LifeBonus, highest);
    window->OnClickTrapButton(ScalableUpgradeType::LifeBonus);
    window->OnClickPlusButton();
    EXPECT_EQ(Level(ScalableUpgradeType::LifeBonus), highest + 1);
    EXPECT_EQ(Gems(), 500 - highest);
}

TEST_F(Mastery, HoldingPlusClicksAgainAfterHalfASecondAndThenFaster) {
    Open(100);
    OpenWindow();
    // The press's own click, then the automatic ones at about 0.5, 0.74 and 0.97 s.
    window->OnPlusButtonDown();
    window->OnClickPlusButton();
    StepFor(0.45f);
    EXPECT_EQ(Level(TrapType::Dart), 2);
    StepFor(0.1f);
    EXPECT_EQ(Level(TrapType::Dart), 3);
    StepFor(0.45f);
    EXPECT_EQ(Level(TrapType::Dart), 5);
    window->OnPlusButtonUp();
    StepFor(1.0f);
    EXPECT_EQ(Level(TrapType::Dart), 5);
}

TEST_F(Mastery, UnderPurityTheDetailDescribesTheHalvedLevelAndTheCellTheStoredOne) {
    UserProfile::StageProfile()->_difficultyState[DifficultyType::Purity] = true;
    SetLevel(TrapType::Dart, 10);
    Open(0);
    OpenWindow();
    EXPECT_EQ(window->Item(TrapType::Dart)->LevelText(), "10");
    EXPECT_EQ(window->Description(), Tooltip::GetDesc(*DataManager::GetUpgradeGroupData(TrapType::Dart), 5));
    EXPECT_TRUE(IsShown(window->MinusButton()));
    UserProfile::StageProfile()->_difficultyState = {};
}

TEST_F(Mastery, LocksTheKindsNotYetEarnedAndNeverTheAccountUpgrades) {
    // A fresh player has the dart and the spike, and the bolt opens only with a later stage's clear; of the
    // consumables, the snare's stage is cleared here and the golden curse's is not.
    Unlock(ConsumableTrapType::Snare);
    Open(0);
    OpenWindow();
    EXPECT_FALSE(window->Item(TrapType::Dart)->IsLocked());
    EXPECT_FALSE(window->Item(TrapType::Spike)->IsLocked());
    EXPECT_TRUE(window->Item(TrapType::Bolt)->IsLocked());
    EXPECT_FALSE(window->Item(TrapType::Bolt)->Button()->Owner().IsActiveSelf());
    EXPECT_FALSE(window->Item(TrapType::Bolt)->IsHighlighted());
    EXPECT_FALSE(window->Item(ConsumableTrapType::Snare)->IsLocked());
    EXPECT_TRUE(window->Item(ConsumableTrapType::Midas)->IsLocked());
    EXPECT_FALSE(window->Item(ScalableUpgradeType::LifeBonus)->IsLocked());
    EXPECT_FALSE(window->Item(ScalableUpgradeType::GoldBonus)->IsLocked());
    // Without gems nothing is marked, and the chosen trap offers neither button.
    EXPECT_FALSE(window->Item(TrapType::Dart)->IsHighlighted());
    EXPECT_FALSE(IsShown(window->PlusButton()));
    EXPECT_FALSE(IsShown(window->MinusButton()));
}

TEST_F(Mastery, TheResetGivesBackEveryGemEverEarned) {
    Open(40);
    OpenWindow();
    HoldShift(true);
    window->OnClickPlusButton();
    window->OnClickTrapButton(ConsumableTrapType::Snare);
    window->OnClickPlusButton();
    window->OnClickTrapButton(ScalableUpgradeType::GoldBonus);
    window->OnClickPlusButton();
    HoldShift(false);
    ASSERT_EQ(Level(ScalableUpgradeType::GoldBonus), 5);
    const std::string description = window->Description();

    // The question first; the back key answers it as its "No" does, and the window stays.
    window->OnClickResetButton();
    StepFor(0.5f);
    ASSERT_NE(MessageBox::Current(), nullptr);
    window->Hide();
    StepFor(0.5f);
    EXPECT_EQ(MessageBox::Current(), nullptr);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(Level(TrapType::Dart), 6);

    // Chosen last on another tab than the one shown, the selection is dropped by the reset.
    window->OnClickResetButton();
    StepFor(0.5f);
    ASSERT_NE(MessageBox::Current(), nullptr);
    const int levelUps = Sound::PlayCount("UI_Levelup");
    MessageBox::Current()->OnClickLeftButton();
    EXPECT_EQ(Level(TrapType::Dart), 1);
    EXPECT_EQ(Level(ConsumableTrapType::Snare), 1);
    EXPECT_EQ(Level(ScalableUpgradeType::GoldBonus), 1);
    EXPECT_EQ(window->Item(ConsumableTrapType::Snare)->LevelText(), "1");
    EXPECT_EQ(Gems(), UserProfile::GameProfile()->CalcTotalGemCount());
    EXPECT_EQ(Sound::PlayCount("UI_Levelup"), levelUps + 1);
    EXPECT_EQ(window->CurrentScalableType(), ScalableUpgradeType::Count);
    EXPECT_EQ(window->Description(), description);
    window->OnClickPlusButton();
    EXPECT_EQ(Level(ScalableUpgradeType::GoldBonus), 1);
    ReloadProfile();
    EXPECT_EQ(Level(TrapType::Dart), 1);
}

TEST_F(Mastery, TheTabButtonsShowOneTabByTheirNames) {
    EXPECT_EQ(UpgradeWindow::TabIndexOf("Button_Traps"), 0);
    EXPECT_EQ(UpgradeWindow::TabIndexOf("Button_Consumables"), 1);
    EXPECT_EQ(UpgradeWindow::TabIndexOf("Button_Scalables"), 2);
    EXPECT_EQ(UpgradeWindow::TabIndexOf("Button_Runes"), 0);
    // Rows of four, none counting as one.
    EXPECT_FLOAT_EQ(UpgradeWindow::ScrollLength(0), 0.66f);
    EXPECT_FLOAT_EQ(UpgradeWindow::ScrollLength(4), 0.66f);
    EXPECT_FLOAT_EQ(UpgradeWindow::ScrollLength(18), 2.9f);
}

TEST_F(Mastery, ClosingInBattleBringsTheLoadOutBackWithTheNewStartAndPricesAndDamage) {
    Open(100);
    const int startGold = manager->Gold();
    const int dartPrice = DataManager::GetTrapPrice(TrapType::Dart);
    OpenWindow();
    HoldShift(true);
    window->OnClickTrapButton(ScalableUpgradeType::GoldBonus);
    window->OnClickPlusButton();
    window->OnClickTrapButton(TrapType::Dart);
    window->OnClickPlusButton();
    window->OnClickPlusButton();
    HoldShift(false);
    ASSERT_EQ(Level(TrapType::Dart), 11);
    CloseWindow();

    ASSERT_TRUE(StepUntil([&] { return loadOut->IsWindowVisible(); }, 1.0f));
    const int goldBonus = DataManager::GetScalableUpgradeData(ScalableUpgradeType::GoldBonus)->IntValue;
    EXPECT_EQ(manager->Gold(), startGold + 5 * goldBonus);
    // Ten levels make the dart cheaper, on the deck's button too, and hit harder by four per cent a level.
    const int masteredPrice = DataManager::GetTrapPrice(TrapType::Dart);
    EXPECT_LT(masteredPrice, dartPrice);
    const BuildButton& deckButton = *hud->AvailableTrapButtons().front();
    ASSERT_EQ(deckButton.Type(), TrapType::Dart);
    EXPECT_EQ(deckButton.Owner().Find("Price")->Get<TextMesh>()->Text(), std::to_string(masteredPrice));
    const Trap& mastered = BuildTrap(TrapType::Dart, 1, 4);
    SetLevel(TrapType::Dart, 1);
    const Trap& plain = BuildTrap(TrapType::Dart, 1, 5);
    EXPECT_FLOAT_EQ(mastered.DamageValue(), plain.DamageValue() * 1.4f);
}

TEST_F(Mastery, AnUpgradeOfAPrebuiltTrapClosesTheLoadOutSoThatItsPriceStaysPaid) {
    SetLevel(TrapType::Dart, 5);
    Open(0, RoomWithDart);
    ASSERT_TRUE(StepUntil([&] { return loadOut->IsWindowVisible(); }, 2.0f));
    StepFor(1.0f);
    loadOut->OnClickDoneButton();
    StepFor(1.0f);
    ASSERT_FALSE(loadOut->IsWindowVisible());
    Trap* const dart = Field::Instance->GetTile(1, 4)->_installedTrap.Get();
    ASSERT_NE(dart, nullptr);
    ASSERT_TRUE(manager->IsLoadOutEnabled());

    const int gold = manager->Gold();
    const int price = DataManager::GetTrapUpgradePrice(TrapType::Dart, 1);
    hud->OnRightClickTerrain({}, dart->ParentTile());
    Step();
    hud->OnClickTierUpgradeButton(1, &dart->Data()->Tiers.At(1));
    ASSERT_EQ(dart->Tier(), 1);
    EXPECT_EQ(manager->Gold(), gold - price);
    EXPECT_FALSE(manager->IsLoadOutEnabled());

    // The tab that would lead through the load-out to the mastery window and its new start is refused.
    StepFor(0.5f);
    hud->_loadOutWidget->OnClickLoadOutButton();
    StepFor(0.5f);
    EXPECT_FALSE(loadOut->IsWindowVisible());
    EXPECT_EQ(manager->Gold(), gold - price);
}

// Mastery is read as a trap is made, so the map's own traps are made anew with what the set-up bought; the
// player's choices on them (a sale, a den's rally tile) stand.
TEST_F(Mastery, MasteryBoughtBeforeTheBattleReachesTheTrapsThatTheMapBrings) {
    Open(200, RoomWithTraps);
    CloseLoadOut();
    const float plainDamage = TrapAt(1, 4)->DamageValue();
    hud->OnRightClickTerrain({}, TrapAt(1, 6)->ParentTile());
    Step();
    hud->OnClickTierUpgradeButton(-1, nullptr);
    const Ref<Trap_Spawner> den = dynamic_cast<Trap_Spawner*>(TrapAt(2, 2));
    ASSERT_TRUE(den);
    Tile* const rally = Field::Instance->GetTile(1, 2);
    den->OnClickAction(rally->Position());
    ASSERT_EQ(den->_rallyPointTile.Get(), rally);
    ASSERT_TRUE(manager->IsLoadOutEnabled());

    ReopenLoadOut();
    OpenWindow();
    HoldShift(true);
    for (const TrapType type : {TrapType::Dart, TrapType::Spike, TrapType::Spawner_Demon}) {
        window->OnClickTrapButton(type);
        window->OnClickPlusButton();
        window->OnClickPlusButton();
    }
    HoldShift(false);
    ASSERT_EQ(Level(TrapType::Spawner_Demon), 11);
    CloseWindow();
    Step();

    const Trap* const dart = TrapAt(1, 4);
    ASSERT_NE(dart, nullptr);
    EXPECT_TRUE(dart->IsPrebuilt);
    EXPECT_FLOAT_EQ(dart->DamageValue(), plainDamage * 1.4f);
    EXPECT_EQ(dart->SellPrice(), 0);
    EXPECT_EQ(Field::Instance->InstalledTrapCount(), 0);
    EXPECT_EQ(TrapAt(1, 6), nullptr);
    auto* const renewed = dynamic_cast<Trap_Spawner*>(TrapAt(2, 2));
    ASSERT_NE(renewed, nullptr);
    EXPECT_FALSE(den);
    EXPECT_EQ(renewed->_rallyPointTile.Get(), rally);
    EXPECT_EQ(rally->_occupyTrap.Get(), renewed);
}

// The longest mastery texts (a trap between two tiers that the gems cannot pay for) keep inside the detail
// area, above the level buttons, and the names beside their icons, in every language.
TEST_F(Mastery, TheDetailHoldsEveryMasteryTextInEveryLanguage) {
    Open(0);
    OpenWindow();
    Object& detail = *World::Find("UpgradeWindow")->Find("Window/Detail");
    const Rect inset = [&] {
        const Object& object = *detail.Find("Inset");
        const Rect pixels = object.Get<SlicedSprite>()->Area();
        const Vector2 at = object.WorldPosition();
        return Rect::FromCorners(at + pixels.Min() / 100.0f, at + pixels.Max() / 100.0f);
    }();
    const auto area = [&](std::string_view path) {
        const Object& object = *detail.Find(path);
        TextMesh& mesh = *object.Get<TextMesh>();
        const Rect bounds = mesh.EstimateBounds(mesh.Text());
        return Rect::FromCorners(bounds.Min() + object.WorldPosition(),
                                 bounds.Max() + object.WorldPosition());
    };
    const auto check = [&](auto type, int highest, std::string_view language) {
        for (int level = 1; level <= highest; ++level) {
            SetLevel(type, level);
            window->OnClickTrapButton(type);
            const std::string where = fmt::format("{}, {} at {}", language, EnumName(type), level);
            EXPECT_GE(area("Text").Min().y, inset.Min().y) << where << ": " << window->Description();
            EXPECT_LE(area("Text").Max().x, inset.Max().x) << where;
            EXPECT_LE(area("Name").Max().x, inset.Max().x) << where;
        }
        SetLevel(type, 1);
    };
    for (const LanguageType language : TextManager::AvailableLanguageList()) {
        TextManager::SetLanguage(language);
        for (const TrapType type : EnumValues<TrapType>()) {
            if (const UpgradeGroupData* const group = DataManager::GetUpgradeGroupData(type))
                check(type, group->MaxLevel, EnumName(language));
        }
        for (const ConsumableTrapType type : EnumValues<ConsumableTrapType>()) {
            if (const ConsumableUpgradeGroupData* const group =
                    DataManager::GetConsumableUpgradeGroupData(type))
                check(type, group->MaxLevel, EnumName(language));
        }
        for (const ScalableUpgradeType type :
             {ScalableUpgradeType::LifeBonus, ScalableUpgradeType::GoldBonus})
            check(type, 100, EnumName(language));
    }
    TextManager::SetLanguage(LanguageType::English);
}

TEST(MasteryOnTheStageMap, OpensFromTheMenuAndKeepsTheGemBoxEqualToTheGemsLeft) {
    TestGame game;
    DataManager::Init();
    UserProfile::Init();
    UserProfile::GameProfile()->TutorialProgress = static_cast<int>(TutorialType::Count) - 1;
    TutorialManager::RefreshTutorialCursor();
    UserProfile::GameProfile()->Gem = 4;
    game.Open("Stage");
    game.RunFor(1.0f);
    World::Find("StageManager")->Get<StageManager>()->OnClickUpgradeButton();
    game.RunFor(1.0f);
    Object* const object = World::Find("UpgradeWindow");
    ASSERT_NE(object, nullptr);
    UpgradeWindow& window = *object->Get<UpgradeWindow>();
    const TextMesh& gembox = *World::Find("Gembox")->Find("Box/Count")->Get<TextMesh>();
    EXPECT_EQ(gembox.Text(), "4");

    window.OnClickPlusButton();
    window.OnClickPlusButton();
    EXPECT_EQ(gembox.Text(), "1");
    window.OnClickMinusButton();
    EXPECT_EQ(gembox.Text(), "3");

    // The back key closes it; the choice of cell is still there when it opens again.
    window.OnClickTrapButton(TrapType::Spike);
    TestPlayer(game).Type(KeyCode::Escape);
    game.RunFor(1.0f);
    EXPECT_FALSE(window.IsVisible());
    window.Show();
    game.RunFor(1.0f);
    EXPECT_EQ(window.CurrentTrapType(), TrapType::Spike);
}

} // namespace
} // namespace kestrune
