#include "battle/BattleScene.h"
#include "battle/GameInputManager.h"
#include "battle/tutorial/TutorialHighlight.h"
#include "battle/tutorial/TutorialManager.h"
#include "core/text/TextManager.h"
#include "engine/controls/Controls.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Mask.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/drawing/Texture.h"
#include "engine/scene/Template.h"
#include "engine/system/Screen.h"
#include "engine/text/TextMesh.h"
#include "support/TestPlayer.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/hud/menus/PauseMenu.h"
#include "ui/transitions/LoadingDoor.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/TutorialWindow.h"

namespace kestrune {
namespace {

// What a sprite or a text covers, in the interface's world.
Rect WorldArea(const Object& object, Rect local) {
    const Transform& space = object.WorldTransform();
    return Rect::FromCorners(space.Apply(local.Min()), space.Apply(local.Max()));
}
Rect WorldArea(const SizedSprite& sprite) {
    const Rect pixels = sprite.Area();
    return WorldArea(sprite.Owner(), {pixels.x / PixelsPerUnit, pixels.y / PixelsPerUnit,
                                      pixels.width / PixelsPerUnit, pixels.height / PixelsPerUnit});
}
Rect WorldArea(TextMesh& text) {
    return WorldArea(text.Owner(), text.EstimateBounds(text.Text()));
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool IsWithin(const Object& object, const Object& ancestor) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (at == &ancestor)
            return true;
    }
    return false;
}

// The first stage as a new player meets it: the stage map's button has been pressed, so the battle opens on
// the welcome.
class Tutorial : public BattleScene {
protected:
    Tutorial() : BattleScene(false) {}

    void OpenFirstStage() {
        UserProfile::GameProfile()->TutorialProgress = static_cast<int>(TutorialType::PickFirstBlood);
        TutorialManager::RefreshTutorialCursor();
        OpenStage("FirstBlood");
        ASSERT_NE(hud, nullptr);
        Step();
    }

    // The interface's world point of a base-screen pixel.
    static Vector2 At(Vector2 pixel) {
        return {pixel.x / PixelsPerUnit - Screen::BaseWidth / 200.0f,
                pixel.y / PixelsPerUnit - Screen::BaseHeight / 200.0f};
    }
    static Vector2 ScreenPoint(Vector2 pixel) { return pixel * Screen::PixelScale(); }

    static TutorialType Current() { return TutorialManager::CurrentTutorialIndex; }

    // Moves the sequence to just before `step` and shows it, as its forerunner would.
    void ShowFromBefore(TutorialType step) {
        TutorialManager::CurrentTutorialIndex = static_cast<TutorialType>(static_cast<int>(step) - 1);
        TutorialManager::ShowTutorial(step, hud->Owner().Find("HUD"));
        Step(2);
    }

    // The skip button holds its caption, and lies over no text that the step shows: not the head-up
    // display's, not the load-out's, not the step's own message.
    static void ExpectSkipButtonClearOfEveryText() {
        ASSERT_NE(TutorialManager::Highlight(), nullptr);
        const Object* const skip = TutorialManager::Highlight()->Owner().Find("SkipButton");
        ASSERT_NE(skip, nullptr);
        const Rect button = WorldArea(*skip->Find("Up")->Get<SlicedSprite>());
        const Rect caption = WorldArea(*skip->Find("Caption")->Get<TextMesh>());
        constexpr float LeastMargin = 3.0f / PixelsPerUnit;
        EXPECT_GE(caption.x - button.x, LeastMargin);
        EXPECT_GE(button.Max().x - caption.Max().x, LeastMargin);
        // Inside the screen, whatever its shape.
        const Vector2 half{static_cast<float>(Screen::Width()) / 2.0f / Screen::PixelScale() / PixelsPerUnit,
                           static_cast<float>(Screen::Height()) / 2.0f / Screen::PixelScale() /
                               PixelsPerUnit};
        EXPECT_GE(button.x, -half.x);
        EXPECT_GE(button.y, -half.y);
        const uint32_t shown = Camera::Interface()->GetLayers().mask;
        for (TextMesh* const text : World::FindAll<TextMesh>()) {
            if (IsWithin(text->Owner(), *skip) || !text->Owner().IsOnLayers(shown) || text->Alpha() <= 0.0f ||
                text->Text().empty())
                continue;
            // What a mask leaves of it, as a scrolled list leaves its rows.
            Rect area = WorldArea(*text);
            if (const std::optional<Rect> clip = Mask::AreaFor(text->Owner())) {
                if (!Overlap(area, *clip))
                    continue;
                area = Rect::FromCorners(
                    {std::max(area.x, clip->x), std::max(area.y, clip->y)},
                    {std::min(area.Max().x, clip->Max().x), std::min(area.Max().y, clip->Max().y)});
            }
            EXPECT_FALSE(Overlap(button, area)) << text->Owner().Name() << " \"" << text->Text() << '"';
        }
    }

