/*
 * Checks the result window from its opening to the moment its buttons may be used. Show and
 * ShowEndlessMode fill the window and start a timed sequence that counts experience, brings up
 * runes and gems and, on a first clear, puts up notices one after another; IsShowFinished tells
 * when it is over. Runes, stage data and language have to be set before the window is shown. The
 * tests either look at once, for the layout, or step the scene until a state is reached.
 */
#include "ui/hud/menus/GameOverMenu.h"

#include "core/data/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/data/Enum.h"
#include "engine/drawing/SizedSprite.h"
#include "engine/scene/Template.h"
#include "engine/sound/Sound.h"
#include "ui/hud/menus/HudWindows.h"
#include "ui/windows/MessageBox.h"

#include <algorithm>
#include <vector>

namespace kestrune {
namespace {

class ResultWindow : public HudWindows {
protected:
    void SetUp() override {
        Open();
        menu = windows->Find("GameOverMenu")->Get<GameOverMenu>();
    }

    // Steps until the sequence is over and gives false if it takes longer than the given seconds,
    // so a short limit also checks that nothing more is being waited for.
    bool Finish(float seconds = 20.0f) {
        return StepUntil([&] { return menu->IsShowFinished(); }, seconds);
    }

    // The window that already stands in the scene. Tests that need several results make fresh
    // windows from the template instead.
    GameOverMenu* menu = nullptr;
};

TEST_F(ResultWindow, DefeatShowsItsOwnPanelAndATipAndIsDoneOnceGrownEvenWhilePaused) {
    // At scale 0 only unscaled time moves on, so the panel can grow only if it uses that.
    Time::SetScale(0.0f);
    menu->Show(false, 0, 0, 0, false);
    EXPECT_TRUE(IsActive("GameOverMenu/DefeatWindow"));
    EXPECT_FALSE(IsActive("GameOverMenu/Window"));
    // The ledger window is hidden on a defeat, yet its headline is filled in all the same.
    EXPECT_EQ(Picture("GameOverMenu/Window/Headline"), "gameover_outcome_defeat");
    EXPECT_EQ(Text("GameOverMenu/DefeatWindow/Headline/DefeatWord/Glaze_2/Text"), "@UI_Defeat");
    EXPECT_TRUE(Text("GameOverMenu/DefeatWindow/Tip").starts_with(TipHeading()));
    // Longer than the bare heading, so a tip really follows it.
    EXPECT_GT(Text("GameOverMenu/DefeatWindow/Tip").size(), TipHeading().size());

    // The growing ends between 0.25 and 0.35 seconds, and the window is done at that moment,
    // without a count of experience.
    StepFor(0.25f);
    EXPECT_FALSE(menu->IsShowFinished());
    StepFor(0.1f);
    EXPECT_TRUE(menu->IsShowFinished());
    EXPECT_EQ(Scale("GameOverMenu/DefeatWindow"), 1.0f);
    EXPECT_EQ(Text("GameOverMenu/Window/Ledger/ExpText"), "0");

    // A later victory, as when the last life goes during the victory's wait, changes nothing.
    menu->Show(true, 3, 900, 0, true);
    EXPECT_FALSE(menu->IsVictory());
    EXPECT_FALSE(IsActive("GameOverMenu/Window"));
}

// How wide a headline's word is drawn, in the window's units.
float WordWidth(Object& menu, std::string_view word) {
    Object& lettering = *menu.Find(word);
    TextMesh& text = *lettering.Find("Base")->Get<TextMesh>();
    // The estimate covers the text alone; a shrunk word carries the shrinking in the scale of its
    // parent object, so that is multiplied in.
    return text.EstimateSize(text.Text()).x * lettering.LocalScale().x;
}

// Both words stand at full size, so that their pixels stay whole, on the plaque in every language; a word
// that the plaque cannot hold is shrunk to its room.
TEST_F(ResultWindow, TheOutcomeWordFitsThePlaqueInEveryLanguage) {
    const float room = 1.28f;
    for (const LanguageType language : TextManager::AvailableLanguageList()) {
        TextManager::SetLanguage(language);
        for (const bool isVictory : {true, false}) {
            // A fresh window for each language and outcome, so that no text or scale of an earlier
            // result carries over.
            Object& window = Template::Load("Prefab/UI/HUD/GameOverMenu").Instantiate(windows);
            window.Get<GameOverMenu>()->Show(isVictory, 0, 0, 0, false);
            const std::string where =
                std::string(EnumName(language)) + (isVictory ? ", victory" : ", defeat");
            for (const char* word : {"Window/Headline/VictoryWord", "Window/Headline/DefeatWord",
                                     "DefeatWindow/Headline/DefeatWord"}) {
                // The template holds the words of both outcomes; only those that this outcome
                // shows are measured.
                if (!window.Find(word)->IsActive())
                    continue;
                EXPECT_EQ(window.Find(word)->LocalScale().x, 1.0f) << where << ", " << word;
                EXPECT_LE(WordWidth(window, word), room) << where << ", " << word;
            }
            window.Destroy();
        }
        game.RunFrames();
    }
    // The language is global and not part of the window, so it is put back before anything else is
    // shown.
    TextManager::SetLanguage(LanguageType::English);

    // No language needs the shrinking at the normal room, so a derived template forces it: a room
    // of 40 is 0.4 in the window's units, and the word must fill it exactly.
    game.WriteAsset("Prefab/NarrowResult.json", R"({"extends": "Prefab/UI/HUD/GameOverMenu",
                                                    "components": {"GameOverMenu": {"_headlineRoom": 40}}})");
    Object& narrow = Template::Load("Prefab/NarrowResult").Instantiate(windows);
    narrow.Get<GameOverMenu>()->Show(true, 0, 0, 0, false);
    EXPECT_LT(narrow.Find("Window/Headline/VictoryWord")->LocalScale().x, 1.0f);
    EXPECT_NEAR(WordWidth(narrow, "Window/Headline/VictoryWord"), 0.4f, 1e-4f);
}

TEST_F(ResultWindow, CountsTheRunesAndThePerfectBonusToWhatTheBattleSaved) {
    SetRunes({DifficultyType::Blood, DifficultyType::Scythe});
    menu->Show(true, 3, 1234, 500, false);
    EXPECT_EQ(Picture("GameOverMenu/Window/Headline"), "gameover_outcome_victory");
    EXPECT_TRUE(IsActive("GameOverMenu/Window/Headline/VictoryWord"));
    EXPECT_FALSE(IsActive("GameOverMenu/Window/Headline/DefeatWord"));
    EXPECT_EQ(Text("GameOverMenu/Window/Headline/VictoryWord/Base"), "@UI_Victory");
    // Right after opening the multiplier still stands at x1.00 although two runes are set; only
    // the saved 500 is there from the start.
    EXPECT_EQ(Text("GameOverMenu/Window/Ledger/MultiplierText"), "x1.00");
    EXPECT_EQ(Text("GameOverMenu/Window/Ledger/LastText"), "500");
    EXPECT_FALSE(IsActive("GameOverMenu/Window/Done"));
    ASSERT_TRUE(Finish());

    // 1.2 x 1.1 for the runes, then 1.1 for three gems, rounded once at the end.
    EXPECT_EQ(Text("GameOverMenu/Window/Ledger/ExpText"), "1,234");
    EXPECT_EQ(Text("GameOverMenu/Window/Ledger/MultiplierText"), "x1.45");
    // The total uses the full factor of 1.452 and not the x1.45 on show: 1234 x 1.452 = 1791.8
    // gives 1,792, where 1.45 would give 1,789. Less the 500 already saved, 1,292 are earned.
    EXPECT_EQ(Text("GameOverMenu/Window/Ledger/TotalText"), "1,792");
    EXPECT_EQ(Text("GameOverMenu/Window/Ledger/EarnedText"), "1,292");
    EXPECT_EQ(Picture("GameOverMenu/Window/RuneGroup/Rune_0"), "rune_Blood");
    EXPECT_EQ(Picture("GameOverMenu/Window/RuneGroup/Rune_1"), "rune_Scythe");
    EXPECT_FALSE(IsActive("GameOverMenu/Window/RuneGroup/Rune_2"));
    for (const char* gem : {"Gem_0", "Gem_1", "Gem_2"}) {
        const std::string path = std::string("GameOverMenu/Window/GemSockets/") + gem;
        EXPECT_EQ(Scale(path), 1.0f);
        EXPECT_EQ(Part(path).Get<Sprite>()->Alpha(), 1.0f);
        EXPECT_EQ(Part(path).Get<Animator>()->CurrentClip()->name, "GemSparkle");
    }
    EXPECT_EQ(Sound::PlayCount("excellent"), 1);
    // One tick more than in a run that earns nothing new.
    EXPECT_EQ(Sound::PlayCount("UI_XPTick"), 3);
    EXPECT_TRUE(IsActive("GameOverMenu/Window/Done"));
    // The buttons are active as soon as the window is finished, but get another half second to
    // reach their resting size of 2.
    StepFor(0.5f);
    EXPECT_EQ(Scale("GameOverMenu/Window/Done"), 2.0f);
    EXPECT_EQ(Scale("GameOverMenu/Window/Restart"), 2.0f);
    EXPECT_EQ(Scale("GameOverMenu/Window"), 1.0f);
    EXPECT_EQ(Part("GameOverMenu/Window").LocalPosition(), (Vector2{0.0f, 0.02f}));
}

TEST_F(ResultWindow, NinthAndLaterRunesPushTheRowLeft) {
    SetRunes({DifficultyType::Blood, DifficultyType::Scythe, DifficultyType::Fort, DifficultyType::Anchor,
              DifficultyType::Nil, DifficultyType::Frenzy, DifficultyType::Trinity, DifficultyType::Vine,
              DifficultyType::Rust, DifficultyType::Purity});
    // Read before Show, because the runes move the row as they come up.
    const float start = Part("GameOverMenu/Window/RuneGroup").LocalPosition().x;
    menu->Show(true, 1, 100, 0, false);
    ASSERT_TRUE(Finish());
    // Ten runes push the row by 0.08 and 0.28, together 0.36 to the left.
    EXPECT_NEAR(Part("GameOverMenu/Window/RuneGroup").LocalPosition().x, start - 0.08f - 0.28f, 1e-5f);
    EXPECT_EQ(Picture("GameOverMenu/Window/RuneGroup/Rune_9"), "rune_Purity");
    // A single gem brings no bonus, so the multiplier is the runes' ratio alone and can be taken
    // from the profile.
    EXPECT_EQ(Text("GameOverMenu/Window/Ledger/MultiplierText"),
              Format("x{0:F2}", UserProfile::StageProfile()->CalcExpRatio()));
}

TEST_F(ResultWindow, EndlessEndCountsWithoutGemsAndWaitsOutTheGemDelay) {
    // The run brought 800 against a best of 1000, so nothing is left to earn.
    menu->ShowEndlessMode(800, 1000);
    EXPECT_TRUE(IsActive("GameOverMenu/Window"));
    EXPECT_FALSE(IsActive("GameOverMenu/Window/GemSockets"));
    EXPECT_EQ(Picture("GameOverMenu/Window/Headline"), "gameover_outcome_defeat");
    EXPECT_FALSE(IsActive("GameOverMenu/Window/Headline/VictoryWord"));
    EXPECT_EQ(Text("GameOverMenu/Window/Headline/DefeatWord/Base"), "@UI_Defeat");
    // The total is complete after 5.5 seconds but the buttons are still held back: the wait for
    // the gems runs although none will come. It must be over within the next 1.5 seconds.
    StepFor(5.5f);
    EXPECT_EQ(Text("GameOverMenu/Window/Ledger/TotalText"), "800");
    EXPECT_FALSE(IsActive("GameOverMenu/Window/Done"));
    ASSERT_TRUE(Finish(1.5f));
    // Nothing above the best: the new experience stays at 0 and gets no tick of its own.
    EXPECT_EQ(Text("GameOverMenu/Window/Ledger/EarnedText"), "0");
    EXPECT_EQ(Sound::PlayCount("UI_XPTick"), 2);
    EXPECT_EQ(Sound::PlayCount("victory"), 0);
    EXPECT_EQ(menu->GemCount(), 0);
}

// The bottom and top of a row of the victory panel, in the panel's units.
struct Extent {
    float bottom;
    float top;
};

// Measures a row by its own sprite, or by a child named in picture, whose offset is then added to
// the row's. The row has to be a direct child of the panel, since only local positions are added
// up, and scales are not counted.
Extent RowExtent(const Object& panel, std::string_view row, std::string_view picture = {}) {
    const Object& part = *panel.Find(row);
    const Object& shown = picture.empty() ? part : *part.Find(picture);
    const float y = part.LocalPosition().y + (picture.empty() ? 0.0f : shown.LocalPosition().y);
    // A sized sprite gives its area in pixels, so it is divided down to units; the area of a plain
    // picture is used as it is.
    if (const auto* sized = shown.Get<SizedSprite>()) {
        const Rect area = sized->Area();
        return {y + area.y / PixelsPerUnit, y + area.Max().y / PixelsPerUnit};
    }
    const Rect area = shown.Get<Sprite>()->GetPicture()->Area();
    return {y + area.y, y + area.Max().y};
}

// A row with nothing to show is closed up: the rows that show stand no further apart, and no closer, than in
// the full panel, which keeps its middle, wraps its rows and still carries the buttons on its bottom edge.
TEST_F(ResultWindow, ClosesUpTheRowsThatStayEmpty) {
    // The gaps run from top to bottom, one fewer than there are rows. The other value is how far
    // the middle of the Done button lies above the panel's bottom edge.
    struct Layout {
        std::vector<float> gaps;
        float buttonsOverEdge;
    };
    // Shows one result in a window of its own and measures it without stepping a frame, so the
    // rows have to be in place when Show returns. The rows must be listed from top to bottom, as
    // each gap is taken between neighbours in the list.
    const auto layout = [&](const char* what, auto show, std::vector<const char*> rows) {
        Object& result = Template::Load("Prefab/UI/HUD/GameOverMenu").Instantiate(windows);
        show(*result.Get<GameOverMenu>());
        const Object& panel = *result.Find("Window");
        const Extent back = RowExtent(panel, "Back");
        Layout found{{}, panel.Find("Done")->LocalPosition().y - back.bottom};
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto extent = [&](std::string_view row) {
                // The rune row is measured by its first rune, so at least one rune must be set
                // when the row is listed.
                return row == "RuneGroup" ? RowExtent(panel, row, "Rune_0") : RowExtent(panel, row);
            };
            if (i > 0)
                found.gaps.push_back(extent(rows[i - 1]).bottom - extent(rows[i]).top);
        }
        // Bottom and top cancel out only if the panel still has its middle at its own origin.
        EXPECT_NEAR(back.bottom + back.top, 0.0f, 1e-4f) << what;
        EXPECT_GT(RowExtent(panel, rows.front()).top, back.top) << what << ": the headline crowns the panel";
        EXPECT_GT(RowExtent(panel, rows.back()).bottom, back.bottom) << what;
        result.Destroy();
        return found;
    };

