#pragma once

#include <optional>
#include <string_view>

namespace kestrune {

// A colour with straight alpha. Components may leave 0 to 1: they are clamped only when drawn.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static const Color White;
    static const Color Black;
    static const Color Clear;

    // From six or eight hexadecimal digits, RRGGBB or RRGGBBAA.
    static std::optional<Color> FromHex(std::string_view digits);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

} // namespace kestrune
