#pragma once

#include <cmath>
#include <cstdint>

namespace kestrune {

inline constexpr float Pi = 3.14159265f;
inline constexpr float DegreesToRadians = 0.017453292f;
inline constexpr float RadiansToDegrees = 57.29578f;

// Sprites, texts and panels are measured in pixels, positions in world units.
inline constexpr float PixelsPerUnit = 100.0f;

// Unlike std::clamp this is defined for crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min)
        return min;
    return value > max ? max : value;
}

// The nearest value that an int can hold.
constexpr int Saturate(int64_t value) {
    return static_cast<int>(Clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// Not clamped: a fraction outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(T from, T to, float fraction) {
    return from + (to - from) * fraction;
}

// The nearest whole number, exact halves going to the even neighbour.
inline int RoundHalfToEven(float value) {
    return static_cast<int>(std::lrint(value));
}

// Starts faster and settles sooner than EaseOut; it ends a hair short of 1.
inline float PopCurve(float fraction) {
    return std::sin(1.57f * std::sin(1.57f * fraction));
}

// Starts fast and settles at 1.
inline float EaseOut(float fraction) {
    return std::sin(fraction * Pi * 0.5f);
}

} // namespace kestrune
