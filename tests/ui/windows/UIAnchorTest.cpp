/*
 * Checks that an anchored object keeps its place relative to the visible edges, both when it is
 * made and after the window changes size. The base screen is 480 by 270 pixels, at 100 pixels to a
 * unit. Other shapes show more in one direction, and half of that surplus falls on each side,
 * which is the offset that CalcOffset reports in pixels and that pinned objects move by.
 */
#include "ui/windows/UIAnchor.h"

#include "engine/system/Screen.h"
#include "game/TestGame.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune {
namespace {

using H = UIHorizontalAnchorType;
using V = UIVerticalAnchorType;

// The offsets of 5 and 7 pixels show which axes are free: from (1, 1) a free axis goes to 1.05 or
// 1.07, while a pinned one ignores its offset.
std::string AnchorJson(std::string_view horizontal, std::string_view vertical) {
    return R"({"position": [1, 1], "components": {"UIAnchor": {"_horizontalAlign": ")" +
           std::string(horizontal) + R"(", "_verticalAlign": ")" + std::string(vertical) +
           R"(", "OffsetX": 5, "OffsetY": 7}}})";
}

TEST(UIAnchor, PinsToTheEdgesOfScreensOfEveryShape) {
    // At 4:3 the 90 extra pixels put 45 on each side, so Top gives 1 + 0.45 and Bottom 1 - 0.45.
    // At 20:9 the width is 600 instead of 480, a factor of 1.25. UpScale on one axis applies that
    // axis's factor to both; on both axes, each takes its own.
    const struct {
        int width;
        int height;
        const char* horizontal;
        const char* vertical;
        Vector2 position;
        Vector2 scale;
    } cases[] = {
        // On the base screen's shape nothing moves but the template's offsets of the free axes.
        {1920, 1080, "Right", "Top", {1.0f, 1.0f}, {1, 1}},
        {1280, 720, "None", "None", {1.05f, 1.07f}, {1, 1}},
        // 4:3 shows 90 more base pixels of height, 2:1 60 more of width, 20:9 120 more.
        {1024, 768, "None", "Top", {1.05f, 1.45f}, {1, 1}},
        {1024, 768, "Left", "Bottom", {1.0f, 0.55f}, {1, 1}},
        {2160, 1080, "Right", "None", {1.3f, 1.07f}, {1, 1}},
        {2400, 1080, "Left", "Top", {0.4f, 1.0f}, {1, 1}},
        {2400, 1080, "UpScale", "None", {1.05f, 1.07f}, {1.25f, 1.25f}},
        {2400, 1080, "UpScale", "UpScale", {1.05f, 1.07f}, {1.25f, 1.0f}},
        {1024, 768, "None", "UpScale", {1.05f, 1.07f}, {4.0f / 3.0f, 4.0f / 3.0f}},
    };
    for (const auto& c : cases) {
        // The size is set before the game is built, so each object meets its screen already in its
        // final shape.
        TestGame game([&](EngineSettings& settings) {
            settings.width = c.width;
            settings.height = c.height;
        });
        const Object& object = game.Make(AnchorJson(c.horizontal, c.vertical));
        const std::string label =
            std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.horizontal + " " + c.vertical;
        EXPECT_NEAR(object.LocalPosition().x, c.position.x, 1e-5f) << label;
        EXPECT_NEAR(object.LocalPosition().y, c.position.y, 1e-5f) << label;
        EXPECT_NEAR(object.LocalScale().x, c.scale.x, 1e-5f) << label;
        EXPECT_NEAR(object.LocalScale().y, c.scale.y, 1e-5f) << label;
    }
}

TEST(UIAnchor, FollowsTheWindowWhenItChangesSize) {
    TestGame game([](EngineSettings& settings) {
        settings.width = 1024;
        settings.height = 768;
    });
    Object& object = game.Make(AnchorJson("UpScale", "Top"));
    EXPECT_NEAR(object.LocalPosition().y, 1.45f, 1e-5f);
    // The object follows within the call, without a frame. Each result is worked out from the
    // template's position and not from the last one, so y comes back from 1.45 to exactly 1.0 and
    // the scale later returns to 1.
    Screen::Get().Resize(2400, 1080);
    EXPECT_NEAR(object.LocalPosition().y, 1.0f, 1e-5f);
    EXPECT_NEAR(object.LocalScale().x, 1.25f, 1e-5f);
    Screen::Get().Resize(1920, 1080);
    EXPECT_NEAR(object.LocalPosition().x, 1.05f, 1e-5f);
    EXPECT_NEAR(object.LocalPosition().y, 1.0f, 1e-5f);
    EXPECT_NEAR(object.LocalScale().x, 1.0f, 1e-5f);
}

TEST(UIAnchor, TellsTheOffsetsOfTheEdgesAndTheHeightOfTheScreen) {
    const struct {
        int width;
        int height;
        Vector2 topRight;
        float screenHeight;
    } cases[] = {
        {1920, 1080, {0, 0}, 2.7f},
        {1024, 768, {0, 45}, 3.6f},
        {2160, 1080, {30, 0}, 2.7f},
        // 1366 x 768 is a quarter of a base pixel wider than 16:9: taken up to 1, and then to 2 to be halved.
        {1366, 768, {1, 0}, 2.7f},
    };
    for (const auto& c : cases) {
        TestGame game([&](EngineSettings& settings) {
            settings.width = c.width;
            settings.height = c.height;
        });
        const Vector2 topRight = UIAnchor::CalcOffset(H::Right, V::Top);
        const Vector2 bottomLeft = UIAnchor::CalcOffset(H::Left, V::Bottom);
        EXPECT_EQ(topRight.x, c.topRight.x) << c.width;
        EXPECT_EQ(topRight.y, c.topRight.y) << c.width;
        // Opposite edges mirror each other. Where the offset is zero the negated value is still
        // equal, since -0.0 compares equal to 0.0.
        EXPECT_EQ(bottomLeft.x, -c.topRight.x) << c.width;
        EXPECT_EQ(bottomLeft.y, -c.topRight.y) << c.width;
        EXPECT_EQ(UIAnchor::CalcOffset(H::None, V::None).x, 0.0f);
        // The height grows only on screens narrower than the base shape: 4:3 shows 360 pixels, or
        // 3.6 units, while wider ones stay at 2.7.
        EXPECT_FLOAT_EQ(UIAnchor::CalcScreenHeight(), c.screenHeight) << c.width;
    }
}

} // namespace
} // namespace kestrune