    SetRunes({DifficultyType::Blood});
    const Layout full =
        layout("victory with runes", [](GameOverMenu& menu) { menu.Show(true, 2, 100, 0, false); },
               {"Headline", "GemSockets", "RuneGroup", "Ledger"});
    // SetRunes only switches runes on, so the one from the first layout has to be switched off by
    // hand.
    UserProfile::StageProfile()->_difficultyState[DifficultyType::Blood] = false;
    const Layout withoutRunes =
        layout("victory without runes", [](GameOverMenu& menu) { menu.Show(true, 2, 100, 0, false); },
               {"Headline", "GemSockets", "Ledger"});
    SetRunes({DifficultyType::Infinity});
    const Layout endless = layout("endless run", [](GameOverMenu& menu) { menu.ShowEndlessMode(100, 0); },
                                  {"Headline", "RuneGroup", "Ledger"});

    // The three gaps of the full panel set the range; the two gaps of each closed-up panel must
    // lie inside it, give or take 0.0001.
    const auto [closest, widest] = std::ranges::minmax(full.gaps);
    for (const auto& [what, closed] :
         {std::pair{"victory without runes", &withoutRunes}, {"endless run", &endless}}) {
        for (const float gap : closed->gaps) {
            EXPECT_LE(gap, widest + 1e-4f) << what;
            EXPECT_GE(gap, closest - 1e-4f) << what;
        }
        EXPECT_NEAR(closed->buttonsOverEdge, full.buttonsOverEdge, 1e-4f) << what;
    }
}

