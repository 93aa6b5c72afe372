/*
 * Tests the stage map from its parts up to the running scene: which sprites and title fades a
 * stage button shows, which stages are visible or revealable for a given profile, and what happens
 * when the map opens. The early tests call static functions or a single prefab, while the scene
 * tests set up the profile first and then open "Stage", because the opening compares the profile
 * with what was shown before and decides what to replay, announce or reveal. Time passes only
 * through the test game's run calls, so each wait has to cover the animation that the next check
 * relies on. Static data and the user profile are initialised in that order in each fixture, and
 * changes made to the profile carry over from one opening to the next within a test.
 */
#include "scenes/stage/StageManager.h"

#include "battle/effects/particles/Particle.h"
#include "battle/tutorial/TutorialManager.h"
#include "core/data/CampaignData.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "engine/controls/Controls.h"
#include "engine/controls/HitBox.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Template.h"
#include "engine/sound/Sound.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "engine/text/TextMesh.h"
#include "game/TestGame.h"
#include "scenes/stage/ExperienceBar.h"
#include "scenes/stage/LevelUpBox.h"
#include "scenes/stage/StageButton.h"
#include "support/TestPlayer.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/Tooltip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrune {
namespace {

// Builds a record in which zero gems means the stage was played but not won. That differs from
// having no record at all, and some tests below depend on the difference.
StageClearInfo Cleared(int gem, int runes, int gemWithRune = 0) {
    StageClearInfo record;
    record.Gem = gem;
    record.ClearRuneCount = runes;
    record.GemWithRune = gemWithRune;
    return record;
}

// The body sprite follows the rune count and the floor sprite follows the gems, so the table
// varies them separately. With 3 gems, 5 runes give body 2 and 7 runes give body 3 over the same
// floor. The floor turns gold in the row where GemWithRune is 3 as well, not in the one where it
// is 2. Whether the stage is a main level is seen to matter in the rows that have no clear.
TEST(StageButton, ShowsHowHardItsBestClearWasAndTheGemsItWon) {
    const struct {
        std::optional<StageClearInfo> record;
        bool isMainLevel;
        std::string_view body;
        std::string_view floor;
    } cases[] = {
        {std::nullopt, true, "stage_enemy_red", ""},
        {std::nullopt, false, "stage_enemy", ""},
        // A record without gems is not a clear.
        {Cleared(0, 9), true, "stage_enemy_red", ""},
        {Cleared(1, 0), true, "stage_conquered", "stage_conquered_gemsocket_1"},
        {Cleared(2, 3), false, "stage_conquered_1", "stage_conquered_gemsocket_2"},
        {Cleared(3, 5), true, "stage_conquered_2", "stage_conquered_gemsocket_3"},
        {Cleared(3, 7, 2), true, "stage_conquered_3", "stage_conquered_gemsocket_3"},
        {Cleared(3, 8, 3), true, "stage_conquered_4", "stage_conquered_gemsocket_gold"},
    };
    for (const auto& c : cases) {
        // A missing record is passed as a null pointer. Otherwise the pointer refers into the
        // table itself, which outlives the loop.
        const StageClearInfo* const record = c.record ? &*c.record : nullptr;
        EXPECT_EQ(StageButton::BodySpriteName(record, c.isMainLevel), c.body);
        EXPECT_EQ(StageButton::FloorSpriteName(record), c.floor);
    }
}

// Loads the button prefab on its own, without the stage scene, so nothing but the calls made here
// starts a fade.
TEST(StageButton, AHiddenTitleTurnsAroundFromWhereItsFadeInHadGot) {
    TestGame game;
    DataManager::Init();
    UserProfile::Init();
    StageButton& button = *Template::Load("Prefab/UI/Stage/StageButton").Instantiate().Get<StageButton>();
    button.Init(*DataManager::GetStageData("FirstBlood"), nullptr);
    const TextMesh& title = *button.Owner().Find("Title")->Get<TextMesh>();
    const TextMesh& shadow = *button.Owner().Find("Title/Shadow")->Get<TextMesh>();
    EXPECT_EQ(title.Text(), "First Blood");
    EXPECT_EQ(title.Alpha(), 0.0f);

    button.ShowTitle();
    game.RunFor(0.5f);
    // The alpha is sampled while the fade-in is still running, and the bounds prove it. At a full
    // 1 the check after hiding could not tell a fade that turns around from one that starts over
    // at full strength.
    const float halfway = title.Alpha();
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 1.0f);
    button.HideTitle();
    // A short step is enough to show the direction: the alpha is already below the sample but has
    // not dropped straight to zero.
    game.RunFor(0.1f);
    EXPECT_LT(title.Alpha(), halfway);
    EXPECT_GT(title.Alpha(), 0.0f);
    game.RunFor(1.0f);
    EXPECT_EQ(title.Alpha(), 0.0f);
    // The shadow is a text mesh of its own, so it has to be faded along with the title or it would
    // stay behind on the map.
    EXPECT_EQ(shadow.Alpha(), 0.0f);
}

