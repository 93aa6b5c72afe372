/*
 * Exercises the rune board of a stage as a player meets it: its drop and rise, the toggles of the
 * runes, the experience multiplier and the records. The fixture builds a small scene and a fresh
 * profile, the test shapes that profile, and only then is the board shown, because showing it is
 * what reads the profile. Taps go through a simulated pointer, and results are read back both from
 * the scene's parts and from the stage profile. The last three tests call static functions and
 * need no board.
 */
#include "scenes/stage/runes/DifficultyManager.h"

#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/text/TextManager.h"
#include "engine/controls/Toggle.h"
#include "engine/data/Enum.h"
#include "engine/drawing/Sprite.h"
#include "engine/sound/Sound.h"
#include "engine/text/Format.h"
#include "engine/text/TextMesh.h"
#include "game/TestGame.h"
#include "game/Unlocks.h"
#include "support/TestPlayer.h"
#include "ui/transitions/LoadingDoor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace kestrune {
namespace {

using enum DifficultyType;

// The panel alone under the interface camera, over a profile that the test shapes before opening it.
class RunePanel : public testing::Test {
protected:
    // The scene file has to be written before it can be opened, and the stage can be looked up
    // only after DataManager::Init. The panel is found here but not shown, which leaves each test
    // free to change the profile first.
    void SetUp() override {
        game.WriteAsset("Scene/RunePanelTest.json", R"({"children": [
            {"name": "InterfaceCamera", "extends": "Prefab/Camera/InterfaceCamera"},
            {"name": "StageMap", "children": [{"name": "RunePanel", "extends": "Prefab/UI/Stage/RunePanel"}]}]})");
        game.Open("RunePanelTest");
        DataManager::Init();
        UserProfile::Init();
        panelObject = World::Find("StageMap")->Find("RunePanel");
        panel = panelObject->Get<DifficultyManager>();
        stage = DataManager::GetStageData("FirstBlood");
    }

    // Every stage that opens a rune cleared, so that all twelve may be carved.
    static void EarnEveryRune() {
        // Count ends the enumeration and is not a rune, so it is left out.
        for (const DifficultyType rune : EnumValues<DifficultyType>()) {
            if (rune != DifficultyType::Count)
                Unlock(rune);
        }
    }
    static void SetClearRecord(int gem, int runeCount) {
        UserProfile::GameProfile()->SetStageClearInfo("FirstBlood", gem, 12345, runeCount, false);
    }

    // For tests that want a board at rest. Those that look at the drop itself call Show directly
    // and step the time on their own.
    void Open() {
        UserProfile::SelectedStageData = stage;
        panel->Show(*stage);
        // The drop and the reveals of new runes are over by then.
        game.RunFor(1.0f);
    }

    // The path must exist, since the result is dereferenced at once. Parts that are switched off
    // are found too, which the checks on hidden slabs and gems rely on.
    Object& Part(std::string_view path) const { return *panelObject->Find(path); }
    Toggle& Button(DifficultyType rune) const {
        return *Part("Board/Runes/Rune_" + std::string(EnumName(rune))).Get<Toggle>();
    }
    std::string Text(std::string_view path) const { return Part(path).Get<TextMesh>()->Text(); }
    Color ExpColor() const { return Part("Board/XP/Text").Get<TextMesh>()->GetColor(); }
    Vector2 BoardPosition() const { return Part("Board").LocalPosition(); }
    // A tap flips the rune, so tapping one that is already on turns it off. It needs a button that
    // is active, which an unearned rune does not have.
    void Tap(DifficultyType rune) {
        player.Tap(Button(rune).Owner());
        game.RunFrames(2);
    }
    void TapAll(std::initializer_list<DifficultyType> runes) {
        for (const DifficultyType rune : runes)
            Tap(rune);
    }
    // The profile's side of the choice. Button(rune).IsOn() is the toggle's side, and the tests
    // compare both because a refused rune must be off in each.
    static bool IsOn(DifficultyType rune) { return UserProfile::StageProfile()->_difficultyState[rune]; }

    TestGame game;
    // Built from game, so it has to be declared after it.
    TestPlayer player{game};
    Object* panelObject = nullptr;
    DifficultyManager* panel = nullptr;
    const StageData* stage = nullptr;
};

