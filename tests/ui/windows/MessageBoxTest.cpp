/*
 * Checks the queue behind the message boxes: one box is current and shown, the others wait
 * inactive, and an answer, or the loss of the shown box, brings up the next. The tests call the
 * click handlers directly and then read Current, the active flags and the list of noted answers.
 * Animation needs frames to run, but the next box is current as soon as a click returns.
 */
#include "ui/windows/MessageBox.h"

#include "game/TestGame.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace kestrune {
namespace {

using testing::ElementsAre;

class MessageBoxTest : public testing::Test {
protected:
    // One box with a single button that notes its answer.
    MessageBox* Ask(std::string message) {
        // The message is captured by value because the action runs long after Ask has returned. It
        // also serves as the note, so the order of the entries is the order in which the boxes
        // were answered.
        return MessageBox::CreateMessageBox(message, nullptr, "@UI_Close",
                                            [this, message] { answers.push_back(message); });
    }

    static bool IsShown(const MessageBox* box) { return box->Owner().IsActiveSelf(); }
    // The result of Find is dereferenced at once, so the name has to be that of a child the box
    // really has.
    static Object& Button(const MessageBox* box, std::string_view name) { return *box->Owner().Find(name); }

    TestGame game;
    std::vector<std::string> answers;
};

TEST_F(MessageBoxTest, BoxesComeUpOneAtATimeInTheOrderTheyWereMade) {
    MessageBox* first = Ask("first");
    MessageBox* second = Ask("second");
    MessageBox* third = Ask("third");
    EXPECT_EQ(MessageBox::Current(), first);
    EXPECT_TRUE(IsShown(first));
    EXPECT_FALSE(IsShown(second));
    EXPECT_FALSE(IsShown(third));
    // The box on screen pops in again as each one joins the queue; by then it has settled.
    game.RunFor(0.5f);
    EXPECT_EQ(first->Owner().LocalScale().x, 1.0f);

    first->OnClickCenterButton();
    EXPECT_EQ(MessageBox::Current(), second);
    EXPECT_TRUE(IsShown(second));
    // No frame has run since the click, so the second box is still at the small start of its pop;
    // half a second later it has reached full scale.
    EXPECT_LT(second->Owner().LocalScale().x, 1.0f);
    game.RunFor(0.5f);
    EXPECT_EQ(second->Owner().LocalScale().x, 1.0f);
    second->OnClickCenterButton();
    EXPECT_EQ(MessageBox::Current(), third);
    third->OnClickCenterButton();
    game.RunFrames();
    EXPECT_EQ(MessageBox::Current(), nullptr);
    EXPECT_THAT(answers, ElementsAre("first", "second", "third"));
}

TEST_F(MessageBoxTest, ABoxThatAnAnswerMakesComesBeforeTheQueue) {
    MessageBox* question =
        MessageBox::CreateMessageBox("question", nullptr, "@UI_Close", [this] { Ask("reply"); });
    MessageBox* waiting = Ask("waiting");
    question->OnClickCenterButton();
    // The reply is made inside the question's own action, after the waiting box had already
    // queued, and it is current without a frame in between.
    MessageBox* reply = MessageBox::Current();
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->Message(), "reply");
    // Only one box is ever on screen.
    EXPECT_FALSE(IsShown(waiting));
    reply->OnClickCenterButton();
    EXPECT_EQ(MessageBox::Current(), waiting);
    EXPECT_TRUE(IsShown(waiting));
}

TEST_F(MessageBoxTest, ABoxAnswersOnce) {
    MessageBox* box = Ask("once");
    Ask("next");
    box->OnClickCenterButton();
    // This click reaches the answered box while the next one is already current. It must neither
    // note a second answer nor close that next box.
    box->OnClickCenterButton();
    EXPECT_THAT(answers, ElementsAre("once"));
    EXPECT_EQ(MessageBox::Current()->Message(), "next");
}

