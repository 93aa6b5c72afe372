#include "scenes/selection/SelectionManager.h"

#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "engine/scene/World.h"
#include "game/TestGame.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace kestrune