TEST_F(RunePanel, ANewStageOpensPlainAndTheFirstOpeningRevealsTheEarnedRuneOnce) {
    UserProfile::SelectedStageData = stage;
    panel->Show(*stage);
    EXPECT_TRUE(panel->IsMoving());
    // Breeze is earned at level 1: it waits under its slab while the board drops, then pops out.
    EXPECT_FALSE(Button(Breeze).Owner().IsActiveSelf());
    EXPECT_TRUE(Part("Board/Blocks/Block_Breeze").IsActiveSelf());
    EXPECT_TRUE(Part("Board/Blocks/Block_Blood").IsActiveSelf());
    // The notice counts as displayed from the moment the board is shown, before the rune has
    // popped out.
    EXPECT_TRUE(UserProfile::GameProfile()->IsRuneNotifyDisplayed(Breeze));
    game.RunFor(0.4f);
    EXPECT_FALSE(Button(Breeze).Owner().IsActiveSelf());
    // One second in all: the rune is still hidden at 0.4 s and out by 1.0 s.
    game.RunFor(0.6f);
    EXPECT_TRUE(Button(Breeze).Owner().IsActiveSelf());
    EXPECT_EQ(Button(Breeze).Owner().LocalScale().x, 1.0f);
    EXPECT_FALSE(Part("Board/Blocks/Block_Breeze").IsActiveSelf());
    EXPECT_EQ(Sound::PlayCount("boulder_smash"), 1);

    EXPECT_EQ(Text("Board/XP/Text"), "x1.00");
    EXPECT_EQ(ExpColor(), Color::White);
    EXPECT_FALSE(Part("Board/Gems/GemSocket_0/Gem").IsActiveSelf());
    // With no clear on record the number's line stays but is empty, hence the two line breaks
    // after the first heading.
    EXPECT_EQ(Text("Board/Records"), TextManager::GetLocalizedText("@UI_XPRecord") + "^CFFFFFFFF\n\n" +
                                         TextManager::GetLocalizedText("@UI_EndlessRecord") + "^CFFFFFFFF\n");

    // The board rests 3.4 below where it hung, and the back key sends it up again under a fading cover.
    panel->Hide();
    game.RunFor(0.5f);
    EXPECT_FALSE(panelObject->IsActiveSelf());
    EXPECT_EQ(Part("BlackCover").Get<Sprite>()->Alpha(), 0.0f);
    panel->Show(*stage);
    game.RunFor(1.0f);
    EXPECT_TRUE(Button(Breeze).Owner().IsActiveSelf());
    // Still one smash after the second opening: the rune was simply there, with no new reveal.
    EXPECT_EQ(Sound::PlayCount("boulder_smash"), 1);
}

TEST_F(RunePanel, TheBoardDropsAndRisesByItsDistanceAndIgnoresTheBackKeyWhileMoving) {
    const Vector2 hanging = BoardPosition();
    UserProfile::SelectedStageData = stage;
    panel->Show(*stage);
    game.RunFor(0.2f);
    // This comes 0.2 s into the drop and has no effect, so the board below is found at rest and
    // not gone.
    panel->Hide();
    // Past the drop, and past the shake of the rune that the first opening reveals.
    game.RunFor(0.6f);
    EXPECT_TRUE(panelObject->IsActiveSelf());
    EXPECT_NEAR(BoardPosition().y, hanging.y - 3.4f, 1e-5f);
    EXPECT_NEAR(Part("BlackCover").Get<Sprite>()->Alpha(), 0.6f, 1e-6f);

    panel->Hide();
    // Ignored in the same way, as the board is already rising: it ends switched off.
    panel->Show(*stage);
    game.RunFor(0.5f);
    EXPECT_FALSE(panelObject->IsActiveSelf());
    EXPECT_NEAR(BoardPosition().y, hanging.y, 1e-5f);

    // Switched off halfway down, as a scene of its own might do, it opens again and comes to rest in place.
    panel->Show(*stage);
    game.RunFor(0.2f);
    // The next drop has to start from the hanging position again. Measured from halfway down, it
    // would end lower than 3.4 below it.
    panelObject->SetActive(false);
    panel->Show(*stage);
    EXPECT_TRUE(panel->IsMoving());
    game.RunFor(0.8f);
    EXPECT_NEAR(BoardPosition().y, hanging.y - 3.4f, 1e-5f);
}

