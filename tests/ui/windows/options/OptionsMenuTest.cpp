/*
 * Drives the options window through simulated taps, drags and key presses, then compares its
 * controls with the settings, the screen and the stored preferences. Two fixtures supply the
 * surroundings: one puts the window alone in a small scene, the other opens it from the HUD of a
 * running battle. Controls are looked up by path under the window's panel, so the tests depend on
 * the object names in the prefab. Settings, preferences, sound and screen are reached through
 * static calls, while the window is handled through its own object. After each input a few frames
 * or a stretch of game time must pass before the result is read.
 */
#include "ui/windows/options/OptionsMenu.h"

#include "battle/BattleScene.h"
#include "core/settings/OptionManager.h"
#include "engine/controls/Toggle.h"
#include "engine/drawing/Camera.h"
#include "engine/sound/Sound.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "engine/text/TextMesh.h"
#include "game/TestGame.h"
#include "support/TestPlayer.h"
#include "ui/hud/menus/PauseMenu.h"
#include "ui/windows/MessageBox.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace kestrune {
namespace {

// The window starts hidden, so the test finds it through a holder that is not.
constexpr std::string_view WindowScene = R"({"children": [
    {"name": "InterfaceCamera", "extends": "Prefab/Camera/InterfaceCamera"},
    {"name": "Holder", "children": [
    {"name": "OptionsMenu", "extends": "Prefab/UI/OptionsMenu"}]}]})";

// Finds a control of the window by its path under the panel.
Object& Control(const OptionsMenu& menu, std::string_view path) {
    // A missing control throws with its path, so callers can use the returned reference without a
    // check and a renamed object is reported by name.
    Object* found = menu.Owner().Find(fmt::format("Panel/{}", path));
    if (!found)
        throw std::runtime_error(fmt::format("no control {}", path));
    return *found;
}

bool IsOn(const OptionsMenu& menu, std::string_view path) {
    return Control(menu, path).Get<Toggle>()->IsOn();
}

std::string KeyText(const OptionsMenu& menu, std::string_view group, int slot) {
    // The group and slot become part of the path: "Trap" and 9 read
    // Panel/KeySettingWindow/Group_Trap/Button_Assign_9/Key.
    return Control(menu, fmt::format("KeySettingWindow/Group_{}/Button_Assign_{}/Key", group, slot))
        .Get<TextMesh>()
        ->Text();
}

Color KeyColor(const OptionsMenu& menu, std::string_view group, int slot) {
    return Control(menu, fmt::format("KeySettingWindow/Group_{}/Button_Assign_{}/Key", group, slot))
        .Get<TextMesh>()
        ->GetColor();
}

// The window alone in a scene of the stage map's kind: no battle, so that every control is offered.
class OptionsMenuTest : public testing::Test {
protected:
    // The assets are written before the scene that needs them is opened. Tests start in "Options";
    // the other two scenes are there to be loaded by a language change and by a progress reset.
    // The reset's scene is empty because only its name is compared.
    OptionsMenuTest() {
        game.WriteAsset("Scene/Options.json", WindowScene);
        game.WriteAsset("Scene/Stage.json", WindowScene);
        game.WriteAsset("Scene/ProgressReset.json", R"({"children": []})");
        OptionManager::Init();
        game.Open("Options");
    }

    // Can be called again after the window was hidden. It finds the same window each time, so a
    // reference from an earlier call stays usable. The wait gives the window time to open before a
    // test taps its controls.
    OptionsMenu& Open() {
        auto* menu = World::Find("Holder")->Find("OptionsMenu")->Get<OptionsMenu>();
        menu->ShowWindow(true);
        game.RunFor(0.6f);
        return *menu;
    }

    // The two frames let the tap take effect, so the caller can check the outcome on its next
    // line.
    void Tap(const OptionsMenu& menu, std::string_view path) {
        player.Tap(Control(menu, path));
        game.RunFrames(2);
    }

    // Must be declared before the player, which is constructed from it; members are built in the
    // order of their declaration.
    TestGame game;
    TestPlayer player{game};
};