    static int SavedProgress() {
        ReloadProfile();
        return UserProfile::GameProfile()->TutorialProgress;
    }

    TestPlayer player{game};
};

TEST_F(Tutorial, OnePressEndsExactlyOneReadingStepAndTheLoadOutStepWaitsForItsTab) {
    OpenFirstStage();
    ASSERT_EQ(Current(), TutorialType::WelcomeMessage1);
    EXPECT_TRUE(TutorialManager::IsWatchingTutorial);
    ASSERT_NE(TutorialManager::Highlight(), nullptr);
    for (const TutorialType next : {TutorialType::WelcomeMessage2, TutorialType::Portal, TutorialType::Gate,
                                    TutorialType::Life, TutorialType::OpenLoadOut_Trap}) {
        player.Tap(At({240, 135}));
        Step(2);
        EXPECT_EQ(Current(), next);
        // Only the steps that point at something far from their text draw a line to it.
        const bool points =
            next == TutorialType::Portal || next == TutorialType::Gate || next == TutorialType::Life;
        ASSERT_NE(TutorialManager::Highlight(), nullptr);
        EXPECT_EQ(TutorialManager::Highlight()->Line() != nullptr, points);
    }
    // Pressing beside the tab leaves the step; the tab itself, through its hole, opens the load-out.
    player.Tap(At({240, 135}));
    Step();
    EXPECT_EQ(Current(), TutorialType::OpenLoadOut_Trap);
    EXPECT_FALSE(TutorialManager::AllowBuild);
}

TEST_F(Tutorial, APressOnTheLoadingDoorsStillOverTheBattleReadsNoStep) {
    OpenFirstStage();
    Template::Load("Prefab/UI/Loading Transition/LoadingTransition").Instantiate().Get<LoadingDoor>()->Open();
    Step();
    player.Tap(At({120, 135}));
    Step(2);
    EXPECT_EQ(Current(), TutorialType::WelcomeMessage1);
    // Once they have slid open, the same press reads the welcome.
    StepFor(4.0f);
    player.Tap(At({120, 135}));
    Step(2);
    EXPECT_EQ(Current(), TutorialType::WelcomeMessage2);
}

TEST_F(Tutorial, TheOverlayBlocksEverythingButItsHolesAndCoversEveryScreenShape) {
    OpenFirstStage();
    // Only the sheets made here.
    TutorialManager::SkipTutorial();
    Step();
    struct Case {
        int width, height;
        int pictureWidth, pictureHeight;
    };
    // 16:9, a screen wider than 2:1, and a square one: the sheet reaches every edge.
    for (const Case& c : {Case{960, 540, 600, 390}, Case{1920, 540, 960, 390}, Case{1080, 1080, 600, 480}}) {
        SCOPED_TRACE(c.width);
        Screen::Get().Resize(c.width, c.height);
        TutorialHighlight* const sheet = TutorialHighlight::CreateTutorialHighlight(
            {{313, 34, 72, 72}, {470, 256, 29, 14}}, hud->Owner().Find("HUD"), true);
        Step();
        EXPECT_EQ(sheet->PictureWidth(), c.pictureWidth);
        EXPECT_EQ(sheet->PictureHeight(), c.pictureHeight);
        const int left = (c.pictureWidth - Screen::BaseWidth) / 2;
        const int bottom = (c.pictureHeight - Screen::BaseHeight) / 2;
        const Image& pixels = sheet->HighlightTexture()->Pixels();
        const auto alphaAt = [&](int x, int y) { return pixels.pixels[y * pixels.width + x].a; };
        // The portal's hole is cleared exactly, the sheet around it is dark.
        EXPECT_EQ(alphaAt(313 + left, 34 + bottom), 0);
        EXPECT_EQ(alphaAt(313 + 71 + left, 34 + 71 + bottom), 0);
        EXPECT_GT(alphaAt(313 + 72 + left, 34 + bottom), 0);
        EXPECT_GT(alphaAt(312 + left, 34 + bottom), 0);
        // The second hole reaches past the right edge of the picture on the narrower screens and is cut
        // there.
        for (const Rect& hole : sheet->Highlights())
            EXPECT_LE(hole.x + hole.width, static_cast<float>(c.pictureWidth));
        // A press in the hole reaches what is below it; beside it the sheet takes it.
        const Vector2 inHole =
            ScreenPoint({349, 70}) +
            Vector2{static_cast<float>(c.width) / 2.0f, static_cast<float>(c.height) / 2.0f} -
            ScreenPoint({240, 135});
        const Vector2 beside = inHole + ScreenPoint({40, 0});
        EXPECT_NE(Controls::ObjectAt(inHole), &sheet->Owner());
        EXPECT_EQ(Controls::ObjectAt(beside), &sheet->Owner());
        sheet->Owner().Destroy();
        Step();
    }
}

TEST_F(Tutorial, TheStepsSheetIsMadeAnewForANewScreenShapeWithItsHoleAtTheEdge) {
    OpenFirstStage();
    player.Tap(At({240, 135}));
    player.Tap(At({240, 135}));
    player.Tap(At({240, 135}));
    player.Tap(At({240, 135}));
    Step();
    ASSERT_EQ(Current(), TutorialType::Life);
    Screen::Get().Resize(1920, 540);
    Step(2);
    const TutorialHighlight* const sheet = TutorialManager::Highlight();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->PictureWidth(), 960);
    // The lives' hole has moved with the right edge, by half of the 480 pixels gained.
    ASSERT_EQ(sheet->Highlights().size(), 1U);
    EXPECT_EQ(sheet->Highlights().front().x, 382.0f + 240.0f + (960.0f - 480.0f) / 2.0f);
    EXPECT_EQ(World::FindAll<TutorialHighlight>().size(), 1U);
}

