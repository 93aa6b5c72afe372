#pragma once

#include "engine/math/Vector2.h"

namespace kestrune {

// Smooths a unit's heading, so that a body does not twitch with every small turn of its path.
class VectorSmoother {
public:
    // The count is kept for the callers; the filter is a running blend and needs none.
    explicit VectorSmoother(int /*maxCount*/ = 0) {}

    void AddVector(Vector2 vector) { _accVector = vector * 0.4f + _accVector * 0.6f; }
    Vector2 GetSmoothedVector() const { return _accVector; }

private:
    Vector2 _accVector;
};

} // namespace kestrune
