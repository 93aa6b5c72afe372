/*
 * Checks that the window size and mode chosen in one run are taken up by the next, and only if the
 * display still offers them. Two engines run one after the other on one data folder, and the
 * preferences saved there carry the choice across.
 */
#include "engine/system/Screen.h"

#include "engine/system/Preferences.h"
#include "platform/files/TemporaryFolder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

// Each engine is one start of the game on the same data folder.
class ScreenTest : public testing::Test {
protected:
    // The size given here is only a default. A saved choice in the shared folder comes before it,
    // so a second start shows which of the two was used.
    TestEngine Start() {
        return TestEngine([this](EngineSettings& settings) {
            settings.dataFolder = data.Path();
            settings.width = StartWidth;
            settings.height = StartHeight;
        });
    }

    static constexpr int StartWidth = 1280;
    static constexpr int StartHeight = 720;
    platform::TemporaryFolder data;
};

TEST_F(ScreenTest, TheNextStartTakesTheSizeAndModeLastChosen) {
    {
        // The block ends this run, and so saves its choice, before the second engine reads it.
        TestEngine first = Start();
        Screen::SetResolution(1920, 1080, true);
        first.RunFrames(2);
        ASSERT_EQ(Screen::Width(), 1920);
    }
    TestEngine second = Start();
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_TRUE(Screen::IsFullScreen());
}

TEST_F(ScreenTest, ASizeThatTheDisplayNoLongerOffersIsNotTakenAgain) {
    {
        TestEngine first = Start();
        // Written straight to the preferences, since this stands for a size chosen on another
        // display. Size and mode are dropped together, so full screen does not survive either.
        Preferences::SetInt("ScreenWidth", 1000);
        Preferences::SetInt("ScreenHeight", 1000);
        Preferences::SetInt("FullScreen", 1);
    }
    TestEngine second = Start();
    EXPECT_EQ(Screen::Width(), StartWidth);
    EXPECT_EQ(Screen::Height(), StartHeight);
    EXPECT_FALSE(Screen::IsFullScreen());
}

} // namespace
} // namespace kestrune
