#pragma once

#include "engine/controls/Axis.h"
#include "engine/scene/Object.h"

#include <optional>

namespace kestrune {

class Sprite;

// Shows a fraction by shortening a sprite that the template gives at its full length. A ClippedSprite is cut
// off at the right or the top, a sliced or tiled one is resized about its anchor, and any other is scaled
// about its pivot.
class ProgressBar : public Component {
public:
    // "bar", "axis" and "value".
    void Describe(Fields& fields) override;
    void Wake() override { SetValue(_value); }

    // As it was set.
    float Value() const { return _value; }
    void SetValue(float value);
    // What is shown: the value within 0 to 1, and 0 for one that is not a number.
    float Fill() const;

private:
    Vector2 Shortened(Vector2 whole) const;

    Ref<Sprite> _bar;
    Axis _axis = Axis::Horizontal;
    float _value = 0.0f;
    // The sprite's size or scale before it was first shortened.
    std::optional<Vector2> _whole;
};

} // namespace kestrune
