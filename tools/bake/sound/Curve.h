#pragma once

#include "bake/sound/Signal.h"

namespace kestrune::bake::sound {

// A value that moves in straight lines between points while a layer plays.
struct Curve {
    struct Point {
        // From 0 at the layer's start to 1 at its end; never falling from point to point.
        float position = 0.0f;
        float value = 0.0f;
    };
    std::vector<Point> points;

    float At(float position) const;
    // One value for each sample of a layer.
    Samples Trace(size_t frames) const;
    // The same for frequencies, which move by equal intervals and stay below half the sample rate.
    Samples TraceHertz(size_t frames, float tune) const;
};

} // namespace kestrune::bake::sound
