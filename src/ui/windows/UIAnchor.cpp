#include "ui/windows/UIAnchor.h"

#include "engine/math/Math.h"
#include "engine/system/Screen.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr double BaseWidth = Screen::BaseWidth;
constexpr double BaseHeight = Screen::BaseHeight;

// What the screen shows beyond the base screen, in base pixels: extra width on a wider screen, extra height
// on a taller one, the other being 0. Worked out from the pixel counts, so that a 2:1 screen gives exactly
// 60 and not a hair more or less.
struct Extra {
    double width = 0.0;
    double height = 0.0;
};

Extra ExtraSpace() {
    const double width = Screen::Width();
    const double height = Screen::Height();
    if (width <= 0.0 || height <= 0.0)
        return {};
    const double wideness = width / BaseWidth;
    const double tallness = height / BaseHeight;
    if (wideness > tallness)
        return {.width = width / tallness - BaseWidth};
    if (tallness > wideness)
        return {.height = height / wideness - BaseHeight};
    return {};
}

// Both halves of an odd count would fall between pixels.
int MadeEven(int pixels) {
    return pixels % 2 != 0 ? pixels + 1 : pixels;
}

int Nearest(double pixels) {
    return MadeEven(static_cast<int>(std::nearbyint(pixels)));
}

int Ceiling(double pixels) {
    return MadeEven(static_cast<int>(std::ceil(pixels)));
}

} // namespace

void UIAnchor::Describe(Fields& fields) {
    fields.Add("_horizontalAlign", _horizontalAlign);
    fields.Add("_verticalAlign", _verticalAlign);
    fields.Add("OffsetX", OffsetX);
    fields.Add("OffsetY", OffsetY);
}

void UIAnchor::Wake() {
    Apply();
}

void UIAnchor::OnScreenResize() {
    Apply();
}

void UIAnchor::Apply() {
    const Extra extra = ExtraSpace();
    const int d = Nearest(extra.width);
    const int e = Nearest(extra.height);
    const float k = Screen::PixelScale();

    Vector2 factor{1.0f, 1.0f};
    const Rect safe = Screen::SafeArea();
    switch (_horizontalAlign) {
    case UIHorizontalAnchorType::UpScale:
        if (d > 0) {
            const float grow = 1.0f + static_cast<float>(d) / Screen::BaseWidth;
            factor.x *= grow;
            if (_verticalAlign != UIVerticalAnchorType::UpScale)
                factor.y *= grow;
        }
        break;
    case UIHorizontalAnchorType::Right: {
        const float inset = static_cast<float>(Screen::Width()) - safe.x - safe.width;
        OffsetX = static_cast<float>(d) / 2.0f - std::ceil(inset / k);
        break;
    }
    case UIHorizontalAnchorType::Left:
        OffsetX = std::ceil(safe.x / k) - static_cast<float>(d) / 2.0f;
        break;
    case UIHorizontalAnchorType::None:
        break;
    }
    switch (_verticalAlign) {
    case UIVerticalAnchorType::UpScale:
        if (e > 0) {
            const float grow = 1.0f + static_cast<float>(e) / Screen::BaseHeight;
            factor.y *= grow;
            if (_horizontalAlign != UIHorizontalAnchorType::UpScale)
                factor.x *= grow;
        }
        break;
    case UIVerticalAnchorType::Top:
        OffsetY = static_cast<float>(e) / 2.0f;
        break;
    case UIVerticalAnchorType::Bottom:
        OffsetY = -static_cast<float>(e) / 2.0f;
        break;
    case UIVerticalAnchorType::None:
        break;
    }

    // A second application, after a resize, first takes back what the first one did, so that code that has
    // moved the object since keeps its change.
    Object& owner = Owner();
    const Vector2 offset{OffsetX / PixelsPerUnit, OffsetY / PixelsPerUnit};
    owner.SetLocalPosition(owner.LocalPosition() - _appliedOffset + offset);
    const Vector2 scale = owner.LocalScale();
    owner.SetLocalScale({scale.x / _appliedFactor.x * factor.x, scale.y / _appliedFactor.y * factor.y});
    _appliedOffset = offset;
    _appliedFactor = factor;
}

Vector2 UIAnchor::CalcOffset(UIHorizontalAnchorType hType, UIVerticalAnchorType vType) {
    const Extra extra = ExtraSpace();
    const auto d = static_cast<float>(Ceiling(extra.width));
    const auto e = static_cast<float>(Ceiling(extra.height));
    Vector2 offset;
    if (hType == UIHorizontalAnchorType::Right)
        offset.x = d / 2.0f;
    else if (hType == UIHorizontalAnchorType::Left)
        offset.x = -d / 2.0f;
    if (vType == UIVerticalAnchorType::Top)
        offset.y = e / 2.0f;
    else if (vType == UIVerticalAnchorType::Bottom)
        offset.y = -e / 2.0f;
    return offset;
}

float UIAnchor::CalcScreenHeight() {
    constexpr float BaseScreenHeight = Screen::BaseHeight / PixelsPerUnit;
    return BaseScreenHeight + static_cast<float>(Nearest(ExtraSpace().height)) / PixelsPerUnit;
}

} // namespace kestrune
