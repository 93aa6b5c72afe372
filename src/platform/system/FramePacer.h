#pragma once

#include <chrono>

namespace kestrune::platform {

// Holds the main loop to a frame rate, also where the display does not, and measures its frames.
class FramePacer {
public:
    // Sleeps until the next frame is due and answers the seconds since the previous call. A rate of 0 or less
    // leaves the pace to the display, short of a ceiling that keeps the loop from spinning.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _previous = Clock::now();
    Clock::time_point _due = _previous;
};

} // namespace kestrune::platform