// Needs no scene, because the visibility rules are static functions that read the stage data, the
// profile and the tutorial cursor. The stage under test exists only here and is not part of the
// loaded data.
class StageVisibility : public ::testing::Test {
protected:
    // The members are built before this body runs, so the test game already exists when the data
    // and the profile are initialised.
    StageVisibility() {
        DataManager::Init();
        UserProfile::Init();
        second.UniqueID = "Second";
        second.Prerequisite = "First";
        second.Released = true;
    }

    UserGameProfile& Profile() { return *UserProfile::GameProfile(); }

    TestGame game;
    StageData second;
};

TEST_F(StageVisibility, AStageShowsOnceItsPrerequisiteOrItselfWasCleared) {
    EXPECT_FALSE(StageManager::IsVisibleAtStart(second));
    // A prerequisite with a record but no gems still keeps the stage hidden. One gem is enough to
    // open it.
    Profile().StageClearInfo["First"] = Cleared(0, 0);
    EXPECT_FALSE(StageManager::IsVisibleAtStart(second));
    Profile().StageClearInfo["First"] = Cleared(1, 0);
    EXPECT_TRUE(StageManager::IsVisibleAtStart(second));
    EXPECT_TRUE(StageManager::IsRevealable(second));

    // Once cleared it stays, whatever its prerequisite holds.
    Profile().StageClearInfo["First"] = Cleared(0, 0);
    Profile().StageClearInfo["Second"] = Cleared(2, 0);
    EXPECT_TRUE(StageManager::IsVisibleAtStart(second));

    // Release outranks everything else: the stage holds a two-gem clear of its own at this point
    // and still disappears.
    second.Released = false;
    EXPECT_FALSE(StageManager::IsVisibleAtStart(second));
}

TEST_F(StageVisibility, AHiddenStageWaitsForItsSpecialRecord) {
    Profile().StageClearInfo["First"] = Cleared(1, 0);
    // The special requirement comes on top of the prerequisite, which is already met here. It is
    // looked up among the custom stage records, not the ordinary ones, so the same name in the
    // other map would not be the record this test supplies.
    second.SpecialRequirement = "Secret";
    EXPECT_FALSE(StageManager::IsVisibleAtStart(second));
    Profile().CustomStageClearInfo["Secret"] = Cleared(1, 0);
    EXPECT_TRUE(StageManager::IsVisibleAtStart(second));
}

TEST_F(StageVisibility, OnlyTheTutorialsFirstStageIsRevealedWithoutAPrerequisite) {
    StageData first;
    first.UniqueID = std::string(StageManager::FirstStageID);
    first.Released = true;
    // Copied before the identifier changes, so the two stages differ in nothing else and any
    // difference in the results comes from the identifier.
    StageData other = first;
    other.UniqueID = "Other";

    TutorialManager::CurrentTutorialIndex = TutorialType::None;
    EXPECT_FALSE(StageManager::IsVisibleAtStart(first));
    EXPECT_FALSE(StageManager::IsRevealable(first));
    // Without a prerequisite an ordinary stage is visible from the start, whatever the tutorial
    // does. It is not revealable, since there is no clear that could open it.
    EXPECT_TRUE(StageManager::IsVisibleAtStart(other));

    TutorialManager::CurrentTutorialIndex = TutorialType::PickFirstBlood;
    EXPECT_TRUE(StageManager::IsVisibleAtStart(first));
    EXPECT_TRUE(StageManager::IsRevealable(first));
    EXPECT_FALSE(StageManager::IsRevealable(other));

    // In this step the first stage is simply placed with the map. Being revealable is tied to the
    // step that asks the player to pick it, so the two answers differ here.
    TutorialManager::CurrentTutorialIndex = TutorialType::Start;
    EXPECT_TRUE(StageManager::IsVisibleAtStart(first));
    EXPECT_FALSE(StageManager::IsRevealable(first));
}

