/*
 * Shows and hides a window made from JSON in simulated time, and checks the panel's scale or
 * place, the cover's alpha and the hooks that were called. A test makes the window inactive, sends
 * it requests, lets the game run for a stretch and reads the state, often once in mid-motion and
 * once after the end. The hook log grows through the whole test, so comparing it at the end also
 * shows which requests were ignored.
 */
#include "ui/windows/UIWindow.h"

#include "engine/controls/Clickable.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Time.h"
#include "game/TestGame.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace kestrune {
namespace {

using testing::ElementsAre;

// Writes down every hook in the order it is called.
class LoggingWindow : public UIWindow {
public:
    std::vector<std::string> calls;

protected:
    void OnInitialize(bool isFirstTime) override { calls.push_back(isFirstTime ? "init first" : "init"); }
    void OnShowStarted() override { calls.emplace_back("show started"); }
    void OnShowFinished() override { calls.emplace_back("show finished"); }
    void OnHideStarted() override { calls.emplace_back("hide started"); }
    void OnHideFinished() override { calls.emplace_back("hide finished"); }
};

// The percent sign marks the place for a test's own fields; it follows a comma, so at least one
// field has to go there. The cover starts fully transparent with three different colour channels,
// which shows whether a fade touches more than alpha. The panel rests at 0.5 rather than 0, so
// that coming back to its place differs from being reset.
constexpr std::string_view WindowJson = R"({
  "active": false,
  "components": {"LoggingWindow": {"_contentsWindow": "Panel", "_blackCover": "Cover", %}},
  "children": [
    {"name": "Cover", "components": {"Sprite": {"sprite": "white", "color": [0.1, 0.2, 0.3, 0]},
                                     "HitBox": {"size": [10, 10]}, "Clickable": {}}},
    {"name": "Panel", "position": [0, 0.5]}
  ]
})";

class UIWindowTest : public testing::Test {
protected:
    // The JSON names the component by this string, so the kind has to be registered before the
    // first Make.
    UIWindowTest() { ComponentKinds::Get().Add<LoggingWindow>("LoggingWindow"); }

    // With these fields besides the panel and the cover.
    LoggingWindow& MakeWith(std::string_view fields) {
        std::string json(WindowJson);
        json.replace(json.find('%'), 1, fields);
        return *game.Make(json).Get<LoggingWindow>();
    }
    LoggingWindow& Make(std::string_view transition) {
        // Make("Scale") fills in "_transitionType": "Scale" and leaves the other fields at their
        // defaults.
        return MakeWith(R"("_transitionType": ")" + std::string(transition) + "\"");
    }

    static Object& Panel(const LoggingWindow& window) { return *window.Owner().Find("Panel"); }
    static Sprite& Cover(const LoggingWindow& window) { return *window.Owner().Find("Cover")->Get<Sprite>(); }

    TestGame game;
};

TEST_F(UIWindowTest, AScaleWindowOvershootsSettlesAndShrinksAway) {
    LoggingWindow& window = Make("Scale");
    window.ShowWindow(true);
    EXPECT_TRUE(window.IsWindowVisible());
    // The panel is set to nothing by the call itself, before a frame has run, so it never flashes
    // at full size.
    EXPECT_EQ(Panel(window).LocalScale().x, 0.0f);
    game.RunFor(0.3f);
    EXPECT_NEAR(Panel(window).LocalScale().x, 1.1f, 0.01f);
    EXPECT_NEAR(Cover(window).Alpha(), 0.6f, 0.01f);
    // The cover keeps its own colour.
    EXPECT_EQ(Cover(window).GetColor().b, 0.3f);
    game.RunFor(0.2f);
    EXPECT_EQ(Panel(window).LocalScale().x, 1.0f);
    EXPECT_FALSE(window.IsAnimating());

    window.HideWindow();
    // The way out swells first: 1.1 after 0.1 s, then down to 0 within the remaining 0.4 s.
    game.RunFor(0.1f);
    EXPECT_NEAR(Panel(window).LocalScale().x, 1.1f, 0.01f);
    game.RunFor(0.4f);
    EXPECT_FALSE(window.IsWindowVisible());
    EXPECT_EQ(Panel(window).LocalScale().x, 0.0f);
    EXPECT_THAT(window.calls,
                ElementsAre("init first", "show started", "show finished", "hide started", "hide finished"));
}

TEST_F(UIWindowTest, ASlidingWindowComesDownOntoItsPlaceAndLeavesUpwards) {
    LoggingWindow& window = Make("Slide");
    window.ShowWindow(false);
    // The panel starts 3.8 above its place (0.5 + 3.8 = 4.3) and overshoots by a tenth of that
    // way, 0.38, just as the scale overshoots 1 by 0.1.
    EXPECT_NEAR(Panel(window).LocalPosition().y, 4.3f, 1e-5f);
    game.RunFor(0.3f);
    EXPECT_NEAR(Panel(window).LocalPosition().y, 0.5f - 0.38f, 0.01f);
    game.RunFor(0.2f);
    EXPECT_EQ(Panel(window).LocalPosition().y, 0.5f);
    // Shown without the cover, it leaves the cover alone on the way out too.
    EXPECT_EQ(Cover(window).Alpha(), 0.0f);
    window.HideWindow();
    game.RunFor(0.1f);
    EXPECT_NEAR(Panel(window).LocalPosition().y, 0.5f - 0.38f, 0.01f);
    game.RunFor(0.4f);
    EXPECT_NEAR(Panel(window).LocalPosition().y, 4.3f, 1e-5f);
    EXPECT_FALSE(window.IsWindowVisible());
}

