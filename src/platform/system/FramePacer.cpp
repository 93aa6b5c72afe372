#include "platform/system/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace kestrune::platform {
namespace {

constexpr int CeilingRate = 360;

} // namespace

float FramePacer::WaitForFrame(int framesPerSecond) {
    const int rate = framesPerSecond > 0 ? framesPerSecond : CeilingRate;
    // Counted from when the last frame was due, so that oversleeping does not add up; a late frame is not
    // made up for.
    _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_previous, now)).count();
}

} // namespace kestrune::platform
