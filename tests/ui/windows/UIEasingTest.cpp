#include "ui/windows/UIEasing.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using enum UIEasingType;

TEST(UIEasing, EveryCurveStartsAndEndsOnItsValues) {
    for (const UIEasingType type :
         {Linear, EaseOutElastic, EaseInBack, EaseOutBack, EaseInCubic, EaseOutCubic}) {
        EXPECT_EQ(UIEasing::Easing(type, 0.0f, 2.0f, 3.0f, 7.0f, 1.7f), 3.0f) << static_cast<int>(type);
        EXPECT_EQ(UIEasing::Easing(type, 2.0f, 2.0f, 3.0f, 7.0f, 1.7f), 7.0f) << static_cast<int>(type);
        EXPECT_EQ(UIEasing::Easing(type, 5.0f, 2.0f, 3.0f, 7.0f, 1.7f), 7.0f) << static_cast<int>(type);
    }
    // Only the linear curve has no rule before its start; its clamp gives the start value there too.
    EXPECT_EQ(UIEasing::Easing(EaseInCubic, -1.0f, 2.0f, 3.0f, 7.0f, 0.0f), 3.0f);
    EXPECT_EQ(UIEasing::Easing(Linear, -1.0f, 2.0f, 3.0f, 7.0f, 0.0f), 3.0f);
}

TEST(UIEasing, CurvesHaveTheirShapeBetweenTheEnds) {
    const struct {
        UIEasingType type;
        float halfway;
    } cases[] = {
        {Linear, 0.5f},
        {EaseInCubic, 0.125f},
        {EaseOutCubic, 0.875f},
        // s pulls the Back curves past their ends: below the start early on, above the target late.
        {EaseInBack, 0.125f * 3.0f - 0.25f * 2.0f},
        {EaseOutBack, 1.0f + 0.25f * (-0.5f * 3.0f + 2.0f)},
    };
    for (const auto& [type, halfway] : cases)
        EXPECT_NEAR(UIEasing::Easing(type, 0.5f, 1.0f, 0.0f, 1.0f, 2.0f), halfway, 1e-5f)
            << static_cast<int>(type);
    EXPECT_LT(UIEasing::Easing(EaseInBack, 0.2f, 1.0f, 0.0f, 1.0f, 1.70158f), 0.0f);
    EXPECT_GT(UIEasing::Easing(EaseOutBack, 0.8f, 1.0f, 0.0f, 1.0f, 1.70158f), 1.0f);
}

TEST(UIEasing, ElasticOvershootsAndSettles) {
    EXPECT_GT(UIEasing::Easing_EaseOutElastic(0.1f, 1.0f, 0.0f, 1.0f, 0.0f), 1.0f);
    EXPECT_NEAR(UIEasing::Easing_EaseOutElastic(0.9f, 1.0f, 0.0f, 1.0f, 0.0f), 1.0f, 0.01f);
    for (const float time : {0.0f, 0.3f, 0.7f, 1.0f})
        EXPECT_EQ(UIEasing::Easing_EaseOutElastic(time, 1.0f, 4.0f, 4.0f, 0.0f), 4.0f);
}

} // namespace
} // namespace kestrune
