#include "battle/tutorial/TutorialManager.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/services/AchievementManager.h"
#include "core/services/CloudManager.h"
#include "core/services/LeaderboardManager.h"
#include "core/text/TextManager.h"
#include "engine/controls/Controls.h"
#include "engine/controls/HitBox.h"
#include "engine/drawing/Camera.h"
#include "engine/online/OnlineSettings.h"
#include "engine/online/PollTimer.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "engine/text/TextMesh.h"
#include "game/TestGame.h"
#include "platform/base/Log.h"
#include "scenes/stage/MenuBar.h"
#include "scenes/stage/StageManager.h"
#include "scenes/stage/windows/LeaderboardWindow.h"
#include "support/TestPlayer.h"
#include "ui/transitions/SceneTransition.h"
#include "ui/windows/MessageBox.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kestrune {
namespace {

using testing::HasSubstr;
using SaveSlotType = CloudManager::SaveSlotType;

// The stage map of a player who has seen the tutorial, reached by mouse or by finger.
class StageMenu : public testing::Test {
protected:
    StageMenu() {
        DataManager::Init();
        UserProfile::Init();
        UserProfile::GameProfile()->TutorialProgress = static_cast<int>(TutorialType::Count) - 1;
        TutorialManager::RefreshTutorialCursor();
    }

    void OpenMap() {
        game.Open("Stage");
        game.RunFor(1.0f);
    }

    // The part of the drawer that shows above the screen's edge while it is down.
    static Vector2 DrawerEdge() {
        const Object& drawer = *World::Find("Drawer");
        const HitBox& box = *drawer.Get<HitBox>();
        return {box.WorldCenter().x, drawer.WorldPosition().y + 0.46f};
    }

    void OpenDrawer(TestPlayer& player) {
        player.Tap(DrawerEdge());
        game.RunFor(0.7f);
    }

    StageManager& Manager() { return *World::Find("StageManager")->Get<StageManager>(); }
    static std::string TitleLine() { return World::Find("Title")->Find("Text")->Get<TextMesh>()->Text(); }
    static bool IsOpen(std::string_view window) { return World::Find(window) != nullptr; }

    void SignIn() {
        AchievementManager::Init();
        game.RunFrames(4);
        ASSERT_TRUE(CloudManager::IsCloudAvailable());
    }

    // Answers the message box on screen by the button asked for, and gives back its text.
    std::string Answer(void (MessageBox::*button)()) {
        game.RunFor(0.5f);
        MessageBox* const box = MessageBox::Current();
        if (!box)
            return {};
        std::string message = box->Message();
        (box->*button)();
        game.RunFor(0.5f);
        return message;
    }