TEST_F(MessageBoxTest, TheTwoButtonFormShowsLeftAndRightWithTheirOwnActions) {
    MessageBox* box = MessageBox::CreateMessageBox(
        "sure?", nullptr, "yes", [this] { answers.emplace_back("yes"); }, "no",
        [this] { answers.emplace_back("no"); });
    EXPECT_FALSE(Button(box, "CenterButton").IsActiveSelf());
    EXPECT_TRUE(Button(box, "LeftButton").IsActiveSelf());
    EXPECT_TRUE(Button(box, "RightButton").IsActiveSelf());
    // A missing action only closes.
    box->OnClickCenterButton();
    // The centre button has no action in this form, yet its handler still closes the box, which is
    // why the right button is tried on a new one.
    EXPECT_TRUE(answers.empty());

    box = MessageBox::CreateMessageBox(
        "sure?", nullptr, "yes", [this] { answers.emplace_back("yes"); }, "no",
        [this] { answers.emplace_back("no"); });
    box->OnClickRightButton();
    EXPECT_THAT(answers, ElementsAre("no"));
}

TEST_F(MessageBoxTest, ClearDropsTheWaitingBoxesAndTheirActions) {
    MessageBox* shown = Ask("shown");
    MessageBox* waiting = Ask("waiting");
    MessageBox::Clear();
    game.RunFrames();
    // Clear spares the box on screen, which stays current and still runs its action when answered.
    EXPECT_EQ(MessageBox::Current(), shown);
    shown->OnClickCenterButton();
    game.RunFrames();
    EXPECT_EQ(MessageBox::Current(), nullptr);
    EXPECT_THAT(answers, ElementsAre("shown"));
    (void)waiting;
}

TEST_F(MessageBoxTest, ABoxThatGoesWithoutAnAnswerLetsTheNextOneUp) {
    MessageBox* shown = Ask("shown");
    MessageBox* gone = Ask("gone");
    MessageBox* last = Ask("last");
    // The waiting box goes before the shown one and no frame runs between them, so the queue has
    // to pass over a destroyed entry to reach the last box.
    gone->Owner().Destroy();
    shown->Owner().Destroy();
    game.RunFrames();
    EXPECT_EQ(MessageBox::Current(), last);
    EXPECT_TRUE(IsShown(last));
    EXPECT_TRUE(answers.empty());
}

TEST_F(MessageBoxTest, ResizingGrowsThePanelAndKeepsTheButtonsAtTheBottom) {
    MessageBox* box = Ask("long question");
    const float buttonY = Button(box, "CenterButton").LocalPosition().y;
    // Either side being too small makes the whole call do nothing: 200 is higher than the 160 that
    // moves the button below, but a width of 319 is enough to stop it.
    box->ResizeTo(319, 200);
    box->ResizeTo(400, 119);
    EXPECT_EQ(Button(box, "CenterButton").LocalPosition().y, buttonY);
    box->ResizeTo(400, 160);
    EXPECT_NEAR(Button(box, "CenterButton").LocalPosition().y, buttonY - 0.2f, 1e-5f);
    EXPECT_NEAR(Button(box, "LeftButton").LocalPosition().y, buttonY - 0.2f, 1e-5f);
}

TEST_F(MessageBoxTest, TheIconFormShowsItsPictureAndContinues) {
    MessageBox* box = MessageBox::CreateMessageBoxWithIcon("A new trap!", nullptr, "@Dart_Name", "glyph_coin",
                                                           [this] { answers.emplace_back("continued"); });
    // The call passes no caption for the button, so this one comes from the form itself. The
    // icon's caption below reads back as the key it was given, not as the localized words.
    EXPECT_EQ(box->Owner().Find("CenterButton/Caption")->Get<TextMesh>()->Text(), "Continue");
    EXPECT_EQ(box->Owner().Find("IconCaption")->Get<TextMesh>()->Text(), "@Dart_Name");
    box->OnClickCenterButton();
    EXPECT_THAT(answers, ElementsAre("continued"));
}

} // namespace
} // namespace kestrune
