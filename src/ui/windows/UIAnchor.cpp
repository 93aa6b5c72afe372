#include "ui/windows/UIAnchor.h"

namespace kestrune {

void UIAnchor::Describe(Fields& fields) {
    fields.Add("OffsetX", OffsetX);
    fields.Add("OffsetY", OffsetY);
}

void UIAnchor::Wake() {}

void UIAnchor::OnScreenResize() {}

Vector2 UIAnchor::CalcOffset(UIHorizontalAnchorType, UIVerticalAnchorType) {
    return {};
}

float UIAnchor::CalcScreenHeight() {
    return 2.7f;
}

} // namespace kestrune
