/*
 * Tests the battle camera by itself, on the camera prefab and without a battle scene. The fixture
 * gives the camera a map size and centres it; the tests then move, focus, shake, scroll or flash
 * it and read the view from its object's local position. Some run at time scale 0 or with the
 * longest allowed frames, where motion and fading are easiest to get wrong.
 */
#include "battle/CameraManager.h"

#include "engine/scene/Time.h"
#include "game/TestGame.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

constexpr Vector2 LargeMap{9.6f, 4.8f};
// Half of LargeMap, where centring puts the view.
constexpr Vector2 Middle{4.8f, 2.4f};
// Farther than any map here reaches, so a move by it ends at a limit.
constexpr Vector2 FarAway{100.0f, 100.0f};

class BattleCamera : public testing::Test {
protected:
    BattleCamera() {
        _camera.SetScreenSize(LargeMap, 0.0f, 0.0f, 0.0f, 0.0f);
        _camera.MoveToCenter();
        _game.RunFrames();
    }

    Vector2 View() const { return _camera.Owner().LocalPosition(); }

    // Within the pixel that snapping may take off.
    testing::AssertionResult IsAt(Vector2 expected) const {
        // Slightly more than 0.01, so that float rounding does not fail a view that is a whole
        // pixel off.
        constexpr float Pixel = 0.0101f;
        if (std::abs(View().x - expected.x) < Pixel && std::abs(View().y - expected.y) < Pixel)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the view is at " << View().x << ", " << View().y;
    }

    // The order of these members matters, as they are initialised in it: the game makes the
    // cameras, and the other two are looked up inside them.
    TestGame _game;
    Object& _cameras = _game.Make(R"({"extends": "Prefab/Camera/MapCameras"})");
    CameraManager& _camera = *_cameras.GetInChildren<CameraManager>();
    Sprite& _flash = *_cameras.Find("Flash")->Get<Sprite>();
};

TEST_F(BattleCamera, StaysWithinLimitsThatFollowTheMapAndTheZoom) {
    // The lowest point fits 2.4 / zoom - 0.96 across and 1.35 / zoom - 0.72 up: at zoom 2 that is
    // 0.24 and -0.045, so the view's centre may even leave the map a little. The highest is the
    // map size less the lowest, as in 9.6 - 0.24 = 9.36. A pinned axis rests at half the map plus
    // the same margin: 1.2 + 0.96 = 2.16.
    const struct {
        Vector2 map;
        float zoom;
        Vector2 lowest;
        Vector2 highest;
    } cases[]{
        {LargeMap, 1.0f, {1.44f, 0.63f}, {8.16f, 4.17f}},
        {LargeMap, 0.75f, {2.24f, 1.08f}, {7.36f, 3.72f}},
        {LargeMap, 2.0f, {0.24f, -0.045f}, {9.36f, 4.845f}},
        // A map smaller than the view pins it.
        {{2.4f, 4.8f}, 1.0f, {2.16f, 0.63f}, {2.16f, 4.17f}},
        {{9.6f, 1.2f}, 1.0f, {1.44f, 1.32f}, {8.16f, 1.32f}},
    };
    for (const auto& each : cases) {
        _camera.SetScreenSize(each.map, 0.0f, 0.0f, 0.0f, 0.0f);
        _camera.SetZoom(each.zoom);
        // The view moves against the given offset, so a large positive one ends at the lowest
        // corner.
        _camera.Move(FarAway);
        EXPECT_TRUE(IsAt(each.lowest));
        _camera.Move(-FarAway);
        EXPECT_TRUE(IsAt(each.highest));
    }
}

TEST_F(BattleCamera, FocusesWhilePausedAndOnlyAlongTheAxisThatIsFarOff) {
    Time::SetScale(0.0f);
    // The point is 2.0 away across but only 0.15 up, so the view should travel sideways and keep
    // its height. It is still moving after 0.2 seconds and done by 0.4, though the time scale is
    // 0.
    _camera.FocusPoint(Middle + Vector2{2.0f, 0.15f});
    _game.RunFor(0.2f);
    EXPECT_TRUE(_camera.IsForceMoving());
    _game.RunFor(0.2f);
    EXPECT_FALSE(_camera.IsForceMoving());
    EXPECT_TRUE(IsAt(Middle + Vector2{2.0f, 0.0f}));
}

TEST_F(BattleCamera, AShakeLeavesTheViewWhereItWas) {
    _camera.ShakeCamera(0.3f);
    float farthest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        _game.RunFrames();
        farthest = std::max(farthest, (View() - Middle).Length());
        // In every frame the view is its resting place plus the current offset, so the shake
        // cannot build up into drift.
        EXPECT_TRUE(IsAt(Middle + _camera.ShakeOffset()));
    }
    // Guards against passing with a shake that never visibly moved.
    EXPECT_GT(farthest, 0.05f);
    EXPECT_EQ(_camera.ShakeOffset(), Vector2{});
}

TEST_F(BattleCamera, MomentumEndsInALongFrameRatherThanTurningRound) {
    // The usual factor takes away less than everything even in the longest frame.
    Object& cameras = _game.Make(R"({"components": {"CameraManager": {"_mouseScrollDecayFactor": 0.5}}})");
    CameraManager& camera = *cameras.Get<CameraManager>();
    camera.SetScreenSize(LargeMap, 0.0f, 0.0f, 0.0f, 0.0f);
    camera.MoveToCenter();
    camera.ScrollWithMomentum({0.4f, 0.0f});
    const Vector2 before = cameras.LocalPosition();
    // The scroll itself moves the view at once by half of the 0.4, in the opposite direction.
    EXPECT_NEAR(before.x, Middle.x - 0.2f, 0.011f);
    for (int frame = 0; frame < 3; ++frame) {
        _game->RunFrame(Time::MaxFrameTime);
        // With this strong decay a longest frame must use up the momentum. If it went below zero
        // instead, the view would slide back.
        EXPECT_EQ(cameras.LocalPosition(), before);
    }
}

TEST_F(BattleCamera, AFlashNeverPassesItsPeakAndHoldsItWhilePaused) {
    constexpr float Peak = 0.05f;
    Time::SetScale(0.0f);
    _camera.RedFlash();
    for (int frame = 0; frame < 10; ++frame) {
        _game->RunFrame(Time::MaxFrameTime);
        // Ten longest frames at scale 0 neither raise the flash above its peak nor fade it.
        EXPECT_FLOAT_EQ(_flash.Alpha(), Peak);
    }

    Time::SetScale(1.0f);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = _flash.Alpha();
        _game->RunFrame(0.09f);
        // Once time runs, the flash may hold or fade but not brighten, and after 0.9 seconds it is
        // no longer live.
        EXPECT_LE(_flash.Alpha(), before);
    }
    EXPECT_FALSE(_flash.IsLive());
}

} // namespace
} // namespace kestrune
