/*
 * Checks the timing of two alerts: a line of message text that shows and then fades, and
 * achievement toasts that come out of a queue one at a time. Each test raises an alert, runs the
 * game for measured spans and reads what is on screen. Some set the shared time scale to zero to
 * see what a pause does to an alert.
 */
#include "core/data/DataManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/sound/Sound.h"
#include "engine/text/TextMesh.h"
#include "game/TestGame.h"
#include "ui/hud/alerts/AchievementToastPopup.h"
#include "ui/hud/alerts/GameTextMessage.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

class MessageLine : public ::testing::Test {
protected:
    MessageLine() : line(Template::Load("Prefab/UI/HUD/MessageLine").Instantiate().Get<GameTextMessage>()) {}

    bool IsShowing() const { return line->Owner().IsActiveSelf(); }
    const TextMesh& Shadow() const { return *line->Owner().Find("Shadow")->Get<TextMesh>(); }

    // Members are built in the order they are declared, so the game is running before the line's
    // template is loaded.
    TestGame game;
    Ref<GameTextMessage> line;
};

TEST_F(MessageLine, ANewMessageRestartsTheWholeShowAndTheShadowStaysBlack) {
    EXPECT_FALSE(IsShowing());
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    line->ShowMessage("First", red);
    game.RunFor(3.0f);
    line->ShowMessage("Second", Color::White);
    // This is 3.9 seconds into the second message but 6.9 after the first. A show is over within
    // 4.6 seconds, so the line is still up only if the second message started the time afresh.
    game.RunFor(3.9f);
    ASSERT_TRUE(IsShowing());
    EXPECT_EQ(Shadow().Text(), "Second");
    EXPECT_EQ(line->Owner().Get<TextMesh>()->GetColor(), Color::White);
    EXPECT_EQ(Shadow().GetColor(), Color::Black);

    game.RunFor(0.4f);
    EXPECT_LT(Shadow().Alpha(), 0.5f);
    // The fade lowers the shadow's alpha and must leave its colour black.
    EXPECT_FLOAT_EQ(Shadow().GetColor().r, 0.0f);
    game.RunFor(0.3f);
    EXPECT_FALSE(IsShowing());
}

TEST_F(MessageLine, StaysWhileTheBattleIsPausedUntilItsFirstTwoSecondsHavePassed) {
    line->ShowMessage("Paused", Color::White);
    Time::SetScale(0.0f);
    // Ten seconds of frames would be more than twice a whole show if the paused time counted.
    game.RunFor(10.0f);
    EXPECT_TRUE(IsShowing());
    Time::SetScale(1.0f);
    game.RunFor(4.6f);
    EXPECT_FALSE(IsShowing());
    Time::SetScale(1.0f);
}

class AchievementToast : public ::testing::Test {
protected:
    // The body runs after the members are built, so the data is loaded with the game already
    // there.
    AchievementToast() { DataManager::Init(); }
    // Restores the scale even when a failed assertion leaves the test early.
    ~AchievementToast() override { Time::SetScale(1.0f); }

    static std::vector<AchievementToastPopup*> Toasts() { return World::FindAll<AchievementToastPopup>(); }

    TestGame game;
};

TEST_F(AchievementToast, ShowsEachInTurnForFiveSeconds) {
    for (const AchievementType type :
         {AchievementType::Bomb, AchievementType::Quarter, AchievementType::IceBlast})
        AchievementToastPopup::ShowAchievement(type);
    // The bomb is on screen, while the other two wait in the queue.
    ASSERT_EQ(Toasts().size(), 1U);
    EXPECT_EQ(AchievementToastPopup::ReadyQueue().size(), 2U);
    const TextMesh& title = *World::Find("Title")->Get<TextMesh>();
    EXPECT_EQ(title.Text(), DataManager::GetAchievementData(AchievementType::Bomb)->Name);

    // At 4.9 seconds the first toast still holds the place; at 5.9 the second has left the queue
    // and its name stands in the same text object.
    game.RunFor(4.9f);
    EXPECT_EQ(AchievementToastPopup::ReadyQueue().size(), 2U);
    game.RunFor(1.0f);
    EXPECT_EQ(AchievementToastPopup::ReadyQueue().size(), 1U);
    EXPECT_EQ(title.Text(), DataManager::GetAchievementData(AchievementType::Quarter)->Name);

    // Twelve seconds cover the rest of the second toast and the whole third one. Three sounds mean
    // one for each toast.
    game.RunFor(12.0f);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(Sound::PlayCount("UI_Achievement"), 3);
}

TEST_F(AchievementToast, LeavesAtLastWhenItsHideFellIntoAPause) {
    AchievementToastPopup::ShowAchievement(AchievementType::Bomb);
    AchievementToastPopup::ShowAchievement(AchievementType::Quarter);
    // The second toast waits for its show in game time; the pause keeps its motion from ending, and so it
    // turns down the hide that its five seconds ask for.
    while (AchievementToastPopup::ReadyQueue().size() == 1)
        game.RunFrames();
    // The loop above ends in the frame that takes the second toast from the queue, so the pause
    // falls before its motion has finished.
    Time::SetScale(0.0f);
    game.RunFor(6.0f);
    Time::SetScale(1.0f);
    // The refused hide has to be made up for once time runs again, or the toast would still be
    // here.
    game.RunFor(1.0f);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(AchievementToast, AQueueLeftByASceneChangeComesOutOldestFirst) {
    AchievementToastPopup::ShowAchievement(AchievementType::Bomb);
    AchievementToastPopup::ShowAchievement(AchievementType::Quarter);
    // The scene takes the bomb's toast with it, but the quarter stays queued. The ice blast then
    // joins behind it, so the quarter is shown and the ice blast waits.
    game.Open("Empty");
    EXPECT_TRUE(Toasts().empty());
    AchievementToastPopup::ShowAchievement(AchievementType::IceBlast);
    ASSERT_EQ(Toasts().size(), 1U);
    EXPECT_EQ(World::Find("Title")->Get<TextMesh>()->Text(),
              DataManager::GetAchievementData(AchievementType::Quarter)->Name);
    EXPECT_EQ(AchievementToastPopup::ReadyQueue().back(), AchievementType::IceBlast);
}

} // namespace
} // namespace kestrune
