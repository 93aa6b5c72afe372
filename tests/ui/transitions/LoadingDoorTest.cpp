/*
 * Runs scene changes behind a pair of sliding doors and follows them through time. Transition puts
 * up one door object; the doors slam, the scene is loaded behind them, chains strike, the doors
 * slide apart and the object removes itself. The tests watch this from outside, through the left
 * door's x, the scene name and the objects in the world. The doors wait on scaled time, so a time
 * scale of 0 can hold them.
 */
#include "ui/transitions/LoadingDoor.h"

#include "battle/tutorial/TutorialManager.h"
#include "combat/units/Unit_Critter.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/sound/Sound.h"
#include "game/TestGame.h"
#include "ui/hud/GameUIManager.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

// Looked up on each call, because the object disappears once the doors have opened. Throwing ends
// the test with a message where a null pointer would crash it.
Object& Doors() {
    Object* doors = World::Find("LoadingTransition");
    if (!doors)
        throw std::runtime_error("no doors");
    return *doors;
}

// Negative while the left door stands open, 0 when it is shut.
float LeftDoorX() {
    return Doors().Find("DoorLeft")->LocalPosition().x;
}

// Walks through one whole change with checks at 1.05, 1.75, 2.65 and 4.85 seconds.
TEST(LoadingDoor, ShutsLoadsBehindItselfAndOpensAgain) {
    TestGame game;
    // A leftover from the old scene. It must survive until the load and be 0 after it, which shows
    // that the state is cleared at the load and not at the request.
    Unit_Critter::CritterCount = 3;
    LoadingDoor::Transition("Empty");
    // A second request while the first has not loaded its scene would clear the new scene's state.
    LoadingDoor::Transition("Title");
    ASSERT_EQ(World::FindAll<LoadingDoor>().size(), 1U);
    const float openX = LeftDoorX();
    EXPECT_LT(openX, -2.4f);

    game.RunFor(1.05f);
    // Only roughly shut at this point; the check after the load asks for exactly 0.
    EXPECT_NEAR(LeftDoorX(), 0.0f, 0.25f);
    EXPECT_TRUE(World::SceneName().empty());
    EXPECT_EQ(Unit_Critter::CritterCount, 3);

    game.RunFor(0.7f);
    EXPECT_EQ(World::SceneName(), "Empty");
    EXPECT_EQ(Unit_Critter::CritterCount, 0);
    EXPECT_EQ(LeftDoorX(), 0.0f);

    // Eight chains strike, half under each door, and the doors slide apart.
    game.RunFor(0.9f);
    EXPECT_EQ(World::FindAll<LoadingChain>().size(), 8U);
    EXPECT_EQ(Doors().Find("DoorLeft")->Children().size(), 4U);
    EXPECT_EQ(Sound::PlayCount("harpoon_fire"), 8);

    game.RunFor(2.2f);
    EXPECT_EQ(Sound::PlayCount("UI_Chain"), 2);
    EXPECT_TRUE(World::FindAll<LoadingDoor>().empty());
    EXPECT_EQ(World::ObjectCount(), 0U);
}

// Compared before every frame, the first included, so that no single frame of the movement may
// drift apart.
TEST(LoadingDoor, TheRightDoorMirrorsTheLeftThroughoutTheSlam) {
    TestGame game;
    LoadingDoor::Transition("Empty");
    for (int frame = 0; frame < 150; ++frame) {
        const Object& doors = Doors();
        EXPECT_EQ(doors.Find("DoorRight")->LocalPosition(), -doors.Find("DoorLeft")->LocalPosition());
        game.RunFrames();
    }
}

// The old scene leaves time stopped and the effects pitched down. The change has to put both back
// to 1, or its own waits on scaled time would not end.
TEST(LoadingDoor, APauseThatItLeavesBehindDoesNotKeepItShut) {
    TestGame game;
    Time::SetScale(0.0f);
    Sound::SetEffectPitch(0.6f);
    LoadingDoor::Transition("Empty");
    game.RunFor(6.0f);
    EXPECT_EQ(World::SceneName(), "Empty");
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Sound::EffectPitch(), 1.0f);
    EXPECT_TRUE(World::FindAll<LoadingDoor>().empty());
}

