/*
 * Runs real scene changes in a TestGame and checks which requests are taken, which clock the fade
 * follows and what state reaches the new scene. A change starts with the static Transition call,
 * and World::SceneName turning non-empty marks the moment of loading. Tests that need the end of
 * the change run two seconds instead.
 */
#include "ui/transitions/SceneTransition.h"

#include "combat/units/Unit_Critter.h"
#include "engine/scene/Time.h"
#include "game/TestGame.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

// Asks for the next scene in its first frame, as the scenes that only pass something on do.
struct PassOn : Component {
    void Start() override { SceneTransition::Transition("Title"); }
};

float Darkness() {
    return World::Find("SceneTransition")->Get<Sprite>()->Alpha();
}

TEST(SceneTransition, IgnoresEveryRequestUntilItsSceneHasLoaded) {
    TestGame game;
    Unit_Critter::CritterCount = 3;
    SceneTransition::Transition("Empty");
    // The name stays empty until the load, so each pass asks again in mid-change and finds still
    // only one transition object.
    while (World::SceneName().empty()) {
        SceneTransition::Transition("Title");
        ASSERT_EQ(World::FindAll<SceneTransition>().size(), 1U);
        game.RunFrames();
    }
    EXPECT_EQ(Unit_Critter::CritterCount, 0);

    // Set after the load, so a 2 at the end shows that the count is not cleared again when the
    // fade ends.
    Unit_Critter::CritterCount = 2;
    game.RunFor(2.0f);
    EXPECT_EQ(World::SceneName(), "Empty");
    EXPECT_EQ(Unit_Critter::CritterCount, 2);
    EXPECT_EQ(World::ObjectCount(), 0U);
}

TEST(SceneTransition, TakesARequestFromTheNewScenesFirstFrame) {
    TestGame game;
    ComponentKinds::Get().Add<PassOn>("PassOn");
    game.WriteAsset("Scene/Passage.json", R"({"children": [{"name": "A", "components": {"PassOn": {}}}]})");
    SceneTransition::Transition("Passage");
    game.RunFor(2.0f);
    EXPECT_EQ(World::SceneName(), "Title");
    EXPECT_TRUE(World::FindAll<SceneTransition>().empty());
}

TEST(SceneTransition, FadesOnUnscaledTimeButWaitsOnScaledTime) {
    TestGame game;
    SceneTransition::Transition("Empty");
    while (World::SceneName().empty())
        game.RunFrames();
    Time::SetScale(0.0f);
    game.RunFor(3.0f);
    EXPECT_EQ(Darkness(), 1.0f);

    Time::SetScale(1.0f);
    // Over these 0.6 seconds the wait ends and the fade gets about halfway.
    game.RunFor(0.6f);
    EXPECT_NEAR(Darkness(), 0.5f, 0.1f);
}

TEST(SceneTransition, LeavesNoPauseOfTheSceneItLeavesBehind) {
    TestGame game;
    Time::SetScale(0.0f);
    SceneTransition::Transition("Empty");
    game.RunFor(2.0f);
    EXPECT_EQ(World::SceneName(), "Empty");
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_TRUE(World::FindAll<SceneTransition>().empty());
}

} // namespace
} // namespace kestrune
