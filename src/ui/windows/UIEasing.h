#pragma once

namespace kestrune {

enum class UIEasingType { Linear, EaseOutElastic, EaseInBack, EaseOutBack, EaseInCubic, EaseOutCubic };

// Easing curves from a start to a target value over a duration; `s` shapes only the two Back curves.
namespace UIEasing {

float Easing(UIEasingType type, float time, float duration, float startValue, float targetValue, float s);
float Easing_Linear(float time, float duration, float startValue, float targetValue, float s);
float Easing_EaseOutElastic(float time, float duration, float startValue, float targetValue, float s);
float Easing_EaseInBack(float time, float duration, float startValue, float targetValue, float s);
float Easing_EaseOutBack(float time, float duration, float startValue, float targetValue, float s);
float Easing_EaseCubicIn(float time, float duration, float startValue, float targetValue, float s);
float Easing_EaseCubicOut(float time, float duration, float startValue, float targetValue, float s);

} // namespace UIEasing
} // namespace kestrune