// The real stage map over a profile that has seen the tutorial.
class StageMapScene : public ::testing::Test {
protected:
    // Takes a plain function so that a derived fixture can change the game's assets before
    // anything reads them.
    explicit StageMapScene(void (*prepare)(TestGame&) = nullptr) {
        // Has to come before the data is initialised, or stage data written by the hook would
        // arrive too late to be loaded.
        if (prepare)
            prepare(game);
        DataManager::Init();
        UserProfile::Init();
        // Count is one past the last step, so this sets the progress to the final step. The cursor
        // is refreshed afterwards because it has to be brought in line with the new progress.
        Profile().TutorialProgress = static_cast<int>(TutorialType::Count) - 1;
        TutorialManager::RefreshTutorialCursor();
    }

    UserGameProfile& Profile() { return *UserProfile::GameProfile(); }
    // Looked up on every call, so a test that opens the scene again gets the manager of the
    // current scene and not a stale reference.
    StageManager& Manager() { return *World::Find("StageManager")->Get<StageManager>(); }
    ExperienceBar& Bar() { return *World::Find("EXPBar")->Get<ExperienceBar>(); }
    std::string LevelText() { return World::Find("LevelBadge")->Find("Level")->Get<TextMesh>()->Text(); }
    // Counts a box only when it is visible and at rest. One that is still opening or closing is
    // left out, which is why the tests wait out the opening animation before they expect a box
    // here.
    std::vector<LevelUpBox*> OpenBoxes() {
        std::vector<LevelUpBox*> open;
        for (LevelUpBox* box : World::FindAll<LevelUpBox>()) {
            if (box->IsWindowVisible() && !box->IsAnimating())
                open.push_back(box);
        }
        return open;
    }

    TestGame game;
};

TEST_F(StageMapScene, TheFirstVisitPlacesTheVisibleStagesAtOnceWithTheLevelShown) {
    // Experience present before the first visit of a run is taken as already known: the badge
    // shows level 2 at once, the last seen value catches up, and no replay blocks the map.
    Profile().SetEXP(DataManager::CalcLevelRequiredEXP(2) + 5);
    game.Open("Stage");
    ASSERT_NE(World::Find("StageButton_FirstBlood"), nullptr);
    EXPECT_TRUE(DataManager::GetStageData("FirstBlood")->AlreadyDisplayed);
    EXPECT_EQ(LevelText(), "2");
    EXPECT_FALSE(StageManager::IsFirstRunPending());
    EXPECT_EQ(Profile().LastEXP(), Profile().EXP());
    EXPECT_FALSE(Manager().IsMapBlocked());
}

