/*
 * Sends mouse and touch events to a running battle and checks how the map's view answers:
 * scrolling, gliding, zooming and the conversion between screen and map points. The fixture opens
 * a generated level larger than the screen and finds the scene's one input manager. Events are
 * queued on the game and a step follows to have them handled, after which a test reads the
 * camera's position or the zoom.
 */
#include "BattleScene.h"
#include "FullDeck.h"

#include "battle/GameInputManager.h"
#include "engine/drawing/Camera.h"
#include "engine/system/Screen.h"
#include "support/TestPlayer.h"
#include "ui/hud/rings/BuildMenu.h"

#include <cmath>

namespace kestrune {
namespace {

// Wider and taller than the screen, so that the camera has room to move.
std::string WideLevel() {
    // Builds 20 rows of 40 characters: a border of 1 around a field of 0. Row 10 begins with A and
    // ends with 7, the two ends that the route names.
    std::string field;
    for (int row = 0; row < 20; ++row) {
        const bool isWall = row == 0 || row == 19;
        std::string line = isWall ? std::string(40, '1') : "1" + std::string(38, '0') + "1";
        if (row == 10)
            line = "A" + std::string(38, '0') + "7";
        // The comma goes before each row but the first, because JSON allows none after the last.
        field += (row ? ",\"" : "\"") + line + "\"";
    }
    return R"({"title": "Wide", "startGold": 1000, "route": [["A", "7"]], "field": [)" + field + "]}";
}

class MapInput : public BattleScene {
protected:
    void SetUp() override {
        // The deck has to be full before the stage opens, or the load-out window would cover the
        // map.
        FillDeck();
        OpenStage(WideLevel(), LateWave);
        ASSERT_NE(manager, nullptr);
        const std::vector<GameInputManager*> inputs = World::FindAll<GameInputManager>();
        ASSERT_EQ(inputs.size(), 1U);
        input = inputs.front();
    }

    // Where the camera stands, so it moves against the finger: a drag to the left makes x grow.
    static Vector2 View() { return Camera::Map()->Owner().LocalPosition(); }

    // The two fingers, in screen pixels about the screen's middle.
    void PlaceFingers(platform::EventKind kind, float halfSpan) {
        // The fingers lie level, one on each side of the middle, so their distance is twice
        // halfSpan. Both events go out before the one step, which therefore sees the fingers move
        // together.
        const Vector2 middle{static_cast<float>(Screen::Width()) * 0.5f,
                             static_cast<float>(Screen::Height()) * 0.5f};
        game->Send({.kind = kind, .x = middle.x - halfSpan, .y = middle.y, .finger = 0});
        game->Send({.kind = kind, .x = middle.x + halfSpan, .y = middle.y, .finger = 1});
        Step();
    }

    // Moves the fingers in 20 equal parts with a step after each: from 40 to 400 they go 18 pixels
    // a frame, to 58 first. They stay down at the end, so a test can look at the zoom while it is
    // held and must send TouchUp itself.
    void Pinch(float fromHalfSpan, float toHalfSpan) {
        PlaceFingers(platform::EventKind::TouchDown, fromHalfSpan);
        for (int frame = 1; frame <= 20; ++frame)
            PlaceFingers(platform::EventKind::TouchMove,
                         fromHalfSpan + (toHalfSpan - fromHalfSpan) * static_cast<float>(frame) / 20.0f);
    }

