#include "scenes/selection/SelectionManager.h"

#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "engine/scene/World.h"
#include "game/TestGame.h"
#include "support/TestPlayer.h"
#include "ui/hud/bar/BuildButton.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrune {
namespace {

// Next closes the gaps that removed traps left, keeps the order and goes straight into battle.
TEST(SelectionManager, NextSavesTheDeckWithItsTrapsMovedTogetherAndLoadsTheBattle) {
    TestGame game;
    game.WriteAsset("Scene/DeckSelection.json",
                    R"({"children": [{"name": "Selection", "components": {"SelectionManager": {}}}]})");
    game.Open("DeckSelection");
    UserStageProfile& profile = *UserProfile::StageProfile();
    profile.NormalDeck = {TrapType::Dart, TrapType::Count, TrapType::Spike};

    World::Find("Selection")->Get<SelectionManager>()->OnClickNext();
    EXPECT_EQ(profile.Deck(), (std::vector<TrapType>{TrapType::Dart, TrapType::Spike}));
    game.RunFrames(1);
    EXPECT_EQ(World::SceneName(), "GamePlay");
}

TrapType SlotTrap(int slot) {
    return World::Find("DeckSlots")->Find("DeckButton_" + std::to_string(slot))->Get<BuildButton>()->Type();
}

// A deck list shorter than the deck's slots, as a profile has after its level gave it a new slot: the
// missing entries show as empty slots, a tap on one of them changes nothing, and a trap from the grid goes
// into the first slot that can take it.
TEST(SelectionManager, ADeckListShorterThanItsSlotsShowsEmptySlotsThatTheGridFills) {
    TestGame game;
    DataManager::Init();
    UserProfile::Init();
    UserStageProfile& profile = *UserProfile::StageProfile();
    profile.SetDeckSize(5);
    profile.NormalDeck = {TrapType::Dart};
    profile.ConsumableDeck = ConsumableTrapType::Bomb;
    game.Open("Selection");

    Object& slots = *World::Find("DeckSlots");
    // Five slots from 1.35 - (0.3 x 5 + 0.5) / 2 = 0.35, each 0.3 on; the consumable 0.2 beyond the row.
    const float origin = slots.Find("DeckButton_0")->LocalPosition().x - 0.35f;
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_NEAR(slots.Find("DeckButton_" + std::to_string(slot))->LocalPosition().x - origin,
                    0.35f + 0.3f * slot, 1e-4f);
    EXPECT_NEAR(slots.Find("DeckButton_10")->LocalPosition().x - origin, 0.35f + 1.5f + 0.2f, 1e-4f);
    EXPECT_FALSE(slots.Find("DeckButton_5")->IsActiveSelf());
    EXPECT_EQ(SlotTrap(0), TrapType::Dart);
    EXPECT_EQ(SlotTrap(3), TrapType::Count);

    TestPlayer player(game);
    player.Tap(*slots.Find("DeckButton_3"));
    game.RunFrames(2);
    EXPECT_EQ(profile.NormalDeck, std::vector<TrapType>{TrapType::Dart});

    const auto cellOf = [](TrapType trap) {
        const auto& shown = World::Find("Selection")->Get<SelectionManager>()->ShownTraps();
        const auto at = std::ranges::find(shown, trap) - shown.begin();
        return World::Find("TrapGrid")->Find("TrapCell_" + std::to_string(at));
    };
    player.Tap(*cellOf(TrapType::Spike));
    player.Tap(*cellOf(TrapType::Spike));
    game.RunFrames(2);
    EXPECT_EQ(profile.NormalDeck, (std::vector<TrapType>{TrapType::Dart, TrapType::Spike}));
    EXPECT_EQ(SlotTrap(1), TrapType::Spike);

    // Emptied, the first slot is the first that a trap from the grid can take, even one already in the deck.
    player.Tap(*slots.Find("DeckButton_0"));
    player.Tap(*cellOf(TrapType::Spike));
    game.RunFrames(2);
    EXPECT_EQ(profile.NormalDeck, (std::vector<TrapType>{TrapType::Spike, TrapType::Spike}));

    // The consumable changes in the profile only with Next, which also closes the gaps.
    player.Tap(*World::Find("ConsumableGrid")->Find("ConsumableCell_2"));
    game.RunFrames(2);
    EXPECT_EQ(profile.ConsumableDeck, ConsumableTrapType::Bomb);
    player.Tap(*slots.Find("DeckButton_1"));
    player.Tap(*World::Find("NextButton"));
    game.RunFrames(2);
    EXPECT_EQ(profile.NormalDeck, std::vector<TrapType>{TrapType::Spike});
    EXPECT_EQ(profile.ConsumableDeck, ConsumableTrapType::Repair);
}

} // namespace
} // namespace kestrune