TEST_F(StageMapScene, ABattleThatGainedTwoLevelsOpensOneBoxAfterTheOtherAndThenFillsTheRest) {
    // This visit uses up the first start, so the experience set afterwards counts as a gain and is
    // replayed on the next opening.
    game.Open("Stage");
    const int exp = DataManager::CalcLevelRequiredEXP(3) + 10;
    Profile().SetEXP(exp);
    game.Open("Stage");
    EXPECT_TRUE(Manager().IsMapBlocked());
    // The badge starts from the level before the battle, although the profile already holds enough
    // for level 3.
    EXPECT_EQ(LevelText(), "1");

    // After 4.1 seconds the bar has filled to level 2 and the box has finished opening.
    game.RunFor(1.5f + 2.0f + 0.6f);
    EXPECT_EQ(Sound::PlayCount("UI_Levelup"), 1);
    EXPECT_EQ(LevelText(), "2");
    ASSERT_EQ(OpenBoxes().size(), 1U);
    // Two more seconds with the box open must change nothing, because the replay goes on only
    // after the box is closed.
    game.RunFor(2.0f);
    EXPECT_EQ(Sound::PlayCount("UI_Levelup"), 1);

    OpenBoxes().front()->HideWindow();
    game.RunFor(0.5f + 2.0f + 0.6f);
    EXPECT_EQ(Sound::PlayCount("UI_Levelup"), 2);
    EXPECT_EQ(LevelText(), "3");
    ASSERT_EQ(OpenBoxes().size(), 1U);
    OpenBoxes().front()->HideWindow();
    // The last stretch ends inside level 3, so no box follows and the map is released once the bar
    // has come to rest.
    game.RunFor(0.5f + 2.0f);

    EXPECT_FALSE(Manager().IsMapBlocked());
    EXPECT_NEAR(Bar().FillRatio(), DataManager::CalcCurrentLevelProgress(exp), 1e-4f);
    // The numbers count from the start of the current level. The total is 10 above what level 3
    // requires, so the left side reads 10.
    EXPECT_EQ(World::Find("Numbers")->Get<TextMesh>()->Text(),
              std::to_string(10) + " / " + std::to_string(Bar().LevelUpEXP()));
}

// The last stage's clear brings the ending notice at the start, and the levels that the battle gained open
// their boxes over it while it waits: the box drawn on top is the one that a tap reaches.
TEST_F(StageMapScene, ALevelUpBoxOverTheEndingNoticeTakesTheTap) {
    game.Open("Stage");
    Profile().SetStageClearInfo("Showdown", 2, 1, 0, false);
    Profile().SetEXP(DataManager::CalcLevelRequiredEXP(3) + 10);
    game.Open("Stage");
    game.RunFor(1.5f + 2.0f + 0.6f + 0.6f);
    // Both windows have to be present together, otherwise the tap check below would prove nothing
    // about which one lies on top.
    ASSERT_NE(MessageBox::Current(), nullptr);
    ASSERT_EQ(OpenBoxes().size(), 1U);
    const HitBox& close = *OpenBoxes().front()->Owner().Find("Window/Close")->GetInChildren<HitBox>();
    // The centre of the close button is turned into a screen point through the interface camera,
    // so the hit test runs as it would for a real pointer. Had the notice covered the box, another
    // object would be returned.
    const Vector2 point = Camera::Interface()->WorldToScreen(close.WorldCenter());
    EXPECT_EQ(Controls::ObjectAt(point), &close.Owner());
}

// The puff out of which a new stage rises is made under the button, at the building's foot.
TEST_F(StageMapScene, TheRisePuffsSmokeAtTheFootOfTheBuilding) {
    game.Open("Stage");
    Object& stage = *World::Find("StageButton_FirstBlood");
    // No frames are run after this call, so the particles are still where they were created when
    // their positions are checked.
    stage.Get<StageButton>()->ShowUnlockAnimation();
    int puffs = 0;
    for (const Object* child : stage.Children()) {
        // The button has other children too, such as its title, so only those carrying a particle
        // are measured. Their positions are local to the button.
        if (!child->Get<Particle>())
            continue;
        ++puffs;
        EXPECT_LT((child->LocalPosition() - Vector2{0.0f, -0.14f}).Length(), 0.2f);
    }
    EXPECT_EQ(puffs, 16);
}

