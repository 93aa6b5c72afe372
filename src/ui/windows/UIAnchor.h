#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

enum class UIHorizontalAnchorType { None, Left, Right, UpScale };
enum class UIVerticalAnchorType { Top, None, Bottom, UpScale };

// Pins an interface object to an edge of the real screen, or stretches it, where the screen's shape differs
// from the base screen's 480 x 270. Applied when the object is made and again when the window changes size.
class UIAnchor : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void OnScreenResize() override;

    // In base pixels; the tutorial places its highlight areas at the screen's edges with it.
    static Vector2 CalcOffset(UIHorizontalAnchorType hType, UIVerticalAnchorType vType);
    // In world units: the height of the screen area that the interface covers.
    static float CalcScreenHeight();

    UIHorizontalAnchorType HorizontalAlign() const { return _horizontalAlign; }
    UIVerticalAnchorType VerticalAlign() const { return _verticalAlign; }

    float OffsetX = 0.0f;
    float OffsetY = 0.0f;

private:
    void Apply();

    UIHorizontalAnchorType _horizontalAlign = UIHorizontalAnchorType::None;
    UIVerticalAnchorType _verticalAlign = UIVerticalAnchorType::None;
    // What the last application added to the position and multiplied into the scale.
    Vector2 _appliedOffset;
    Vector2 _appliedFactor{1.0f, 1.0f};
};

} // namespace kestrune