TEST_F(Tutorial, EscapeAsksWhetherToSkipAndOnlyYesSkipsToTheStartSaved) {
    OpenFirstStage();
    player.Tap(At({240, 135}));
    player.Tap(At({240, 135}));
    player.Tap(At({240, 135}));
    Step();
    ASSERT_EQ(Current(), TutorialType::Gate);

    player.Type(KeyCode::Escape);
    Step();
    EXPECT_TRUE(TutorialManager::CheckingSkip);
    // The display leaves the back key to the overlay: no pause menu under the question.
    EXPECT_FALSE(hud->_pauseMenu->IsPauseMenuActive());
    ASSERT_NE(MessageBox::Current(), nullptr);
    MessageBox::Current()->OnClickRightButton();
    Step();
    EXPECT_FALSE(TutorialManager::CheckingSkip);
    EXPECT_EQ(Current(), TutorialType::Gate);
    EXPECT_NE(TutorialManager::Highlight(), nullptr);

    player.Type(KeyCode::Escape);
    Step();
    ASSERT_NE(MessageBox::Current(), nullptr);
    MessageBox::Current()->OnClickLeftButton();
    Step();
    EXPECT_FALSE(TutorialManager::IsWatchingTutorial);
    EXPECT_EQ(Current(), TutorialType::Start);
    EXPECT_EQ(TutorialManager::Highlight(), nullptr);
    EXPECT_EQ(SavedProgress(), static_cast<int>(TutorialType::Start));
}

TEST_F(Tutorial, ReplayingTheTrapChoiceWithBothTrapsSavedTakesNoneOut) {
    UserProfile::StageProfile()->Deck() = {TrapType::Dart, TrapType::Spike};
    OpenFirstStage();
    ShowFromBefore(TutorialType::SelectTraps);
    ASSERT_EQ(Current(), TutorialType::SelectTraps);
    hud->AddTrapToDeck(TrapType::Dart);
    EXPECT_TRUE(hud->IsTrapEquipped(TrapType::Dart));
    EXPECT_TRUE(hud->IsTrapEquipped(TrapType::Spike));
    EXPECT_EQ(Current(), TutorialType::CloseLoadOut_Trap);
}

