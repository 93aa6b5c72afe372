/*
 * Checks the size that a window starts with and its refusal to open without a display.
 */
#include "platform/window/Window.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace kestrune::platform {
namespace {

TEST(Window, StartsAtTheLargestFittingWideSize) {
    // Each result is 16:9: a width of 1024 gives 1024 * 9 / 16 = 576.
    EXPECT_EQ(Window::StartSize({2560, 1440}), (Resolution{1440, 810}));
    EXPECT_EQ(Window::StartSize({1366, 728}), (Resolution{1280, 720}));
    EXPECT_EQ(Window::StartSize({1024, 768}), (Resolution{1024, 576}));
}

TEST(WindowDeathTest, RefusesToOpenUnseenWithoutADisplay) {
    // In a child process, which keeps the changed environment to itself.
    const auto openWithoutDisplay = [] {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            unsetenv(variable);
        const auto refusal = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display"));
        // The match becomes the exit code that the parent expects, 0 only for the right exception.
        std::_Exit(testing::Value([] { const Window window("Test"); }, refusal) ? 0 : 1);
    };
    EXPECT_EXIT(openWithoutDisplay(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace kestrune::platform