TEST(LoadingDoor, StaysShutWhileTheNewSceneIsPaused) {
    TestGame game;
    LoadingDoor::Transition("Empty");
    // The pause has to begin after the load, since one set earlier is undone by the change itself.
    while (World::SceneName().empty())
        game.RunFrames();
    Time::SetScale(0.0f);
    game.RunFor(5.0f);
    EXPECT_EQ(LeftDoorX(), 0.0f);
    EXPECT_TRUE(World::FindAll<LoadingChain>().empty());

    Time::SetScale(1.0f);
    // Enough for the rest: a whole change is over after 4.85 seconds and the load comes later than
    // 1.05, which leaves less than 3.8.
    game.RunFor(4.0f);
    EXPECT_TRUE(World::FindAll<LoadingDoor>().empty());
}

TEST(LoadingDoor, TheBattleBehindItCannotBePausedUntilItHasOpened) {
    TestGame game;
    DataManager::Init();
    UserProfile::Init();
    // A returning player's first stage, whose battle offers no load-out that would take the back key.
    UserProfile::GameProfile()->TutorialProgress = static_cast<int>(TutorialType::Count);
    UserProfile::SelectedStageData = DataManager::GetStageData("FirstBlood");
    LoadingDoor::Transition("GamePlay");
    // The battle's display exists as soon as the scene is loaded, while the doors are still shut
    // in front of it.
    while (!GameUIManager::Instance)
        game.RunFrames();
    game.RunFrames();
    // What the back key and the menu key do: a menu under the doors would pause the battle unseen, and the
    // doors, which wait on scaled time, would stay shut.
    GameUIManager::Instance->TogglePauseMenu();
    EXPECT_EQ(Time::Scale(), 1.0f);
    game.RunFor(4.0f);
    EXPECT_FALSE(LoadingDoor::IsShowing());
    GameUIManager::Instance->TogglePauseMenu();
    EXPECT_EQ(Time::Scale(), 0.0f) << "once they have opened, the menu pauses";
    // The selection is global, so it is cleared for the tests that follow.
    UserProfile::SelectedStageData = nullptr;
}

TEST(LoadingDoor, ALandedHookFollowsItsDoorOnceItHasStoppedShaking) {
    TestGame game;
    LoadingDoor::Transition("Empty");
    game.RunFor(2.4f);
    const std::vector<LoadingChain*> chains = World::FindAll<LoadingChain>();
    ASSERT_FALSE(chains.empty());
    // A Ref, so that the check after the run can tell whether the chain still exists before its
    // hook is read. The hook is compared with the left door, so this chain has to hang on that
    // one.
    Ref<LoadingChain> first = chains.front();
    while (first->GetState() != LoadingChain::State::Idle)
        game.RunFrames();
    const Object& hook = *first->Owner().Find("Hook");
    const float door = LeftDoorX();
    const float landed = hook.WorldPosition().x;
    game.RunFor(1.0f);
    ASSERT_TRUE(first);
    // Without real movement of the door, the comparison below would hold for a hook that stands
    // still.
    EXPECT_LT(LeftDoorX(), door - 0.1f);
    EXPECT_NEAR(hook.WorldPosition().x - landed, LeftDoorX() - door, 1e-4f);
}

struct ScreenCase {
    int width;
    int height;
    float scale;
};

class LoadingDoorScreen : public testing::TestWithParam<ScreenCase> {};

// The scale is the needed height over the base height of 270. At 4:3 that is (270 + 90) / 270 =
// 1.333, while wider screens such as 2400 x 1080 stay at 1.
TEST_P(LoadingDoorScreen, GrowsOnlyForAScreenTallerThanTheBase) {
    const ScreenCase screen = GetParam();
    TestGame game([&](EngineSettings& settings) {
        settings.width = screen.width;
        settings.height = screen.height;
    });
    LoadingDoor::Transition("Empty");
    EXPECT_FLOAT_EQ(Doors().LocalScale().x, screen.scale);
    EXPECT_FLOAT_EQ(Doors().LocalScale().y, screen.scale);
}

// 4:3 needs 90 more base pixels of height; 11:8 needs 79.1, taken up to 80 and so even already.
INSTANTIATE_TEST_SUITE_P(Shapes, LoadingDoorScreen,
                         testing::Values(ScreenCase{1280, 720, 1.0f}, ScreenCase{2400, 1080, 1.0f},
                                         ScreenCase{1024, 768, 1.0f + 90.0f / 270.0f},
                                         ScreenCase{1100, 800, 1.0f + 80.0f / 270.0f}),
                         [](const testing::TestParamInfo<ScreenCase>& shape) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are joined by an x, as in 1280x720.
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

} // namespace
} // namespace kestrune