// Level 2 opens mastery, and the tip points at it: at an arrival only while its explanation is unseen, but
// always when the replay of a battle has just reached that level.
TEST_F(StageMapScene, TheMasteryTipPointsAtMasteryAtLevelTwo) {
    const auto tipShown = [] { return World::Find("MasteryTip") != nullptr; };
    Profile().SetEXP(DataManager::CalcLevelRequiredEXP(2));
    game.Open("Stage");
    EXPECT_TRUE(tipShown());

    // Marks the mastery explanation as seen. Setting the experience to its present value then
    // leaves no gain, so the next opening is a plain arrival at level 2 with no replay.
    Profile().SetStandaloneTutorialState(StandaloneTutorialType::TrapMastery);
    Profile().SetEXP(Profile().EXP());
    game.Open("Stage");
    EXPECT_FALSE(tipShown());

    // Two calls are needed: the first moves the starting point to one below level 2, the second
    // ends one above it. The replay therefore crosses exactly one level and opens one box.
    Profile().SetEXP(DataManager::CalcLevelRequiredEXP(2) - 1);
    Profile().SetEXP(DataManager::CalcLevelRequiredEXP(2) + 1);
    game.Open("Stage");
    game.RunFor(1.5f + 2.0f + 0.6f);
    ASSERT_EQ(OpenBoxes().size(), 1U);
    // The tip is held back while the level-up box is open and appears only after it has been
    // closed.
    EXPECT_FALSE(tipShown());
    OpenBoxes().front()->HideWindow();
    game.RunFor(0.5f);
    EXPECT_TRUE(tipShown());
}

TEST_F(StageMapScene, TheBackKeyClosesTheRunePanelAloneThenOpensTheQuitBoxAndClosesItAgain) {
    game.Open("Stage");
    game.RunFor(1.5f);
    TestPlayer player(game);
    player.Tap(*World::Find("StageButton_FirstBlood"));
    game.RunFor(1.0f);
    // Finding looks at active objects only.
    ASSERT_NE(World::Find("RunePanel"), nullptr);
    player.Type(KeyCode::Escape);
    game.RunFor(1.0f);
    EXPECT_EQ(World::Find("RunePanel"), nullptr);
    // One key press may close only one thing. If the panel and the map both reacted to it, the
    // quit box would already be open here.
    EXPECT_EQ(Manager().QuitMessageBox(), nullptr);

    player.Type(KeyCode::Escape);
    game.RunFrames(3);
    ASSERT_NE(Manager().QuitMessageBox(), nullptr);
    player.Type(KeyCode::Escape);
    game.RunFor(1.0f);
    EXPECT_EQ(Manager().QuitMessageBox(), nullptr);
    // A second round shows that closing the quit box leaves the key able to open it again.
    player.Type(KeyCode::Escape);
    game.RunFrames(3);
    EXPECT_NE(Manager().QuitMessageBox(), nullptr);
}

TEST_F(StageMapScene, APressDraggedAcrossTheMapFlashesTheStageButChoosesNothing) {
    game.Open("Stage");
    game.RunFor(1.5f);
    Object& button = *World::Find("StageButton_FirstBlood");
    const Vector2 point = button.Get<HitBox>()->WorldCenter();
    TestPlayer player(game);
    // Past the threshold the map follows the pointer, so the release is still over the button.
    player.Press(point);
    // Two moves of 0.05 make a drag of 0.1 in all, which turns the press into a map drag. The
    // flash still appears on release, but no stage may be selected.
    player.MoveTo(point + Vector2{0.05f, 0.0f});
    player.MoveTo(point + Vector2{0.1f, 0.0f});
    player.Release();
    game.RunFrames(2);
    EXPECT_TRUE(button.Find("Flash")->IsActive());
    EXPECT_EQ(UserProfile::SelectedStageData, nullptr);

    // A still tap chooses it.
    game.RunFor(2.0f);
    player.Tap(*World::Find("StageButton_FirstBlood"));
    game.RunFrames(2);
    EXPECT_EQ(UserProfile::SelectedStageData, DataManager::GetStageData("FirstBlood"));
    // Choosing a stage records it as the last played one at once, before any battle starts. A
    // later visit to the map begins its flight from that stage.
    EXPECT_EQ(Profile().LastPlayedStageID, "FirstBlood");
    EXPECT_NE(World::Find("RunePanel"), nullptr);
}