TEST_F(Tutorial, TheBuildStepsPointAtTheTileThenAtTheRingsButtonAndStartSavesTheCheckpoint) {
    UserProfile::StageProfile()->Deck() = {TrapType::Dart, TrapType::Spike};
    OpenFirstStage();
    for (const auto& [step, trap, tile] :
         {std::tuple{TutorialType::BuildTrap1, TrapType::Dart, Vector2{229, 141}},
          std::tuple{TutorialType::BuildTrap2, TrapType::Spike, Vector2{229, 167}}}) {
        if (step == TutorialType::BuildTrap1)
            ShowFromBefore(step);
        ASSERT_EQ(Current(), step);
        EXPECT_TRUE(TutorialManager::AllowBuild);
        EXPECT_EQ(TutorialManager::AllowedTrapType, trap);
        player.Tap(At(tile));
        ASSERT_TRUE(StepUntil(
            [&] { return Current() == static_cast<TutorialType>(static_cast<int>(step) + 2); }, 2.0f));
        // The hole sits on the ring's button of the step's trap.
        ASSERT_TRUE(TutorialManager::FirstStageButton);
        const BuildButton* const button = TutorialManager::FirstStageButton->Get<BuildButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Type(), trap);
        const Rect hole = TutorialManager::Highlight()->Highlights().front();
        EXPECT_EQ(hole.width, 42.0f);
        player.Tap(*TutorialManager::FirstStageButton);
        // The ring closes before the next tile can open it.
        StepFor(0.5f);
    }
    EXPECT_EQ(Current(), TutorialType::Start);
    hud->OnClickStartButton();
    EXPECT_FALSE(TutorialManager::IsWatchingTutorial);
    EXPECT_EQ(SavedProgress(), static_cast<int>(TutorialType::Start));
}

TEST_F(Tutorial, LeavingTheSceneOrReplacingTheProgressLeavesNoStepWatched) {
    OpenFirstStage();
    player.Tap(At({240, 135}));
    player.Tap(At({240, 135}));
    Step();
    ASSERT_EQ(Current(), TutorialType::Portal);
    // A cloud import, then a reset: neither leaves the gates shut.
    TutorialManager::RefreshTutorialCursor();
    EXPECT_FALSE(TutorialManager::IsWatchingTutorial);
    EXPECT_EQ(Current(), TutorialType::PickFirstBlood);

    // An unfinished first-stage step starts again from the stage's button; the battle opened anew shows the
    // welcome.
    Open();
    Step();
    player.Tap(At({240, 135}));
    player.Tap(At({240, 135}));
    Step();
    ASSERT_EQ(Current(), TutorialType::Portal);
    Open();
    EXPECT_EQ(Current(), TutorialType::WelcomeMessage1);
    EXPECT_TRUE(TutorialManager::IsWatchingTutorial);

    // An explanation window left open goes back by one, so that it is shown again.
    TutorialManager::CurrentTutorialIndex = TutorialType::Start;
    TutorialManager::ShowTutorial(TutorialType::Boulder);
    ASSERT_EQ(Current(), TutorialType::Boulder);
    SceneChange::ClearSceneState();
    EXPECT_EQ(Current(), TutorialType::Start);
    EXPECT_FALSE(TutorialManager::IsWatchingTutorial);

    // Between two steps the first stage is unfinished as well: the load-out closing after its step has
    // ended and before the first build has been shown. A finished start or window stays where it is.
    struct Ended {
        TutorialType step;
        TutorialType after;
    };
    for (const Ended& c : {Ended{TutorialType::CloseLoadOut_Trap, TutorialType::PickFirstBlood},
                           Ended{TutorialType::Start, TutorialType::Start},
                           Ended{TutorialType::Boulder, TutorialType::Boulder}}) {
        SCOPED_TRACE(static_cast<int>(c.step));
        TutorialManager::CurrentTutorialIndex = c.step;
        ASSERT_FALSE(TutorialManager::IsWatchingTutorial);
        SceneChange::ClearSceneState();
        EXPECT_EQ(Current(), c.after);
    }

    TutorialManager::CurrentTutorialIndex = TutorialType::Start;
    TutorialManager::ShowTutorial(TutorialType::Boulder);
    TutorialManager::Reset();
    EXPECT_FALSE(TutorialManager::IsWatchingTutorial);
    EXPECT_EQ(Current(), TutorialType::None);
}