TEST_F(UIWindowTest, RequestsDuringAMotionAreDropped) {
    LoggingWindow& window = Make("Scale");
    window.ShowWindow(true);
    game.RunFor(0.1f);
    // Three requests fall into the running show: a hide, a tap on the cover and a second show.
    // None is kept for later, so after the motion the window is still up and the log holds one
    // show.
    window.HideWindow();
    window.Owner().Find("Cover")->Get<Clickable>()->Clicked.Raise();
    window.ShowWindow(false);
    game.RunFor(0.5f);
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_THAT(window.calls, ElementsAre("init first", "show started", "show finished"));

    // The second show was dropped, so the cover is still the window's to fade; a tap on it closes.
    window.Owner().Find("Cover")->Get<Clickable>()->Clicked.Raise();
    game.RunFor(0.6f);
    EXPECT_FALSE(window.IsWindowVisible());
    EXPECT_EQ(Cover(window).Alpha(), 0.0f);
}

TEST_F(UIWindowTest, WithoutATransitionEverythingHappensAtOnce) {
    LoggingWindow& window = Make("None");
    // Hidden before it was ever shown: the first show no longer counts as the first.
    window.HideWindow();
    window.ShowWindow(true);
    EXPECT_EQ(Cover(window).Alpha(), 0.6f);
    window.HideWindow();
    EXPECT_FALSE(window.IsWindowVisible());
    EXPECT_EQ(Cover(window).Alpha(), 0.0f);
    // The hide of the hidden window calls no hook but uses up the first time, hence "init" without
    // "first". With no motion to begin, the started hooks are left out and only the finished ones
    // are called.
    EXPECT_THAT(window.calls, ElementsAre("init", "show finished", "hide finished"));
}

TEST_F(UIWindowTest, ADelayIsCountedInScaledTimeAndTheMotionInUnscaledTime) {
    LoggingWindow& window = Make("Scale");
    Time::SetScale(0.0f);
    window.ShowWindow(0.5f, true);
    // A whole second passes, but at scale 0 none of it counts towards the delay. The window is
    // initialised and its panel already held at 0, while the show itself has not started.
    game.RunFor(1.0f);
    EXPECT_EQ(Panel(window).LocalScale().x, 0.0f);
    EXPECT_EQ(Cover(window).Alpha(), 0.0f);
    EXPECT_THAT(window.calls, ElementsAre("init first"));
    Time::SetScale(1.0f);
    // One second covers both parts: 0.5 s of delay and 0.5 s of motion.
    game.RunFor(1.0f);
    EXPECT_EQ(Panel(window).LocalScale().x, 1.0f);

    // Without a delay the motion runs through a pause.
    window.HideWindow();
    Time::SetScale(0.0f);
    game.RunFor(0.5f);
    EXPECT_FALSE(window.IsWindowVisible());
}

TEST_F(UIWindowTest, AWindowOnScaledTimeStandsStillInAPause) {
    LoggingWindow& window = MakeWith(R"("_transitionType": "Scale", "_ignoreTimeScale": false)");
    Time::SetScale(0.0f);
    window.ShowWindow(true);
    game.RunFor(1.0f);
    // Here the show has begun without a delay, yet it gets no time to advance: the panel stays at
    // its starting scale and the window goes on counting as animating.
    EXPECT_EQ(Panel(window).LocalScale().x, 0.0f);
    EXPECT_TRUE(window.IsAnimating());
}

TEST_F(UIWindowTest, AWindowSwitchedOffInMidMotionTakesTheNextShow) {
    LoggingWindow& window = Make("Scale");
    window.ShowWindow(true);
    game.RunFor(0.1f);
    // Switching the object off has to end the motion too; if the window still counted as
    // animating, the next show would be dropped.
    window.Owner().SetActive(false);
    window.calls.clear();
    window.ShowWindow(true);
    game.RunFor(0.5f);
    EXPECT_THAT(window.calls, ElementsAre("init", "show started", "show finished"));
    EXPECT_EQ(Panel(window).LocalScale().x, 1.0f);
}

TEST_F(UIWindowTest, AWindowWithoutAPanelOnlyFadesItsCover) {
    auto& window = *game.Make(R"({"active": false,
        "components": {"LoggingWindow": {"_blackCover": "Cover", "_transitionType": "Scale"}},
        "children": [{"name": "Cover", "components": {"Sprite": {"sprite": "white", "color": [0, 0, 0, 0]}}}]})")
                        .Get<LoggingWindow>();
    window.ShowWindow(true);
    game.RunFor(0.5f);
    window.HideWindow();
    game.RunFor(0.5f);
    // Without a panel the cover's fade is all that runs. No started or finished hook is called,
    // and the window still counts as visible after the hide, though its cover is back at 0.
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_EQ(window.Owner().Find("Cover")->Get<Sprite>()->Alpha(), 0.0f);
    EXPECT_THAT(window.calls, ElementsAre("init first"));
}

} // namespace
} // namespace kestrune