// When each gem of a result comes up, in seconds after the window opened.
class GemTimes : public ResultWindow, public ::testing::WithParamInterface<int> {};

TEST_P(GemTimes, TwoGemsComeFurtherApartThanOneOrThree) {
    const int gems = GetParam();
    // Taken before Show and on unscaled time, so the measured times count from the opening.
    const double start = Time::UnscaledNow();
    menu->Show(true, gems, 10, 0, false);
    std::vector<double> times;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The number of times noted so far is also the index of the next gem, so each gem is
            // noted once, in the first frame that shows it. The count is tested first, so that no
            // socket past the last expected gem is asked for.
            const std::string next = "GameOverMenu/Window/GemSockets/Gem_" + std::to_string(times.size());
            if (static_cast<int>(times.size()) < gems && IsActive(next))
                times.push_back(Time::UnscaledNow() - start);
            return static_cast<int>(times.size()) == gems;
        },
        10.0f));
    // Two gems come at about 5.66 and 6.06 seconds, three at 5.66, 5.85 and 6.04.
    const double interval = gems == 2 ? 0.4 : 0.19;
    EXPECT_NEAR(times[0], 5.66, 0.05);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], interval, 0.02);
    // The socket after the last earned gem must stay dark; with three gems there is none left to
    // check.
    if (gems < 3) {
        EXPECT_FALSE(IsActive("GameOverMenu/Window/GemSockets/Gem_" + std::to_string(gems)));
    }
    ASSERT_TRUE(Finish());
    // The sound belongs to the full set of three.
    EXPECT_EQ(Sound::PlayCount("excellent"), gems == 3 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(ResultWindow, GemTimes, ::testing::Values(1, 2, 3));

TEST_F(ResultWindow, FirstClearAnnouncesOneTrapOneConsumableTheBonusAndOneRuneInTurn) {
    // The tables open nothing by stage yet; this stage opens two traps, one of them an upgrade of another.
    auto opens = [&](const auto* data) {
        const_cast<TrapUnlockCondition&>(data->UnlockCondition).Stage = stage.UniqueID;
    };
    const_cast<TrapData*>(DataManager::GetTrapData(TrapType::Spike))->ParentTrap = TrapType::Dart;
    opens(DataManager::GetTrapData(TrapType::Spike));
    opens(DataManager::GetTrapData(TrapType::Push));
    opens(DataManager::GetTrapData(TrapType::Wind));
    opens(DataManager::GetConsumableTrapData(ConsumableTrapType::Bomb));
    opens(DataManager::GetDifficultyData(DifficultyType::Blood));
    stage.GemBonus = 2;

    menu->Show(true, 1, 100, 0, true);
    // Five entries open but only four notices follow: Spike, Push and Wind share one, the Bomb
    // gets a second with the same text, then come the gem bonus and the rune.
    const std::vector<std::string> expected = {
        TextManager::GetLocalizedText("@UI_NewTrapUnlocked"),
        TextManager::GetLocalizedText("@UI_NewTrapUnlocked"),
        TextManager::Format("@UI_ClearBonusGem", 2),
        TextManager::GetLocalizedText("@UI_NewRuneUnlockMsg"),
    };
    for (const std::string& message : expected) {
        ASSERT_TRUE(StepUntil([] { return MessageBox::Current() != nullptr; }, 15.0f)) << message;
        EXPECT_EQ(MessageBox::Current()->Message(), message);
        // A notice stays until it is clicked away, and as long as it stands the buttons must not
        // appear.
        StepFor(1.0f);
        EXPECT_FALSE(IsActive("GameOverMenu/Window/Done"));
        MessageBox::Current()->OnClickCenterButton();
        // Lets the closed notice go, so that the next wait finds a new one and not this one again.
        Step();
    }
    // Only one second: after the last notice nothing else may hold the window up.
    ASSERT_TRUE(Finish(1.0f));
    EXPECT_EQ(MessageBox::Current(), nullptr);
    // Played twice for four notices, so not every notice brings it.
    EXPECT_EQ(Sound::PlayCount("harpoon_reload"), 2);
}

TEST_F(ResultWindow, FirstClearOfAStageWithoutAnIdAnnouncesNothingThatNoStageOpens) {
    stage.UniqueID.clear();
    // A bonus of 0 must not be announced either.
    stage.GemBonus = 0;
    menu->Show(true, 1, 100, 0, true);
    // A notice on screen would hold the buttons back.
    ASSERT_TRUE(Finish());
    EXPECT_EQ(MessageBox::Current(), nullptr);
    EXPECT_EQ(Sound::PlayCount("harpoon_reload"), 0);
}

} // namespace
} // namespace kestrune