// The explanations after the first stage: each a window, closed by the player; only some are saved.
TEST_F(Tutorial, ExplanationWindowsEndTheirStepWhenClosedAndSaveOnlyTheirCheckpoints) {
    OpenFirstStage();
    ShowFromBefore(TutorialType::Start);
    hud->OnClickStartButton();
    ASSERT_EQ(SavedProgress(), static_cast<int>(TutorialType::Start));
    const auto closeWindow = [&] {
        const std::vector<TutorialWindow*> windows = World::FindAll<TutorialWindow>();
        ASSERT_EQ(windows.size(), 1U);
        ASSERT_TRUE(StepUntil([&] { return !windows.front()->IsAnimating(); }, 3.0f));
        windows.front()->HideWindow();
        ASSERT_TRUE(StepUntil(
            [&] {
                return World::FindAll<TutorialWindow>().empty() ||
                       !World::FindAll<TutorialWindow>().front()->IsWindowVisible();
            },
            3.0f));
        for (TutorialWindow* const window : World::FindAll<TutorialWindow>())
            window->Owner().Destroy();
        Step();
    };
    struct Case {
        TutorialType step;
        int saved;
    };
    // The boulder is explained again after a restart; the consumable and the spawner are not.
    for (const Case& c : {Case{TutorialType::Boulder, static_cast<int>(TutorialType::Start)},
                          Case{TutorialType::ConsumableDesc, static_cast<int>(TutorialType::ConsumableDesc)},
                          Case{TutorialType::SpawnerDesc, static_cast<int>(TutorialType::SpawnerDesc)}}) {
        SCOPED_TRACE(static_cast<int>(c.step));
        TutorialManager::ShowTutorial(c.step);
        EXPECT_EQ(Current(), c.step);
        EXPECT_TRUE(TutorialManager::IsWatchingTutorial);
        closeWindow();
        EXPECT_FALSE(TutorialManager::IsWatchingTutorial);
        EXPECT_EQ(Current(), c.step);
        EXPECT_EQ(UserProfile::GameProfile()->TutorialProgress, c.saved);
    }
    // An explanation opens once a profile.
    TutorialManager::ShowTutorial(StandaloneTutorialType::NextWave);
    EXPECT_EQ(TutorialManager::CurrentStandaloneTutorial, StandaloneTutorialType::NextWave);
    closeWindow();
    EXPECT_EQ(TutorialManager::CurrentStandaloneTutorial, StandaloneTutorialType::Count);
    TutorialManager::ShowTutorial(StandaloneTutorialType::NextWave);
    EXPECT_FALSE(TutorialManager::IsWatchingTutorial);
    EXPECT_TRUE(World::FindAll<TutorialWindow>().empty());
}

// Every step of the first stage, in every language and on a 16:9, a 4:3 and a 20:9 screen.
TEST_F(Tutorial, TheSkipButtonFitsItsCaptionAndCoversNoTextInAnyStep) {
    const std::pair<int, int> shapes[] = {{1280, 720}, {1024, 768}, {1440, 648}};
    const auto check = [&](std::string_view where) {
        for (const auto& [width, height] : shapes) {
            SCOPED_TRACE(::testing::Message() << where << " at " << width << " x " << height);
            Screen::Get().Resize(width, height);
            Step(2);
            ExpectSkipButtonClearOfEveryText();
        }
        Screen::Get().Resize(1280, 720);
        Step(2);
    };
    for (const LanguageType language : TextManager::AvailableLanguageList()) {
        SCOPED_TRACE(static_cast<int>(language));
        TextManager::SetLanguage(language);
        UserProfile::StageProfile()->Deck() = {};
        OpenFirstStage();
        for (int i = 0; i < 5; ++i) {
            check("a reading step");
            player.Tap(At({240, 135}));
            Step(2);
        }
        ASSERT_EQ(Current(), TutorialType::OpenLoadOut_Trap);
        check("the load-out's tab");
        player.Tap(*World::Find("LoadOutWidget"));
        ASSERT_TRUE(StepUntil([] { return Current() == TutorialType::SelectTraps; }, 3.0f));
        StepFor(1.0f);
        check("the trap choice");
        player.Tap(*World::Find("LoadOutTrap_Dart"));
        StepFor(0.5f);
        player.Tap(*World::Find("LoadOutTrap_Spike"));
        StepFor(0.5f);
        ASSERT_EQ(Current(), TutorialType::CloseLoadOut_Trap);
        check("the load-out's close");
        player.Tap(*World::Find("Done"));
        for (const auto& [step, tile] : {std::pair{TutorialType::BuildTrap1, Vector2{229, 141}},
                                         std::pair{TutorialType::BuildTrap2, Vector2{229, 167}}}) {
            ASSERT_TRUE(StepUntil([&] { return Current() == step; }, 3.0f));
            StepFor(0.5f);
            check("a tile to build on");
            player.Tap(At(tile));
            ASSERT_TRUE(StepUntil(
                [&] { return Current() == static_cast<TutorialType>(static_cast<int>(step) + 2); }, 2.0f));
            StepFor(0.5f);
            check("the build ring");
            player.Tap(*TutorialManager::FirstStageButton);
        }
        ASSERT_TRUE(StepUntil([] { return Current() == TutorialType::Start; }, 3.0f));
        StepFor(0.5f);
        check("the start");
    }
    TextManager::SetLanguage(LanguageType::English);
}

} // namespace
} // namespace kestrune