    TestGame game;
};

// A tap on the drawer keeps it up for a finger, which hovers only while it is down, and every button opens
// its window; the back key closes that window and opens no quit box. Over the cloud-save window, which has a
// button of its own to close it, the back key asks whether to quit.
TEST_F(StageMenu, EachButtonOpensItsWindowAndTheBackKeyClosesIt) {
    const struct {
        std::string_view button;
        std::string_view window;
    } cases[] = {
        {"UpgradeButton", "UpgradeWindow"},
        {"OptionsButton", "OptionsMenu"},
        {"HelpButton", "HelpWindow"},
        {"EncyclopediaButton", "Encyclopedia"},
        {"AchievementsButton", "AchievementWindow"},
        {"InfoButton", "InfoWindow"},
    };
    // The mastery explanation has been read, whose box would otherwise come up over the map.
    UserProfile::GameProfile()->SetStandaloneTutorialState(StandaloneTutorialType::TrapMastery);
    OpenMap();
    Manager().ShowTutorialTrapMasteryTip();
    TestPlayer player(game, PointerKind::Finger);
    for (const auto& c : cases) {
        OpenDrawer(player);
        ASSERT_TRUE(World::Find("MenuBar")->Get<MenuBar>()->IsShown()) << c.button;
        player.Tap(*World::Find(c.button));
        game.RunFor(1.0f);
        EXPECT_TRUE(IsOpen(c.window)) << c.button;
        player.Type(KeyCode::Escape);
        game.RunFor(1.0f);
        EXPECT_FALSE(IsOpen(c.window)) << c.button;
        EXPECT_EQ(Manager().QuitMessageBox(), nullptr) << c.button;
        // The finger has gone, so the drawer has sunk again.
        game.RunFor(1.0f);
        EXPECT_FALSE(World::Find("MenuBar")->Get<MenuBar>()->IsShown()) << c.button;
    }
    // The mastery button also takes the tip away that pointed at it.
    EXPECT_EQ(World::Find("MasteryTip"), nullptr);

    OpenDrawer(player);
    player.Tap(*World::Find("CloudSaveButton"));
    game.RunFor(1.0f);
    ASSERT_TRUE(IsOpen("CloudSaveWindow"));
    player.Type(KeyCode::Escape);
    game.RunFor(1.0f);
    EXPECT_TRUE(IsOpen("CloudSaveWindow"));
    ASSERT_NE(Manager().QuitMessageBox(), nullptr);
    player.Type(KeyCode::Escape);
    game.RunFor(1.0f);
    EXPECT_EQ(Manager().QuitMessageBox(), nullptr);
    EXPECT_TRUE(IsOpen("CloudSaveWindow"));
}

// Under the mouse the drawer rises while the pointer is over it or its buttons, each button names itself in
// the title line, and leaving empties the line and lets the drawer sink.
TEST_F(StageMenu, HoveredButtonsNameThemselvesAndKeepTheDrawerUp) {
    const struct {
        std::string_view button;
        std::string_view text;
    } cases[] = {
        {"UpgradeButton", "@UI_TrapMastery"},
        {"OptionsButton", "@UI_Options"},
        {"HelpButton", "@UI_Help"},
        {"EncyclopediaButton", "@UI_Encyclopedia"},
        {"AchievementsButton", "@UI_Achievements"},
        {"LeaderboardButton", "@UI_Leaderboard"},
        {"InfoButton", "@UI_Information"},
        {"CloudSaveButton", "@UI_CloudSave"},
        {"CreditsButton", "@UI_Credits"},
        {"CommunityButton", "@UI_Community"},
    };
    OpenMap();
    TestPlayer player(game);
    player.MoveTo(DrawerEdge());
    game.RunFor(0.7f);
    for (const auto& c : cases) {
        player.MoveTo(World::Find(c.button)->Get<HitBox>()->WorldCenter());
        game.RunFrames(2);
        EXPECT_EQ(TitleLine(), TextManager::GetLocalizedText(c.text)) << c.button;
    }
    game.RunFor(1.5f);
    EXPECT_TRUE(World::Find("MenuBar")->Get<MenuBar>()->IsShown());

    player.MoveTo({0.0f, 0.5f});
    game.RunFrames(2);
    EXPECT_EQ(TitleLine(), "");
    game.RunFor(1.5f);
    EXPECT_FALSE(World::Find("MenuBar")->Get<MenuBar>()->IsShown());
}

// Signed out, the button signs in and shows nothing; pressed again it shows the player's best on each board
// that the service keeps, and closing the window tells the service.
TEST_F(StageMenu, TheLeaderboardButtonSignsInFirstAndThenShowsTheBoard) {
    // As at the title, for a player who turned the service down once.
    Preferences::SetInt(AchievementManager::UseGameServiceKey, 0);
    AchievementManager::Init();
    OpenMap();
    TestPlayer player(game, PointerKind::Finger);
    OpenDrawer(player);
    player.Tap(*World::Find("LeaderboardButton"));
    game.RunFor(0.5f);
    EXPECT_FALSE(IsOpen("LeaderboardWindow"));
    ASSERT_TRUE(AchievementManager::GameServiceConnected());

    LeaderboardManager::ReportTotalScore(12345);
    LeaderboardManager::ReportScore("Crossroads", 800);
    OpenDrawer(player);
    player.Tap(*World::Find("LeaderboardButton"));
    game.RunFor(1.0f);
    ASSERT_TRUE(IsOpen("LeaderboardWindow"));
    const LeaderboardWindow& window = *World::Find("LeaderboardWindow")->Get<LeaderboardWindow>();
    ASSERT_EQ(window.Rows().size(), 2U);
    EXPECT_TRUE(window.Rows()[0].isAsked);
    EXPECT_EQ(World::Find("Row_LEADERBOARD_TOTALEXP")->Find("Score")->Get<TextMesh>()->Text(), "12,345");
    EXPECT_EQ(World::Find("Row_EXP_Crossroads")->Find("Score")->Get<TextMesh>()->Text(), "800");

    player.Type(KeyCode::Escape);
    game.RunFor(1.0f);
    EXPECT_FALSE(IsOpen("LeaderboardWindow"));
    EXPECT_EQ(Manager().QuitMessageBox(), nullptr);
    EXPECT_EQ(Preferences::GetInt(AchievementManager::UseGameServiceKey), 1);

    // A player whose service went away while the board was open is not signed in again at the next start.
    OpenDrawer(player);
    player.Tap(*World::Find("LeaderboardButton"));
    game.RunFor(1.0f);
    ASSERT_TRUE(IsOpen("LeaderboardWindow"));
    std::filesystem::remove_all(OnlineSettings::CloudFolder());
    game.RunFor(2.0f * PollTimer::Seconds);
    ASSERT_FALSE(AchievementManager::GameServiceConnected());
    World::Find("LeaderboardWindow")->Get<LeaderboardWindow>()->OnClickClose();
    game.RunFor(1.0f);
    EXPECT_EQ(Preferences::GetInt(AchievementManager::UseGameServiceKey), 0);
}

// The board asked for comes first, then the stages' boards in the campaign's order, whatever order the
// service keeps them in; a board that no stage names is left out.
TEST(LeaderboardWindow, ListsTheAskedBoardFirstThenTheStagesInTheCampaignsOrder) {
    TestGame game;
    DataManager::Init();
    const std::vector<GameServices::Entry> entries{{"EXP_Gone", 50, 1},
                                                   {"EXP_LostRoyals", 300, 4},
                                                   {"EXP_FirstBlood", 900, 10},
                                                   {"LEADERBOARD_TOTALEXP", 40, 30}};
    const auto rows = LeaderboardWindow::BoardRows(entries, LeaderboardManager::TotalBoard);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].board, LeaderboardManager::TotalBoard);
    EXPECT_TRUE(rows[0].isAsked);
    EXPECT_EQ(rows[0].name, TextManager::GetLocalizedText("@UI_Leaderboard_TotalEXP"));
    EXPECT_EQ(rows[1].board, "EXP_FirstBlood");
    EXPECT_EQ(rows[1].score, 900);
    EXPECT_FALSE(rows[1].isAsked);
    EXPECT_EQ(rows[2].board, "EXP_LostRoyals");
    EXPECT_EQ(rows[2].reportTime, 4);

    // Before any battle has been reported the board asked for may be missing too.
    EXPECT_TRUE(LeaderboardWindow::BoardRows({{"EXP_Gone", 50, 1}}, LeaderboardManager::TotalBoard).empty());
}

