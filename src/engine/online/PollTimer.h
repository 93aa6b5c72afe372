#pragma once

#include "engine/scene/Time.h"

namespace kestrune {

// Paces the looks at what other processes have done to the cloud folder, by the real clock.
class PollTimer {
public:
    static constexpr float Seconds = 1.0f;

    // True once in each period.
    bool TakeTurn() {
        if (Time::RealNow() < _nextTurn)
            return false;
        _nextTurn = Time::RealNow() + double{Seconds};
        return true;
    }

    void Hurry() { _nextTurn = 0.0; }

private:
    double _nextTurn = 0.0;
};

} // namespace kestrune