TEST_F(OptionsMenuTest, TogglesShowTheSettingsAtEveryOpeningAndStoreWhatTheyChange) {
    // These values are set before the window opens, so the toggles have to read them at opening.
    // The music toggle shows the opposite of the mute setting: muted means off.
    OptionManager::SetIsMuteBGM(true);
    OptionManager::SetUseBloomFilter(false);
    OptionManager::SetParticleLevel(0);
    OptionsMenu& menu = Open();
    EXPECT_FALSE(IsOn(menu, "GroupOption/MusicToggle"));
    EXPECT_TRUE(IsOn(menu, "GroupOption/EffectsToggle"));
    EXPECT_FALSE(IsOn(menu, "GroupOption/BloomToggle"));
    EXPECT_FALSE(IsOn(menu, "GroupOption/ParticlesToggle"));
    EXPECT_TRUE(Control(menu, "GroupOption/Commands/ResetButton").IsActiveSelf());
    EXPECT_TRUE(Control(menu, "GroupOption/Commands/LanguageButton").IsActiveSelf());

    Tap(menu, "GroupOption/MusicToggle");
    EXPECT_FALSE(Sound::IsMusicMuted());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::GetInt("MuteBGM", -1), 0);
    // The setting has more than two levels but the toggle only two positions: switching on stores
    // 2, switching off stores 0.
    Tap(menu, "GroupOption/ParticlesToggle");
    EXPECT_EQ(Preferences::GetInt("ParticleLevel", -1), 2);
    Tap(menu, "GroupOption/ParticlesToggle");
    // Off is the lowest level, not the middle one.
    EXPECT_EQ(Preferences::GetInt("ParticleLevel", -1), 0);
    // One tap has two effects: the frame rate is capped at the platform's rate and VSync is stored
    // as 0.
    Tap(menu, "GroupOption/FrameCapToggle");
    EXPECT_EQ(Application::TargetFrameRate(), Application::PlatformFrameRate);
    EXPECT_EQ(Preferences::GetInt("VSync", -1), 0);
    Tap(menu, "GroupOption/BloomToggle");
    EXPECT_TRUE(OptionManager::UseBloomFilter());
    EXPECT_EQ(Preferences::GetInt("UseBloomFilter", -1), 1);

    // The music's thumb dragged to the start of its groove silences the music at once.
    const Object& thumb = Control(menu, "GroupOption/MusicBar/Thumb");
    player.Drag(thumb.WorldPosition(), thumb.WorldPosition() - Vector2{2.0f, 0.0f});
    game.RunFrames(2);
    EXPECT_EQ(Sound::MusicVolume(), 0.0f);
    EXPECT_EQ(Preferences::GetFloat("VolumeBGM", -1.0f), 0.0f);
    // The effects keep their full volume, which shows that the bar moves the music alone.
    EXPECT_EQ(Sound::EffectVolume(), 1.0f);

    // Changed behind the window's back, as another scene's window or a restart would.
    menu.HideWindow();
    game.RunFor(0.6f);
    // Both values contradict what the toggles last showed: music was on and particles were off. A
    // window that kept its old toggle positions would fail both checks after reopening.
    OptionManager::SetIsMuteBGM(true);
    OptionManager::SetParticleLevel(2);
    Open();
    EXPECT_FALSE(IsOn(menu, "GroupOption/MusicToggle"));
    EXPECT_TRUE(IsOn(menu, "GroupOption/ParticlesToggle"));
}