// Each arrival brings the automatic slot up to the device's progress, but never lowers a slot that another
// computer has taken further.
TEST_F(StageMenu, TheArrivalWritesTheAutomaticSlotOnlyWhenItIsBehind) {
    SignIn();
    UserProfile::GameProfile()->SetEXP(700);
    OpenMap();
    ASSERT_TRUE(CloudManager::LoadSaveData(SaveSlotType::SlotAuto));
    EXPECT_EQ(CloudManager::LoadSaveData(SaveSlotType::SlotAuto)->EXP, 700);

    UserProfile::GameProfile()->SetEXP(300);
    OpenMap();
    EXPECT_EQ(CloudManager::LoadSaveData(SaveSlotType::SlotAuto)->EXP, 700);
    UserProfile::GameProfile()->SetEXP(900);
    OpenMap();
    EXPECT_EQ(CloudManager::LoadSaveData(SaveSlotType::SlotAuto)->EXP, 900);
}

// Export, reset, import back through the window's way, then restore the backup that the import left.
TEST_F(StageMenu, CloudProgressGoesUpComesBackAndTheBackupUndoesTheImport) {
    OpenMap();
    Manager().OnClickCloudImport();
    EXPECT_EQ(Answer(&MessageBox::OnClickCenterButton),
              TextManager::GetLocalizedText("@UI_CloudSave_NotAvailable"));
    Manager().OnClickRestoreBackup();
    EXPECT_EQ(Answer(&MessageBox::OnClickCenterButton),
              TextManager::GetLocalizedText("@UI_CloudSave_NoBackupExists"));

    SignIn();
    Manager().OnClickCloudImport();
    EXPECT_EQ(Answer(&MessageBox::OnClickCenterButton),
              TextManager::GetLocalizedText("@UI_CloudSave_NoSaveDataExists"));

    UserProfile::GameProfile()->SetEXP(4200);
    Manager().OnClickCloudExport();
    EXPECT_EQ(Answer(&MessageBox::OnClickCenterButton),
              TextManager::GetLocalizedText("@UI_CloudSave_Success"));
    UserProfile::GameProfile()->SetEXP(5300);
    Manager().OnClickCloudExport();
    const std::string question = Answer(&MessageBox::OnClickLeftButton);
    EXPECT_THAT(question, HasSubstr("5,300"));
    EXPECT_THAT(question, HasSubstr("4,200"));
    Answer(&MessageBox::OnClickCenterButton);
    EXPECT_EQ(CloudManager::LoadSaveData(SaveSlotType::SlotManual1)->EXP, 5300);

    UserProfile::Instance->Reset();
    Manager().OnClickCloudImport();
    game.RunFor(0.5f);
    EXPECT_TRUE(IsOpen("CloudImportWindow"));
    // What the import window's confirmation does.
    CloudManager::BackupCurrentProgress();
    ASSERT_TRUE(CloudManager::Import(SaveSlotType::SlotManual1));
    SceneTransition::Transition("CloudImport");
    game.RunFor(3.0f);
    ASSERT_EQ(World::SceneName(), "Stage");
    EXPECT_EQ(UserProfile::GameProfile()->EXP(), 5300);

    Manager().OnClickRestoreBackup();
    EXPECT_THAT(Answer(&MessageBox::OnClickLeftButton), HasSubstr("5,300"));
    game.RunFor(3.0f);
    ASSERT_EQ(World::SceneName(), "Stage");
    EXPECT_EQ(UserProfile::GameProfile()->EXP(), 0);
}

