/*
 * Checks how the application takes window events, addresses to open, posted callbacks and the
 * system's locale. Events are sent and callbacks posted first, and take effect only when the
 * engine runs a frame, so the tests look at the state before and after RunFrames. Refused or
 * failing calls are counted through the log.
 */
#include "engine/system/Application.h"

#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "platform/base/Log.h"
#include "platform/window/Event.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kestrune {
namespace {

using enum platform::EventKind;
using testing::ElementsAre;

// Records each pause call in order and changes a preference in it, so that there is something to
// save when the focus is lost.
struct PauseListener : Component {
    void OnApplicationPause(bool isPaused) override {
        heard.push_back(isPaused);
        Preferences::SetInt("Heard", 1);
    }
    std::vector<bool> heard;
};

TEST(Application, PausesOnceWithTheFocusAndSavesThePreferences) {
    TestEngine engine;
    const PauseListener& listener = World::Create("Listener").Add<PauseListener>();
    // The game starts with the focus, so the first event changes nothing, and neither does the
    // second loss. Only the two real changes are heard: true, then false.
    for (const platform::EventKind kind : {FocusGained, FocusLost, FocusLost, FocusGained})
        engine->Send({.kind = kind});
    // Sent events wait for the next frame, so nothing may have been saved yet.
    ASSERT_TRUE(std::filesystem::is_empty(engine.DataFolder()));
    engine.RunFrames();
    EXPECT_THAT(listener.heard, ElementsAre(true, false));
    EXPECT_FALSE(std::filesystem::is_empty(engine.DataFolder()));
}

TEST(Application, FollowsResizeAndQuit) {
    TestEngine engine;
    // Both events fall into one frame, and the quit behind it must not keep the new size from
    // being applied.
    engine->Send({.kind = Resize, .width = 1024, .height = 768});
    engine->Send({.kind = Quit});
    engine.RunFrames();
    EXPECT_EQ(Screen::SafeArea(), (Rect{0.0f, 0.0f, 1024.0f, 768.0f}));
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST(Application, OpensOnlyWebAndStoreAddresses) {
    TestEngine engine;
    Application::OpenLink("https://example.org/a?b=c");
    Application::OpenStorePage("org.example.Game");
    // This and the next two calls are refused with one error each: a file address, an address with
    // a space in it and an application id with a semicolon.
    Application::OpenLink("file:///etc/passwd");
    Application::OpenLink("https://example.org/ --flag");
    Application::OpenStorePage("a;b");
    EXPECT_THAT(Application::OpenedAddresses(),
                ElementsAre("https://example.org/a?b=c", "appstream://org.example.Game"));
    EXPECT_EQ(Log::TakeErrors().size(), 3U);
}

TEST(Application, RunsAPostedCallbackOneFrameLaterDespiteAFailingOne) {
    TestEngine engine;
    int calls = 0;
    // Fails first in the queue. Its error is logged, and the callback behind it must still run in
    // the same frame.
    Application::Post([] { throw std::runtime_error("broken"); });
    // A callback posted while callbacks run waits for a later frame, so the count is still 0 after
    // the first. The further frames show that it runs once and is not repeated.
    Application::Post([&calls] { Application::Post([&calls] { ++calls; }); });
    engine.RunFrames();
    EXPECT_EQ(calls, 0);
    engine.RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Log::TakeErrors().size(), 1U);
}

TEST(SystemLanguage, ComesFromTheLocale) {
    using enum SystemLanguage;
    // Encoding and modifier are ignored. The whole language code counts, so kok is not taken for
    // Korean by its first two letters. For Chinese the region decides the script unless a script
    // is written out: zh-Hans-HK is simplified despite its region, and zh alone stays undecided.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"C.UTF-8", English},
        {"fr_CA.UTF-8", French},
        {"de_DE@euro", German},
        {"kok_IN", Other},
        {"zh_CN.UTF-8", ChineseSimplified},
        {"zh_TW.Big5", ChineseTraditional},
        {"zh", Chinese},
        {"zh-Hans-HK", ChineseSimplified},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

} // namespace
} // namespace kestrune
