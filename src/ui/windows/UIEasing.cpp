#include "ui/windows/UIEasing.h"

namespace kestrune::UIEasing {

float Easing(UIEasingType, float, float, float startValue, float, float) {
    return startValue;
}

float Easing_Linear(float, float, float startValue, float, float) {
    return startValue;
}

float Easing_EaseOutElastic(float, float, float startValue, float, float) {
    return startValue;
}

float Easing_EaseInBack(float, float, float startValue, float, float) {
    return startValue;
}

float Easing_EaseOutBack(float, float, float startValue, float, float) {
    return startValue;
}

float Easing_EaseCubicIn(float, float, float startValue, float, float) {
    return startValue;
}

float Easing_EaseCubicOut(float, float, float startValue, float, float) {
    return startValue;
}

} // namespace kestrune::UIEasing