TEST(StageLinks, OnlySecureWebAndStoreAddressesReachTheDesktop) {
    TestGame game;
    const struct {
        std::string_view address;
        std::string_view opened;
    } cases[] = {
        {"https://example.org/kestrune", "https://example.org/kestrune"},
        {"appstream://org.kestrune.Kestrune", "appstream://org.kestrune.Kestrune"},
        {"http://example.org/kestrune", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"https://", ""},
        {"appstream://org.kestrune;rm", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const size_t before = Application::OpenedAddresses().size();
        StageManager::OpenLinkAddress(c.address);
        const auto& opened = Application::OpenedAddresses();
        if (c.opened.empty()) {
            EXPECT_EQ(opened.size(), before) << c.address;
            EXPECT_EQ(Log::TakeErrors().size(), 1U) << c.address;
        } else {
            ASSERT_EQ(opened.size(), before + 1) << c.address;
            EXPECT_EQ(opened.back(), c.opened);
        }
    }
}

// The community button asks first and opens the configured page; a page that is not a secure address is
// refused, so a changed setting cannot make the game run a program.
TEST_F(StageMenu, TheCommunityButtonOpensOnlyASecureConfiguredPage) {
    OpenMap();
    Manager().OnClickFacebookButton();
    EXPECT_EQ(Answer(&MessageBox::OnClickLeftButton), "@UI_Facebook");
    EXPECT_EQ(Application::OpenedAddresses(),
              std::vector<std::string>{"https://example.org/kestrune/community"});

    game.WriteAsset("Config/Links.json",
                    R"({"socialPage": "ssh://example.org", "storePage": "", "sequelStorePage": ""})");
    Manager().OnClickFacebookButton();
    Answer(&MessageBox::OnClickLeftButton);
    EXPECT_EQ(Application::OpenedAddresses().size(), 1U);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(HasSubstr("ssh://example.org")));
}

// Each stage's button, however near the map's edge, can be brought where all of it shows and takes a tap
// clear of the menu drawer, the experience bar and the gem box: the map is moved as far towards it as the
// camera lets it go.
TEST_F(StageMenu, EveryStageButtonCanBeBroughtClearOfTheInterface) {
    // Every stage won, by a player who has answered the stage map's notices already.
    for (const char* notice :
         {"DidWatchEndingMessage", "DidWatchRateThisGameMessage", "DidWatchKestrune2ReleaseNotice"})
        Preferences::SetInt(notice, 1);
    UserGameProfile& profile = *UserProfile::GameProfile();
    for (const StageData& stage : DataManager::GetStageDatas()) {
        profile.SetStageClearInfo(stage.UniqueID, 3, stage.BaseEXP, 0, false);
        if (!stage.SpecialRequirement.empty())
            profile.SetCustomStageClearInfo(stage.SpecialRequirement, 1, 1, 1, false);
    }
    OpenMap();
    ASSERT_EQ(MessageBox::Current(), nullptr) << MessageBox::Current()->Message();
    Object& map = *World::Find("StageMap");
    for (const StageData& stage : DataManager::GetStageDatas()) {
        const Object* const button = World::Find("StageButton_" + stage.UniqueID);
        ASSERT_NE(button, nullptr) << stage.UniqueID;
        map.SetLocalPosition(-button->LocalPosition() * map.LocalScale().x);
        game.RunFrames(2);
        const HitBox& box = *button->Get<HitBox>();
        const Rect area = box.Area();
        constexpr float Inset = 0.03f;
        for (const Vector2 corner :
             {Vector2{area.x + Inset, area.y + Inset}, Vector2{area.Max().x - Inset, area.y + Inset},
              Vector2{area.x + Inset, area.Max().y - Inset},
              Vector2{area.Max().x - Inset, area.Max().y - Inset}, area.Center()}) {
            const Vector2 screen =
                Camera::Interface()->WorldToScreen(box.Frame().WorldTransform().Apply(corner));
            const Object* const taker = Controls::ObjectAt(screen);
            EXPECT_EQ(taker, button) << stage.UniqueID << " at " << screen.x << ", " << screen.y
                                     << " is under " << (taker ? taker->Name() : std::string_view("nothing"));
        }
    }
}

TEST_F(StageMenu, TheCreditsButtonFadesToTheCredits) {
    OpenMap();
    TestPlayer player(game, PointerKind::Finger);
    OpenDrawer(player);
    player.Tap(*World::Find("CreditsButton"));
    game.RunFor(3.0f);
    EXPECT_EQ(World::SceneName(), "Credits");
}

} // namespace
} // namespace kestrune
