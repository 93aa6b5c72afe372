/*
 * Evaluates a curve of straight segments, holds its end values beyond the first and last points,
 * and samples it over a layer. There must be at least one point.
 */
#include "bake/sound/Curve.h"

namespace kestrune::bake::sound {

float Curve::At(float position) const {
    if (position <= points.front().position)
        return points.front().value;
    for (size_t i = 1; i < points.size(); ++i) {
        const Point& from = points[i - 1];
        const Point& to = points[i];
        // Two points at one position make a jump: the strict comparison never picks the empty
        // segment between them, so nothing is divided by zero.
        if (position < to.position) {
            const float way = (position - from.position) / (to.position - from.position);
            return from.value + (to.value - from.value) * way;
        }
    }
    return points.back().value;
}

Samples Curve::Trace(size_t frames) const {
    Samples values(frames, points.front().value);
    if (points.size() > 1) {
        for (size_t i = 0; i < frames; ++i)
            values[i] = At(static_cast<float>(i) / static_cast<float>(frames));
    }
    return values;
}

Samples Curve::TraceHertz(size_t frames, float tune) const {
    const auto tuned = [tune](float hertz) { return std::clamp(hertz * tune, 1.0f, HighestFrequency); };
    if (points.size() == 1)
        return Samples(frames, tuned(points.front().value));

    // Interpolating logarithms makes the halfway point between 100 and 400 Hz 200, not 250. The
    // clamp to at least 1 keeps them finite.
    Curve octaves = *this;
    for (Point& point : octaves.points)
        point.value = std::log2(tuned(point.value));
    Samples values = octaves.Trace(frames);
    for (float& value : values)
        value = std::exp2(value);
    return values;
}

} // namespace kestrune::bake::sound