// Follows one binding from draft to storage. Text and colour in the key panel show the draft,
// while OptionManager keeps answering with the stored key until Save is tapped.
TEST_F(OptionsMenuTest, ABindingTakesAFreeKeyRefusesATakenOneAndIsStoredOnlyBySave) {
    OptionsMenu& menu = Open();
    // The key panel's buttons click silently, unlike the settings' toggles.
    const int clicks = Sound::PlayCount("metal_lock");
    Tap(menu, "GroupOption/Commands/KeysButton");
    ASSERT_TRUE(Control(menu, "KeySettingWindow").IsActiveSelf());
    EXPECT_EQ(KeyText(menu, "Zoom", 0), "R");
    // Slots count from 0, so slot 9 is the tenth trap key.
    EXPECT_EQ(KeyText(menu, "Trap", 9), "0");

    // Tapping a slot starts waiting for a key, and the cursor is visible for as long as that
    // lasts. The next key press ends the wait.
    Tap(menu, "KeySettingWindow/Group_Zoom/Button_Assign_0");
    EXPECT_TRUE(Control(menu, "KeySettingWindow/BindingCursor").IsActiveSelf());
    player.Type(KeyCode::K);
    game.RunFrames(2);
    EXPECT_FALSE(Control(menu, "KeySettingWindow/BindingCursor").IsActiveSelf());
    EXPECT_EQ(KeyText(menu, "Zoom", 0), "K");
    // Green marks a key that differs from the stored one; an untouched binding stays white.
    EXPECT_EQ(KeyColor(menu, "Zoom", 0), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(KeyColor(menu, "Mute", 0), Color::White);

    // Space belongs to the game speed: the second pause slot keeps its key.
    Tap(menu, "KeySettingWindow/Group_Pause/Button_Assign_1");
    player.Type(KeyCode::Space);
    game.RunFrames(2);
    EXPECT_EQ(KeyText(menu, "Pause", 1), "Tab");
    // A refused key ends the wait just as an accepted one does, so another tap is needed to try
    // again.
    EXPECT_FALSE(Control(menu, "KeySettingWindow/BindingCursor").IsActiveSelf());
    // The panel already shows K for this slot, yet the stored key is still R.
    EXPECT_EQ(OptionManager::GetKeyCode(GameKeyType::Zoom, 0), KeyCode::R);

    Tap(menu, "KeySettingWindow/SaveButton");
    EXPECT_FALSE(Control(menu, "KeySettingWindow").IsActiveSelf());
    EXPECT_EQ(OptionManager::GetKeyCode(GameKeyType::Zoom, 0), KeyCode::K);
    // The binding is stored as a number, not as the key's name. The search returns npos when the
    // pair is absent.
    EXPECT_NE(Preferences::GetString("KeySetting", "").find("\"Zoom\":107"), std::string::npos);

    // The defaults show in green where they differ from what is stored, and Cancel stores nothing.
    Tap(menu, "GroupOption/Commands/KeysButton");
    // K is now the stored key, so it shows in white. The default R then differs from it and turns
    // green, although R was the stored key when the test began.
    EXPECT_EQ(KeyColor(menu, "Zoom", 0), Color::White);
    Tap(menu, "KeySettingWindow/DefaultButton");
    EXPECT_EQ(KeyText(menu, "Zoom", 0), "R");
    EXPECT_EQ(KeyColor(menu, "Zoom", 0), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    Tap(menu, "KeySettingWindow/CancelButton");
    EXPECT_EQ(OptionManager::GetKeyCode(GameKeyType::Zoom, 0), KeyCode::K);
    EXPECT_EQ(Sound::PlayCount("metal_lock"), clicks);
}

TEST_F(OptionsMenuTest, TheDisplayGroupStepsRoundTheListAndChangesTheScreenOnlyOnApply) {
    const std::vector<Resolution> sizes = Screen::Resolutions();
    // With a single size a step to the right would end where it began, and applying it could not
    // be told from doing nothing.
    ASSERT_GE(sizes.size(), 2u);
    const Resolution start{Screen::Width(), Screen::Height()};
    OptionsMenu& menu = Open();
    // So do the display group's.
    const int clicks = Sound::PlayCount("metal_lock");
    Tap(menu, "GroupOption/Commands/DisplayButton");
    ASSERT_TRUE(Control(menu, "GroupDisplay").IsActiveSelf());
    EXPECT_EQ(menu.SelectedResolution(), start);

    // Right from the last entry comes back to the first; a size that the list lacks starts from the first.
    const auto listed = std::ranges::find(sizes, start);
    // With three sizes and the screen at index 1, the steps 1, 2 and 3 expect the indexes 2, 0 and
    // 1. If the screen's size is not listed, the index becomes 2, so that step 1 expects (2 + 1) %
    // 3 = 0, the first entry.
    const size_t startIndex = listed == sizes.end() ? sizes.size() - 1 : listed - sizes.begin();
    for (size_t step = 1; step <= sizes.size(); ++step) {
        Tap(menu, "GroupDisplay/RightArrow");
        EXPECT_EQ(menu.SelectedResolution(), sizes[(startIndex + step) % sizes.size()]);
    }
    const Resolution chosen = menu.SelectedResolution();
    EXPECT_EQ(Control(menu, "GroupDisplay/TargetResolution").Get<TextMesh>()->Text(),
              fmt::format("{}x{}", chosen.width, chosen.height));

    // A full round ends on the starting size when that size is listed. One step to the left makes
    // the choice differ again, so that Cancel has something to discard.
    Tap(menu, "GroupDisplay/LeftArrow");
    Tap(menu, "GroupDisplay/CancelButton");
    EXPECT_TRUE(Control(menu, "GroupOption").IsActiveSelf());
    EXPECT_EQ((Resolution{Screen::Width(), Screen::Height()}), start);

    // Reopened, the group shows the screen again, not the choice that was cancelled.
    Tap(menu, "GroupOption/Commands/DisplayButton");
    EXPECT_EQ(menu.SelectedResolution(), start);
    EXPECT_EQ(Control(menu, "GroupDisplay/TargetResolution").Get<TextMesh>()->Text(),
              fmt::format("{}x{}", start.width, start.height));
    Tap(menu, "GroupDisplay/RightArrow");
    const Resolution applied = menu.SelectedResolution();
    // Without a real difference the check after Apply would pass even if the screen never changed.
    ASSERT_NE(applied, start);
    Tap(menu, "GroupDisplay/ApplyButton");
    EXPECT_EQ((Resolution{Screen::Width(), Screen::Height()}), applied);
    // The one-press button names the size that the screen took.
    EXPECT_EQ(Control(menu, "GroupOption/ResolutionButton/Caption").Get<TextMesh>()->Text(),
              fmt::format("{} x {}", applied.width, applied.height));
    EXPECT_EQ(Sound::PlayCount("metal_lock"), clicks);
}

TEST_F(OptionsMenuTest, TheProgressResetAsksTwiceAndANoAtEitherQuestionEndsIt) {
    OptionsMenu& menu = Open();
    // The first pass answers no to the first question; the second pass answers yes and then no.
    // The left button is yes and the right one is no.
    for (const bool isSecondNo : {false, true}) {
        Tap(menu, "GroupOption/Commands/ResetButton");
        ASSERT_NE(MessageBox::Current(), nullptr);
        EXPECT_EQ(MessageBox::Current()->Message(), "@UI_ProgressReset1");
        if (isSecondNo) {
            MessageBox::Current()->OnClickLeftButton();
            game.RunFrames(2);
            ASSERT_NE(MessageBox::Current(), nullptr);
            EXPECT_EQ(MessageBox::Current()->Message(), "@UI_ProgressReset2");
        }
        MessageBox::Current()->OnClickRightButton();
        // The wait is long enough to notice a scene change that starts late, not just one in the
        // next frame.
        game.RunFor(2.0f);
        EXPECT_EQ(MessageBox::Current(), nullptr);
        EXPECT_EQ(World::SceneName(), "Options");
    }

    Tap(menu, "GroupOption/Commands/ResetButton");
    MessageBox::Current()->OnClickLeftButton();
    // The second question needs these frames to replace the first; otherwise the next click could
    // reach the old box.
    game.RunFrames(2);
    MessageBox::Current()->OnClickLeftButton();
    game.RunFor(3.0f);
    EXPECT_EQ(World::SceneName(), "ProgressReset");
}

TEST_F(OptionsMenuTest, ALanguageChosenAndCancelledStaysMarkedAndApplyReloadsTheStageMap) {
    OptionsMenu& menu = Open();
    // The current language changes nothing.
    Tap(menu, "GroupOption/Commands/LanguageButton");
    Tap(menu, "GroupLanguage/ApplyButton");
    EXPECT_TRUE(Control(menu, "GroupOption").IsActiveSelf());
    EXPECT_EQ(World::SceneName(), "Options");

    Tap(menu, "GroupOption/Commands/LanguageButton");
    Tap(menu, "GroupLanguage/Language_French");
    EXPECT_TRUE(IsOn(menu, "GroupLanguage/Language_French"));
    EXPECT_FALSE(IsOn(menu, "GroupLanguage/Language_English"));
    // A second tap on the chosen entry keeps it chosen.
    Tap(menu, "GroupLanguage/Language_French");
    EXPECT_TRUE(IsOn(menu, "GroupLanguage/Language_French"));
    Tap(menu, "GroupLanguage/CancelButton");
    Tap(menu, "GroupOption/Commands/LanguageButton");
    // Unlike the display group, the language group keeps a cancelled choice marked. Only the mark
    // survives: the active language is still English.
    EXPECT_TRUE(IsOn(menu, "GroupLanguage/Language_French"));
    EXPECT_EQ(TextManager::LanguageType(), LanguageType::English);
    // Closing the window keeps the choice too.
    menu.HideWindow();
    game.RunFor(0.6f);
    Open();
    Tap(menu, "GroupOption/Commands/LanguageButton");
    EXPECT_TRUE(IsOn(menu, "GroupLanguage/Language_French"));
    EXPECT_FALSE(IsOn(menu, "GroupLanguage/Language_English"));

    // Nothing is tapped between reopening and Apply, so the language applied is the one remembered
    // from before the window was closed.
    Tap(menu, "GroupLanguage/ApplyButton");
    EXPECT_EQ(TextManager::LanguageType(), LanguageType::French);
    EXPECT_EQ(Preferences::GetInt("Language", -1), static_cast<int>(LanguageType::French));
    EXPECT_EQ(World::SceneName(), "Stage");
    // The language is static state that outlives the fixture, so it is put back for the tests that
    // follow in the same process.
    TextManager::SetLanguage(LanguageType::English);
}

// In a battle the window leaves out the language and the reset, and its switches reach the battle at once.
class OptionsMenuInBattle : public BattleScene {};

TEST_F(OptionsMenuInBattle, OffersNeitherLanguageNorResetAndItsKeysAndBloomReachTheBattle) {
    OpenStage("FirstBlood");
    ASSERT_NE(hud, nullptr);
    hud->ToggleOptionsMenu();
    StepFor(0.6f);
    auto* menu = hud->Owner().FindDescendant("OptionsMenu")->Get<OptionsMenu>();
    ASSERT_TRUE(menu->IsWindowVisible());
    EXPECT_FALSE(Control(*menu, "GroupOption/Commands/ResetButton").IsActiveSelf());
    EXPECT_FALSE(Control(*menu, "GroupOption/Commands/LanguageButton").IsActiveSelf());

    TestPlayer player(game);
    // Time advances through the battle fixture's own stepping here, which is why the other
    // fixture's Tap is not used.
    auto tap = [&](std::string_view path) {
        player.Tap(Control(*menu, path));
        StepFor(0.05f);
    };
    const std::vector<Camera*> cameras = World::FindAll<Camera>();
    // The battle starts with bloom on, so a single tap must switch it off. The assertion guards
    // the dereference below, and the same camera is read again to show that no reopening is
    // needed.
    const auto bloom = std::ranges::find_if(cameras, &Camera::HasBloom);
    ASSERT_NE(bloom, cameras.end());
    Camera* camera = *bloom;
    tap("GroupOption/BloomToggle");
    EXPECT_FALSE(camera->HasBloom());

    // The pause menu's key moves to K.
    tap("GroupOption/Commands/KeysButton");
    tap("KeySettingWindow/Group_Menu/Button_Assign_0");
    player.Type(KeyCode::K);
    StepFor(0.05f);
    tap("KeySettingWindow/SaveButton");
    // The window is closed first, so that the following keys are pressed in the battle and not in
    // the key panel.
    menu->HideWindow();
    StepFor(0.6f);
    auto* pause = hud->Owner().FindDescendant("PauseMenu")->Get<PauseMenu>();
    // F10 is tried while the pause menu is closed and must leave it closed. After K the menu would
    // already be open, and this check would prove nothing.
    player.Type(KeyCode::F10);
    StepFor(0.3f);
    EXPECT_FALSE(pause->IsPauseMenuActive());
    player.Type(KeyCode::K);
    StepFor(0.3f);
    EXPECT_TRUE(pause->IsPauseMenuActive());
}

} // namespace
} // namespace kestrune