// The colour follows the number of runes on: five give yellow, six and seven orange, eight red.
// Breeze and the other runes put each other out, whichever is tapped last.
TEST_F(RunePanel, BreezeGoesAloneAndTheMultiplierWarnsByTheNumberOfRunes) {
    EarnEveryRune();
    Open();
    TapAll({Blood, Scythe, Fort, Anchor, Nil});
    EXPECT_EQ(ExpColor(), (Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}));
    Tap(Breeze);
    for (const DifficultyType rune : {Blood, Scythe, Fort, Anchor, Nil})
        EXPECT_FALSE(IsOn(rune) || Button(rune).IsOn()) << EnumName(rune);
    EXPECT_EQ(Text("Board/XP/Text"), "x0.50");
    EXPECT_EQ(ExpColor(), Color::White);
    Tap(Blood);
    EXPECT_FALSE(IsOn(Breeze) || Button(Breeze).IsOn());

    TapAll({Scythe, Fort, Anchor, Nil, Frenzy});
    EXPECT_EQ(ExpColor(), (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    Tap(Trinity);
    EXPECT_EQ(Sound::PlayCount("UI_Hardcore"), 0);
    Tap(Vine);
    EXPECT_EQ(ExpColor(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Sound::PlayCount("UI_Hardcore"), 1);
    Tap(Rust);
    EXPECT_EQ(Sound::PlayCount("UI_Hardcore"), 2);
    // Rust off leaves eight runes, which sounds the warning a third time. Vine off leaves seven,
    // which is silent and orange again. So the sound follows each change that ends at eight or
    // more, removals included.
    TapAll({Rust, Vine});
    EXPECT_EQ(Sound::PlayCount("UI_Hardcore"), 3);
    EXPECT_EQ(ExpColor(), (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    // 1.2 x 1.1 x 1.15 x 1.1 x 1.15 x 1.05 x 1.2
    EXPECT_EQ(Text("Board/XP/Text"), "x2.42");
}

TEST_F(RunePanel, InfinityOpensOnlyAfterAClearWithMoreThanThreeRunes) {
    EarnEveryRune();
    // Three is the highest count that keeps Infinity shut and four the lowest that opens it.
    for (const int runeCount : {3, 4}) {
        SetClearRecord(1, runeCount);
        Open();
        const bool isOpen = runeCount > 3;
        EXPECT_EQ(panel->IsEndlessEnabled(), isOpen);
        const Color dark{0.15f, 0.15f, 0.15f, 1.0f};
        EXPECT_EQ(Part("Board/Runes/Rune_Infinity/Off").Get<Sprite>()->GetColor(),
                  isOpen ? (Color{0.5f, 0.5f, 0.5f, 1.0f}) : dark);
        Tap(Infinity);
        EXPECT_EQ(IsOn(Infinity), isOpen);
        EXPECT_EQ(Button(Infinity).IsOn(), isOpen);
        // A rune that springs back still shows what it is.
        EXPECT_EQ(Part("Board/RuneTooltip/Title").Get<TextMesh>()->Text(), "@Infinity_Name");
        // One gem on record fills the first socket alone.
        EXPECT_TRUE(Part("Board/Gems/GemSocket_0/Gem").IsActiveSelf());
        EXPECT_FALSE(Part("Board/Gems/GemSocket_1/Gem").IsActiveSelf());
        // Closed at the end of each pass so that the next one opens the board afresh with the new
        // record.
        panel->Hide();
        game.RunFor(0.5f);
    }
}

TEST_F(RunePanel, ARuneNotYetEarnedSpringsBackEvenWhenItsToggleIsReached) {
    Open();
    EXPECT_FALSE(Button(Purity).Owner().IsActiveSelf());
    Toggle& purity = Button(Purity);
    // The button is inactive and cannot be tapped, so the toggle is set and its handler called by
    // hand. The handler must undo the toggle and leave profile and multiplier as they were.
    purity.SetOn(true);
    panel->OnToggleButton(purity);
    EXPECT_FALSE(purity.IsOn());
    EXPECT_FALSE(IsOn(Purity));
    EXPECT_EQ(Text("Board/XP/Text"), "x1.00");
}

TEST_F(RunePanel, StartRemembersTheChoiceForThatStageAloneAndClosingForgetsIt) {
    EarnEveryRune();
    Open();
    TapAll({Blood, Scythe});
    panel->Hide();
    game.RunFor(0.5f);
    Open();
    EXPECT_FALSE(IsOn(Blood) || Button(Blood).IsOn());

    TapAll({Blood, Scythe});
    panel->OnClickStart();
    EXPECT_EQ(World::FindAll<LoadingDoor>().size(), 1U);
    EXPECT_EQ(Sound::PlayCount("UI_IngameUpgrade"), 1);
    UserStageProfile& profile = *UserProfile::StageProfile();
    // Loading another stage first replaces the runes in memory, so finding them again under
    // FirstBlood shows that they were stored and not merely left over.
    profile.LoadDifficulty("Crossroads");
    EXPECT_FALSE(profile._difficultyState[Blood]);
    profile.LoadDifficulty("FirstBlood");
    EXPECT_TRUE(profile._difficultyState[Blood] && profile._difficultyState[Scythe]);
}

TEST_F(RunePanel, TheMultiplierOpensWhiteWhateverTheRememberedRunes) {
    EarnEveryRune();
    Open();
    TapAll({Blood, Scythe, Fort, Anchor, Nil, Frenzy, Trinity, Vine});
    // Saved directly, because closing the board would forget the choice. These eight runes turn
    // the multiplier red when tapped one by one, yet it opens white.
    UserProfile::StageProfile()->SaveDifficulty();
    panel->Hide();
    game.RunFor(0.5f);
    Open();
    EXPECT_TRUE(Button(Vine).IsOn());
    EXPECT_EQ(ExpColor(), Color::White);
}

TEST(RuneRecords, GroupTheNumbersAndPlaceTheRankOrThePercentile) {
    TestGame game;
    DataManager::Init();
    UserProfile::Init();
    UserProfile::GameProfile()->SetStageClearInfo("FirstBlood", 2, 12345, 0, false);
    const StageData& stage = *DataManager::GetStageData("FirstBlood");
    const std::string xp = TextManager::GetLocalizedText("@UI_XPRecord");
    const std::string endless = TextManager::GetLocalizedText("@UI_EndlessRecord");
    EXPECT_EQ(DifficultyManager::ClearInfoText(stage),
              xp + "^CFFFFFFFF\n12,345\n" + endless + "^CFFFFFFFF\n");
    EXPECT_EQ(DifficultyManager::ClearInfoText(stage, 1234, 0),
              xp + "^CFFFFFFFF\n12,345\nRank 1,234\n" + endless + "^CFFFFFFFF\n");
    // The percentile counts the places ahead: (11 - 1) / 200 is 5.00%, where 11 / 200 would give
    // 5.50%. With a total of 0, as above, the plain rank is shown.
    EXPECT_EQ(DifficultyManager::ClearInfoText(stage, 11, 200),
              xp + "^CFFFFFFFF\n12,345\nTop 5.00%\n" + endless + "^CFFFFFFFF\n");
    EXPECT_EQ(DifficultyManager::WaitingDecoration(0), "@    ");
    // Step 7 lies beyond the five columns, and the mark still falls inside them.
    EXPECT_EQ(DifficultyManager::WaitingDecoration(7), "  @  ");
}

TEST(RunePanelPreview, FillsItsBudgetInWholeStepsButNeverOverflowsIt) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    // The texture shows a cell as two pixels, and its frame adds a cell on every side; a level too large for
    // the smallest step still fits: 87 / (2 x 302).
    for (const Case& c : {Case{20, 11, 3.0f}, Case{13, 9, 3.0f}, Case{60, 40, 1.0f},
                          Case{300, 300, 87.0f / 604.0f}, Case{0, 0, 1.0f}}) {
        EXPECT_FLOAT_EQ(DifficultyManager::PreviewScale(c.width, c.height), c.scale)
            << c.width << " x " << c.height;
    }
}

TEST(RunePanelToggle, TakesItsRuneFromThePartOfItsNameAfterTheFirstUnderscore) {
    TestGame game;
    const auto rune = [&](std::string_view name) {
        // Doubled braces are the format's escape for single ones, so only {0} is replaced by the
        // name.
        return DifficultyManager::RuneOf(game.Make(Format(R"({{"name": "{0}"}})", name)));
    };
    EXPECT_EQ(rune("Rune_Infinity"), Infinity);
    // What follows the first underscore is "Breeze_Extra", which is no rune. The next name fails
    // on its lower case, the last for want of an underscore.
    EXPECT_EQ(rune("Toggle_Breeze_Extra"), std::nullopt);
    EXPECT_EQ(rune("Rune_breeze"), std::nullopt);
    EXPECT_EQ(rune("Breeze"), std::nullopt);
}

} // namespace
} // namespace kestrune
