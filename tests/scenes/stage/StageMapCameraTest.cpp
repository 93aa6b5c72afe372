#include "scenes/stage/StageMapCamera.h"

#include "game/TestGame.h"
#include "support/TestPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune {
namespace {

// A map of the game's size under a camera of the game's settings, alone in the scene.
constexpr std::string_view MapScene = R"({"children": [
    {"name": "InterfaceCamera", "extends": "Prefab/Camera/InterfaceCamera"},
    {"name": "Map", "layer": "Interface"},
    {"name": "Panel", "layer": "Interface", "position": [2, 1, -1], "components": {"HitBox": {"size": [40, 40]}}},
    {"name": "MapCamera", "components": {"StageMapCamera": {"_stageMapTransform": "#Map"}}}
]})";

struct CameraScene {
    explicit CameraScene(int width = 1280, int height = 720)
        : game([&](EngineSettings& settings) {
              settings.width = width;
              settings.height = height;
          }) {
        StageMapCamera::ForgetView();
        game.WriteAsset("Scene/MapTest.json", MapScene);
        game.Open("MapTest");
    }

    StageMapCamera& Camera() { return *World::Find("MapCamera")->Get<StageMapCamera>(); }
    Object& Map() { return *World::Find("Map"); }

    TestGame game;
};

TEST(StageMapCamera, RaisesTheLeastZoomOnTheAxisThatTheScreenShowsMore) {
    const struct {
        int width;
        int height;
        float zoomMin;
        float zoomMax;
    } cases[] = {
        // 16:9 keeps the scene's limits.
        {1280, 720, 1.0f, 1.5f},
        // 20:9 shows a quarter more width, 4:3 a third more height.
        {2400, 1080, 1.25f, 1.5f},
        {1440, 1080, 4.0f / 3.0f, 1.5f},
        // On a square screen the least zoom passes the greatest, which is raised to it.
        {1000, 1000, 1.0f + 440.0f / 560.0f, 1.0f + 440.0f / 560.0f},
    };
    for (const auto& c : cases) {
        CameraScene scene(c.width, c.height);
        const std::string label = std::to_string(c.width) + "x" + std::to_string(c.height);
        const StageMapCamera& camera = scene.Camera();
        EXPECT_NEAR(camera.ZoomMin(), c.zoomMin, 0.01f) << label;
        EXPECT_NEAR(camera.ZoomMax(), c.zoomMax, 0.01f) << label;
        EXPECT_NEAR(camera.ZoomCurrent(), camera.ZoomMin(), 1e-5f) << label;
        EXPECT_EQ(scene.Map().LocalScale().x, camera.ZoomCurrent()) << label;
    }
    // At the least zoom the map may move by its margin over the screen.
    CameraScene scene;
    EXPECT_NEAR(scene.Camera().Bounds(1.0f).x, 0.4f, 1e-5f);
    EXPECT_NEAR(scene.Camera().Bounds(1.0f).y, 0.4f, 1e-5f);
}

TEST(StageMapCamera, ADragPansWithinTheBoundsAndMasksTheReleaseButAShortPressDoesNot) {
    CameraScene scene;
    TestPlayer player(scene.game);
    player.Press({0.0f, 0.0f});
    player.MoveTo({0.02f, 0.0f});
    scene.game.RunFrames(2);
    EXPECT_FALSE(scene.Camera().IsInputMasked());
    player.Release();
    scene.game.RunFrames(2);

    player.Drag({0.0f, 0.0f}, {-2.0f, -1.0f}, 10);
    EXPECT_TRUE(scene.Camera().IsInputMasked());
    scene.game.RunFor(2.0f);
    // Far past the margin of 0.4 on each side: the map stops at its border.
    EXPECT_NEAR(scene.Map().LocalPosition().x, -0.4f, 1e-4f);
    EXPECT_NEAR(scene.Map().LocalPosition().y, -0.4f, 1e-4f);
}

TEST(StageMapCamera, APressOnTheInterfaceLeavesTheMapAlone) {
    CameraScene scene;
    TestPlayer player(scene.game);
    player.Drag({2.0f, 1.0f}, {0.0f, 0.0f}, 10);
    scene.game.RunFor(0.5f);
    EXPECT_FALSE(scene.Camera().IsInputMasked());
    EXPECT_EQ(scene.Map().LocalPosition(), Vector2{});
}

TEST(StageMapCamera, AZoomPastTheGreatestStopsAboveItAndSpringsBackOnceLet) {
    CameraScene scene;
    scene.Camera().ZoomCameraTo(2.5f);
    // The flight asks for more each frame, but the map never shows more than the overshoot, less the spring
    // of that frame.
    scene.game.RunFor(0.9f);
    EXPECT_LE(scene.Map().LocalScale().x, 1.5f + StageMapCamera::ZoomOvershoot);
    EXPECT_GT(scene.Map().LocalScale().x, 1.75f);
    scene.game.RunFor(3.0f);
    EXPECT_NEAR(scene.Map().LocalScale().x, 1.5f, 0.01f);
    EXPECT_GE(scene.Map().LocalScale().x, 1.5f);
}

TEST(StageMapCamera, FliesToAStageAndKeepsTheViewForTheNextVisit) {
    CameraScene scene;
    scene.Camera().ZoomCameraTo(1.5f);
    scene.Camera().PanCameraTo({0.3f, -0.2f});
    EXPECT_TRUE(scene.Camera().IsLocked());
    scene.game.RunFor(1.1f);
    EXPECT_FALSE(scene.Camera().IsLocked());
    EXPECT_NEAR(scene.Camera().ZoomCurrent(), 1.5f, 1e-3f);
    EXPECT_NEAR(scene.Map().LocalPosition().x, 0.3f, 1e-3f);
    EXPECT_NEAR(scene.Map().LocalPosition().y, -0.2f, 1e-3f);

    scene.game.Open("MapTest");
    EXPECT_NEAR(scene.Camera().ZoomCurrent(), 1.5f, 1e-3f);
    EXPECT_NEAR(scene.Map().LocalPosition().x, 0.3f, 1e-3f);
}

} // namespace
} // namespace kestrune
