/*
 * Computes the value between a start and a target at a given time, with one function per curve and
 * Easing to pick among them by type. The curves keep no state: the caller advances the time and
 * passes the full set of arguments on each call. Each curve turns time into a share of the
 * duration, shapes it, and scales it by the distance to the target, so a target below the start
 * works too.
 */
#include "ui/windows/UIEasing.h"

#include "engine/math/Math.h"

#include <cmath>

namespace kestrune::UIEasing {
namespace {

// The elastic curve swings with a period of this share of its duration.
constexpr float ElasticPeriodShare = 0.3f;
constexpr float ElasticDecay = -10.0f;

// The ends of every curve but the linear one: before the start the start, from the end on the target.
bool AtAnEnd(float time, float duration, float startValue, float targetValue, float& value) {
    // Checked before the callers divide by the duration: with a duration of 0, a time of 0 gives
    // the start and a later one the target.
    if (time <= 0.0f) {
        value = startValue;
        return true;
    }
    if (time >= duration) {
        value = targetValue;
        return true;
    }
    return false;
}

} // namespace

float Easing(UIEasingType type, float time, float duration, float startValue, float targetValue, float s) {
    switch (type) {
    case UIEasingType::EaseOutElastic:
        return Easing_EaseOutElastic(time, duration, startValue, targetValue, s);
    case UIEasingType::EaseInBack:
        return Easing_EaseInBack(time, duration, startValue, targetValue, s);
    case UIEasingType::EaseOutBack:
        return Easing_EaseOutBack(time, duration, startValue, targetValue, s);
    case UIEasingType::EaseInCubic:
        return Easing_EaseCubicIn(time, duration, startValue, targetValue, s);
    case UIEasingType::EaseOutCubic:
        return Easing_EaseCubicOut(time, duration, startValue, targetValue, s);
    case UIEasingType::Linear:
        break;
    }
    return Easing_Linear(time, duration, startValue, targetValue, s);
}

float Easing_Linear(float time, float duration, float startValue, float targetValue, float /*s*/) {
    // The duration must be above 0 here, as nothing is checked before the division.
    return startValue + (targetValue - startValue) * Clamp01(time / duration);
}

float Easing_EaseOutElastic(float time, float duration, float startValue, float targetValue, float /*s*/) {
    if (time == 0.0f)
        return startValue;
    const float u = time / duration;
    if (u >= 1.0f)
        return targetValue;
    const float c = targetValue - startValue;
    const float period = ElasticPeriodShare * duration;
    const float shift = period / 4.0f;
    // The shift of a quarter period makes the sine -1 at time 0, which cancels c and begins the
    // curve at the start value. With a duration of 1 the period is 0.3, and at 0.15 the sine is 1
    // and the decay about 0.35, so the value swings some 35% past the target.
    return startValue + c +
           c * std::pow(2.0f, ElasticDecay * u) * std::sin((u * duration - shift) * 2.0f * Pi / period);
}

float Easing_EaseInBack(float time, float duration, float startValue, float targetValue, float s) {
    float value = 0.0f;
    if (AtAnEnd(time, duration, startValue, targetValue, value))
        return value;
    const float u = time / duration;
    // The value first backs away from the start while u is below s / (s + 1). With s = 1, u = 0.25
    // gives -0.03 of the distance, and u = 0.5 is back at the start.
    return startValue + (targetValue - startValue) * u * u * ((s + 1.0f) * u - s);
}

float Easing_EaseOutBack(float time, float duration, float startValue, float targetValue, float s) {
    float value = 0.0f;
    if (AtAnEnd(time, duration, startValue, targetValue, value))
        return value;
    const float u = time / duration - 1.0f;
    // u runs from -1 to 0, mirroring EaseInBack: with s = 1, three quarters of the time gives 1.03
    // of the distance, already past the target.
    return startValue + (targetValue - startValue) * (u * u * ((s + 1.0f) * u + s) + 1.0f);
}

float Easing_EaseCubicIn(float time, float duration, float startValue, float targetValue, float /*s*/) {
    float value = 0.0f;
    if (AtAnEnd(time, duration, startValue, targetValue, value))
        return value;
    const float u = time / duration;
    // Slow at first: half the time covers 1/8 of the distance.
    return startValue + (targetValue - startValue) * u * u * u;
}

float Easing_EaseCubicOut(float time, float duration, float startValue, float targetValue, float /*s*/) {
    float value = 0.0f;
    if (AtAnEnd(time, duration, startValue, targetValue, value))
        return value;
    const float u = time / duration - 1.0f;
    // Fast at first: half the time covers 7/8 of the distance.
    return startValue + (targetValue - startValue) * (u * u * u + 1.0f);
}

} // namespace kestrune::UIEasing