TEST_F(StageMapScene, TheLevelTooltipOpensOnTheBadgeAndAnyNewPressClosesItByMouseOrFinger) {
    for (const PointerKind pointer : {PointerKind::Mouse, PointerKind::Finger}) {
        // The scene is opened anew for each pointer kind, so the second round does not start from
        // what the first left behind.
        game.Open("Stage");
        game.RunFor(1.5f);
        TestPlayer player(game, pointer);
        player.Tap(*World::Find("LevelBadge"));
        game.RunFrames(2);
        const Tooltip& tooltip = *World::Find("Tooltip")->Get<Tooltip>();
        ASSERT_TRUE(tooltip.IsVisible());
        EXPECT_EQ(World::Find("Numbers")->Get<TextMesh>()->Alpha(), 1.0f);
        EXPECT_EQ(World::Find("Title")->Find("Text")->Get<TextMesh>()->Text(), "Level 1");

        player.Tap({0.5f, 0.3f});
        game.RunFrames(2);
        // Searching finds active objects only, so a closed tooltip may be missing altogether or
        // found but not visible. Either one counts as closed.
        EXPECT_FALSE(World::Find("Tooltip") && World::Find("Tooltip")->Get<Tooltip>()->IsVisible());
        EXPECT_EQ(World::Find("Numbers")->Get<TextMesh>()->Alpha(), 0.0f);
    }
}

// Above level 1 at the first start of a run, a player who has played the stage that asks for a rating gets
// that request and then the sequel's notice, one after the other; each yes opens a store page. Neither comes
// again, and the sequel's notice belongs to the first start of a run even when its mark is gone.
TEST_F(StageMapScene, TheRatingRequestAndTheSequelsNoticeQueueAtTheFirstStartOnly) {
    Profile().SetEXP(DataManager::CalcLevelRequiredEXP(2));
    // A record without gems is enough here: the request depends on having played the stage, not on
    // having won it.
    Profile().StageClearInfo["HeroesMustDie"] = Cleared(0, 0);
    game.Open("Stage");
    // Both marks are set as soon as the map opens, before the player has answered either message.
    EXPECT_EQ(Preferences::GetInt("DidWatchRateThisGameMessage"), 1);
    EXPECT_EQ(Preferences::GetInt("DidWatchKestrune2ReleaseNotice"), 1);
    EXPECT_FALSE(Preferences::Has("DidWatchEndingMessage"));

    // Answering the first box is what lets the second one appear, so each round waits half a
    // second before it looks for the current box.
    for (const std::string_view message : {"@UI_RateThisGame", "@Kestrune2Released"}) {
        game.RunFor(0.5f);
        MessageBox* const box = MessageBox::Current();
        ASSERT_NE(box, nullptr) << message;
        EXPECT_EQ(box->Message(), message);
        box->OnClickLeftButton();
    }
    EXPECT_EQ(Application::OpenedAddresses(),
              (std::vector<std::string>{"https://example.org/kestrune/store",
                                        "https://example.org/kestrune-2/store"}));

    // With its mark removed the sequel's notice could come back if the mark were all that held it.
    // It stays away because the first start of the run is over.
    Preferences::Delete("DidWatchKestrune2ReleaseNotice");
    game.Open("Stage");
    game.RunFor(0.5f);
    EXPECT_EQ(MessageBox::Current(), nullptr);
    EXPECT_EQ(Sound::PlayCount("awesome"), 2);
}

TEST_F(StageMapScene, TheEndingIsToldOnceTheLastStageHasARecordAndItsCloseLeadsToTheCredits) {
    game.Open("Stage");
    game.RunFor(0.5f);
    EXPECT_EQ(MessageBox::Current(), nullptr);

    // Any record for the last stage triggers the ending, even one without gems. The first opening
    // above, with no record, showed nothing.
    Profile().StageClearInfo["Showdown"] = Cleared(0, 0);
    game.Open("Stage");
    game.RunFor(0.5f);
    MessageBox* const box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Message(), "@UI_Ending");
    EXPECT_EQ(Preferences::GetInt("DidWatchEndingMessage"), 1);
    const Object& close = *box->Owner().Find("CenterButton");
    EXPECT_EQ(close.LocalPosition(), (Vector2{0.0f, -0.8f}));
    EXPECT_FLOAT_EQ(close.LocalZ(), -5.12f);
    box->OnClickCenterButton();
    // The change of scene is not immediate, so the test leaves time for it before it asks for the
    // scene's name.
    game.RunFor(3.0f);
    EXPECT_EQ(World::SceneName(), "Credits");
}

