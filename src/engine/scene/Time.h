#pragma once

#include "engine/Service.h"

#include <cstdint>

namespace kestrune {

// The three clocks, in seconds since the start. The real clock follows the wall; the unscaled clock leaves
// out what a very long frame took beyond the cap; the scaled clock also follows pause and game speed.
// All three stand still within a frame.
class Time : public Service<Time> {
public:
    static constexpr float MaxFrameTime = 0.1f;

    static float Delta() { return Get()._delta; }
    static float UnscaledDelta() { return Get()._unscaledDelta; }

    static double Now() { return Get()._now; }
    static double UnscaledNow() { return Get()._unscaledNow; }
    static double RealNow() { return Get()._realNow; }

    // A new scale counts from the next frame on, and survives scene loads.
    static float Scale() { return Get()._scale; }
    static void SetScale(float scale) { Get()._scale = scale > 0.0f ? scale : 0.0f; }

    static uint64_t Frame() { return Get()._frame; }

    void BeginFrame(float realSeconds) {
        ++_frame;
        _unscaledDelta = realSeconds < MaxFrameTime ? realSeconds : MaxFrameTime;
        _delta = _unscaledDelta * _scale;
        _realNow += double{realSeconds};
        _unscaledNow += double{_unscaledDelta};
        _now += double{_delta};
    }

private:
    float _scale = 1.0f;
    float _delta = 0.0f;
    float _unscaledDelta = 0.0f;
    double _now = 0.0;
    double _unscaledNow = 0.0;
    double _realNow = 0.0;
    uint64_t _frame = 0;
};

} // namespace kestrune
