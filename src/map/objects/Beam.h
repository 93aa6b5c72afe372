#pragma once

#include "map/VisualObject.h"

#include <vector>

namespace kestrune {

class TiledSprite;

// The column of light that a filled sacrificial pit calls down. It comes from a vortex, widens, strikes
// every unit on its line, whatever its side, then narrows and goes. Its layers stream at their own speeds.
class Beam : public VisualObject {
public:
    // Of every layer, in pixels.
    static constexpr float BaseLength = 1000.0f;
    static constexpr float Damage = 100.0f;

    void Describe(Fields& fields) override;
    void Update() override;

    // The line runs through both points; the strike sweeps it from beyond the target back to the start.
    void Init(Vector2 startPosition, Vector2 targetPosition);

    float Width() const { return _beamWidth; }

private:
    Routine Coroutine_Kuwawa();
    void SetWidth(float width);

    std::vector<Ref<TiledSprite>> _beamSprites;
    Vector2 _targetPosition;
    // Where the blow lands, for its flash.
    Vector2 _strikePosition;
    std::vector<float> _beamOffsets;
    float _beamWidth = 2.0f;
};

} // namespace kestrune
