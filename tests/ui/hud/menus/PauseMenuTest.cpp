/*
 * Checks the pause menu: that it stops the battle and lowers the music, fades in a tip, asks
 * before giving up, and copes with being toggled while it closes. TogglePauseMenu both opens and
 * closes it; the paused state changes at once, while the menu's size and its closing take some
 * frames. The tests therefore check the state right after the call and the looks after stepping.
 */
#include "ui/hud/menus/PauseMenu.h"

#include "core/settings/OptionManager.h"
#include "engine/sound/Sound.h"
#include "ui/hud/menus/HudWindows.h"
#include "ui/windows/MessageBox.h"

#include <array>
#include <functional>

namespace kestrune {
namespace {

class PauseMenuWindow : public HudWindows {
protected:
    void SetUp() override {
        Open();
        menu = windows->Find("PauseMenu")->Get<PauseMenu>();
    }

    float CoverAlpha() const { return Part("PauseMenu/Cover").Get<Sprite>()->Alpha(); }
    float TipAlpha() const { return Part("PauseMenu/Menu/Tip").Get<TextMesh>()->Alpha(); }

    PauseMenu* menu = nullptr;
};

TEST_F(PauseMenuWindow, PausesUnderLoweredMusicAndGivesBackTheStoredVolume) {
    OptionManager::SetVolumeBGM(0.8f);
    // Something else has turned the music down meanwhile; closing brings back the player's volume.
    Sound::SetMusicVolume(0.5f);
    menu->TogglePauseMenu();
    EXPECT_TRUE(manager->IsPaused());
    // Lowered to 0.3 of the stored volume, which is 0.24, and not of the 0.5 now playing, which
    // would give 0.15.
    EXPECT_FLOAT_EQ(Sound::MusicVolume(), 0.3f * 0.8f);
    StepFor(0.5f);
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_EQ(Scale("PauseMenu/Menu"), 1.0f);
    EXPECT_FLOAT_EQ(CoverAlpha(), 0.6f);

    menu->TogglePauseMenu();
    // The battle counts as running again at once, though the menu needs up to 0.1 seconds more to
    // disappear.
    EXPECT_FALSE(manager->IsPaused());
    EXPECT_FLOAT_EQ(Sound::MusicVolume(), 0.8f);
    StepFor(0.1f);
    EXPECT_FALSE(IsActive("PauseMenu"));
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(PauseMenuWindow, FadesInAFreshTipAtEveryOpening) {
    // The second round shows that the fade starts from 0 again after the first has ended at 1.
    for (int opening = 0; opening < 2; ++opening) {
        menu->TogglePauseMenu();
        EXPECT_EQ(TipAlpha(), 0.0f);
        EXPECT_TRUE(Text("PauseMenu/Menu/Tip").starts_with(TipHeading()));
        // Half a second is the middle of the fade; after 1.05 seconds it must be exactly complete.
        StepFor(0.5f);
        EXPECT_GT(TipAlpha(), 0.3f);
        EXPECT_LT(TipAlpha(), 1.0f);
        StepFor(0.55f);
        EXPECT_EQ(TipAlpha(), 1.0f);
        menu->TogglePauseMenu();
        StepFor(0.1f);
    }
}

TEST_F(PauseMenuWindow, CancellingTheQuestionLeavesTheMenuOpenAndTheBattlePaused) {
    menu->TogglePauseMenu();
    StepFor(0.5f);
    PauseMenu& pauseMenu = *menu;
    const std::array<std::function<void()>, 2> questions{[&] { pauseMenu.OnClickExit(); },
                                                         [&] { pauseMenu.OnClickRestart(); }};
    // Exit and restart ask the same question, and the menu must survive both cancellations in a
    // row.
    for (const std::function<void()>& ask : questions) {
        ask();
        ASSERT_NE(MessageBox::Current(), nullptr);
        EXPECT_EQ(MessageBox::Current()->Message(), "@UI_GiveUp");
        // The question hangs under the HUD's object and not under the menu.
        EXPECT_EQ(MessageBox::Current()->Owner().Parent(), hud->HudObject());
        MessageBox::Current()->OnClickRightButton();
        StepFor(0.5f);
        EXPECT_EQ(MessageBox::Current(), nullptr);
        EXPECT_TRUE(menu->IsPauseMenuActive());
        EXPECT_TRUE(manager->IsPaused());
        EXPECT_EQ(Time::Scale(), 0.0f);
    }
}

TEST_F(PauseMenuWindow, IgnoresItsButtonsWhileShrinkingAndStaysWhenOpenedAgain) {
    menu->TogglePauseMenu();
    StepFor(0.5f);
    menu->TogglePauseMenu();
    // The menu is still shrinking, so the click must raise no question.
    menu->OnClickRestart();
    EXPECT_EQ(MessageBox::Current(), nullptr);
    Step();
    // Opening again has to call off the closing under way; otherwise its end would switch the menu
    // off during the next half second.
    menu->TogglePauseMenu();
    StepFor(0.5f);
    EXPECT_TRUE(IsActive("PauseMenu"));
    EXPECT_EQ(Scale("PauseMenu/Menu"), 1.0f);
    EXPECT_TRUE(manager->IsPaused());
}

} // namespace
} // namespace kestrune