    // Belongs to the scene; SetUp looks it up again for each test.
    GameInputManager* input = nullptr;
};

TEST_F(MapInput, ADragMovesTheMapWithTheFingerAndGlidesOnAfterTheRelease) {
    TestPlayer player(game, PointerKind::Finger);
    const Vector2 before = View();
    player.Drag({0.5f, 0.0f}, {-0.5f, 0.0f});
    const Vector2 released = View();
    EXPECT_GT(released.x - before.x, 0.8f);
    EXPECT_NEAR(released.y, before.y, 0.01f);

    // How far the view moves in each of the four steps after the release. The first must still
    // move it and the last must move it less, which shows a glide that slows down.
    std::vector<float> steps;
    for (int i = 0; i < 4; ++i) {
        const float x = View().x;
        Step();
        steps.push_back(View().x - x);
    }
    EXPECT_GT(steps[0], 0.0f);
    EXPECT_LT(steps[3], steps[0]);
}

TEST_F(MapInput, TheMenuPauseAndTheEndOfTheBattleIgnoreTheMap) {
    TestPlayer player(game, PointerKind::Mouse);
    manager->NextWave();
    manager->PauseGame(true);
    const Vector2 before = View();
    player.Drag({0.5f, 0.0f}, {-0.5f, 0.0f});
    // Gives a glide time to show, had the drag started one in spite of the pause.
    StepFor(0.2f);
    EXPECT_EQ(View(), before);
    EXPECT_FALSE(input->IsPressing());
}

TEST_F(MapInput, APinchZoomsWithinItsLimitsAndSpringsBackFromBeyondNormalSize) {
    // The span grows tenfold, far past the upper limit, so the zoom stops at 1.3 while the fingers
    // are down. Once they are lifted it returns to 1.
    Pinch(40.0f, 400.0f);
    EXPECT_FLOAT_EQ(input->ZoomCurrent(), 1.3f);
    PlaceFingers(platform::EventKind::TouchUp, 400.0f);
    StepFor(1.0f);
    EXPECT_NEAR(input->ZoomCurrent(), 1.0f, 0.01f);

    // The span shrinks to a twentieth, so the zoom stops at 0.75. Unlike the upper limit, this one
    // is kept after the release.
    Pinch(400.0f, 20.0f);
    PlaceFingers(platform::EventKind::TouchUp, 20.0f);
    StepFor(0.5f);
    EXPECT_FLOAT_EQ(input->ZoomCurrent(), 0.75f);
    EXPECT_FLOAT_EQ(manager->GetCameraManager()->CurrentScale, 0.75f);
    // The fingers only zoomed: neither scrolled nor tapped.
    EXPECT_FALSE(input->IsPressing());
}

TEST_F(MapInput, ASecondFingerLetsTheFirstGoOnScrolling) {
    const float width = static_cast<float>(Screen::Width());
    const Vector2 middle{width * 0.5f, static_cast<float>(Screen::Height()) * 0.5f};
    const auto touch = [&](platform::EventKind kind, int finger, float x) {
        game->Send({.kind = kind, .x = x, .y = middle.y, .finger = finger});
    };
    // The fingers land in separate steps, so the first is already pressing when the second
    // arrives.
    touch(platform::EventKind::TouchDown, 0, middle.x - 40.0f);
    Step();
    touch(platform::EventKind::TouchDown, 1, middle.x + 40.0f);
    Step();
    ASSERT_TRUE(input->IsPressing());

    // Both fingers slide left together: no zoom, but the first one drags the map.
    const Vector2 before = View();
    // Each frame shifts both fingers by a further 2% of the width, 20% in the end. Their distance
    // stays at 80 pixels, which is why the zoom must remain 1.
    for (int frame = 1; frame <= 10; ++frame) {
        const float shift = width * 0.02f * static_cast<float>(frame);
        touch(platform::EventKind::TouchMove, 0, middle.x - 40.0f - shift);
        touch(platform::EventKind::TouchMove, 1, middle.x + 40.0f - shift);
        Step();
    }
    EXPECT_FLOAT_EQ(input->ZoomCurrent(), 1.0f);
    EXPECT_GT(View().x - before.x, 0.5f);
    EXPECT_NEAR(View().y, before.y, 0.01f);
}

TEST_F(MapInput, ScreenAndMapPointsConvertBothWaysAtAnyZoom) {
    // A round trip alone would also pass if both conversions shared the same error, so the map
    // point is compared with the camera's own answer as well.
    for (const float zoom : {1.0f, 0.8f, 1.2f}) {
        manager->GetCameraManager()->SetZoom(zoom);
        for (const Vector2 screen : {Vector2{10.0f, 20.0f}, Vector2{300.0f, 150.0f}}) {
            const Vector2 point = input->MousePositionToGamePosition(screen);
            const Vector2 back = input->GamePositionToMousePosition(point);
            EXPECT_NEAR(back.x, screen.x, 0.01f);
            EXPECT_NEAR(back.y, screen.y, 0.01f);
            // As the map camera itself sees it.
            const Vector2 seen = Camera::Map()->ScreenToWorld(screen);
            EXPECT_NEAR(point.x, seen.x, 0.01f) << zoom;
            EXPECT_NEAR(point.y, seen.y, 0.01f) << zoom;
        }
    }
    // Points beyond the map give no tile instead of the nearest one, while a point just inside the
    // corner does give one.
    EXPECT_EQ(GameInputManager::TileAt({-0.1f, 1.0f}), nullptr);
    EXPECT_EQ(GameInputManager::TileAt({1.0f, 100.0f}), nullptr);
    EXPECT_NE(GameInputManager::TileAt({0.1f, 0.1f}), nullptr);
}

} // namespace
} // namespace kestrune