// Two stages of the test's own: the first, and one that its clear opens, with a road between them.
class StageRevealScene : public StageMapScene {
protected:
    static void WriteStages(TestGame& game) {
        // The positions and prerequisites matter to the test below. "Next" depends on the first
        // stage and lies one unit to its right, while the prerequisite of "Nowhere" matches no
        // entry, so only a record of its own can open it.
        game.WriteAsset("Meta/StageData.json", R"([
            {"uniqueID": "FirstBlood", "name": "@FirstBlood_Name", "level": "level_firstblood",
             "wave": "wave_firstblood", "iconPosition": [-2.0, -1.05], "released": true, "isMainLevel": true},
            {"uniqueID": "Next", "name": "@FirstBlood_Name", "level": "level_firstblood",
             "wave": "wave_firstblood", "iconPosition": [-1.0, -0.5], "prerequisite": "FirstBlood",
             "released": true, "isMainLevel": true},
            {"uniqueID": "Nowhere", "name": "@FirstBlood_Name", "level": "level_firstblood",
             "wave": "wave_firstblood", "iconPosition": [1.0, 0.5], "prerequisite": "Missing",
             "released": true}
        ])");
    }

    // The writer is static because the base constructor calls it before this class has been
    // constructed.
    StageRevealScene() : StageMapScene(&WriteStages) {}
};

TEST_F(StageRevealScene, AVisitAfterAClearRevealsWhatItOpenedWithARoadAndAFlight) {
    game.Open("Stage");
    EXPECT_EQ(World::Find("StageButton_Next"), nullptr);
    Profile().StageClearInfo["FirstBlood"] = Cleared(1, 0);
    Profile().StageClearInfo["Nowhere"] = Cleared(1, 0);
    Profile().LastPlayedStageID = "FirstBlood";

    game.Open("Stage");
    // Right after the opening the new stage is still absent, which shows that it goes through the
    // reveal and is not placed with the stages already known.
    EXPECT_EQ(World::Find("StageButton_Next"), nullptr);
    // The camera flies to the last stage first, then, after a second, to the stage it reveals.
    game.RunFor(1.1f);
    const Object* const button = World::Find("StageButton_Next");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(DataManager::GetStageData("Next")->AlreadyDisplayed);
    const Object* const line = World::Find("StageLine_Next");
    ASSERT_NE(line, nullptr);
    // The road is turned along the line from the new stage back to its prerequisite: (-2.0, -1.05)
    // minus (-1.0, -0.5) gives (-1.0, -0.55). That is about -151.2 degrees, and a further quarter
    // turn makes it about -241.2.
    EXPECT_NEAR(line->LocalRotation(), std::atan2(-0.55f, -1.0f) * 57.29578f - 90.0f, 1e-3f);
    game.RunFor(1.5f);
    EXPECT_NEAR(World::Find("StageMap")->LocalScale().x, StageManager::FocusZoom, 1e-3f);
    // To bring a stage to the centre the map moves by the negated stage position times the zoom.
    // "Next" lies at x = -1.0, so the map ends at plus one times the zoom.
    EXPECT_NEAR(World::Find("StageMap")->LocalPosition().x, 1.0f * StageManager::FocusZoom, 0.05f);
    // Only one stage has risen so far. The second reveal waits its turn and comes within the
    // following second.
    EXPECT_EQ(Sound::PlayCount("UI_StageIconRise"), 1);

    // A stage won once stays open even when its prerequisite names no stage, and it rises without a road.
    game.RunFor(1.0f);
    EXPECT_NE(World::Find("StageButton_Nowhere"), nullptr);
    EXPECT_EQ(World::Find("StageLine_Nowhere"), nullptr);

    // Revealed once, placed at once on the next visit; so is a stage whose rise the visit cut short.
    game.Open("Stage");
    // No time is run after this opening, so finding the objects means they were placed at once and
    // not revealed again.
    EXPECT_NE(World::Find("StageButton_Next"), nullptr);
    EXPECT_NE(World::Find("StageLine_Next"), nullptr);
    EXPECT_NE(World::Find("StageButton_Nowhere"), nullptr);
}

} // namespace
} // namespace kestrune
