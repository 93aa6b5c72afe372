/*
 * Flies a trail along the x axis and checks the quads it leaves, from the tail at the front of the
 * list to the head at its end. Each call of fly goes on from where the last one stopped.
 */
#include "engine/drawing/Trail.h"

#include "engine/drawing/DrawnQuads.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

TEST(Trail, CoversTheWayOfItsDurationAndTapersToTheTail) {
    TestEngine engine;
    Trail& trail =
        *engine.Make(R"({"components": {"Trail": {"sprite": "white", "time": 0.21, "headWidth": 8}}})")
             .Get<Trail>();
    // At 100 pixels a second.
    const auto fly = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            trail.Owner().SetLocalPosition(trail.Owner().LocalPosition() +
                                           Vector2{TestEngine::FrameTime, 0.0f});
            engine.RunFrames();
        }
        return QuadsOf(trail);
    };

    const auto quads = fly(30);
    ASSERT_FALSE(quads.empty());
    // After 30 frames the head is at 50 pixels, and 0.21 seconds reach back 21 of them. The tail
    // has no width, the head 4 pixels to each side.
    EXPECT_EQ(quads.front().corners[0], (Vector2{29.0f, 0.0f}));
    EXPECT_EQ(quads.front().alphas[0], 0);
    EXPECT_EQ(quads.back().corners[2], (Vector2{50.0f, 4.0f}));
    EXPECT_EQ(quads.back().alphas[2], 255);

    trail.SetDuration(0.1f);
    // The head is now at 60 and the shorter trail covers 10.
    EXPECT_EQ(fly(6).at(0).corners[0].x, 50.0f);
    trail.SetDuration(0.0f);
    EXPECT_TRUE(fly(6).empty());
    // The stretch flown without a trail does not come back.
    trail.SetDuration(0.3f);
    EXPECT_EQ(fly(2).size(), 1U);
}

} // namespace
} // namespace kestrune
