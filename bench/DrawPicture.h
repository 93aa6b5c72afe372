#pragma once

#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "platform/graphics/Image.h"

#include <vector>

// The picture that BareDraw and EngineDraw both draw: a background and a drifting crowd, from one sheet.
namespace kestrune::DrawPicture {

inline constexpr int Width = 1280;
inline constexpr int Height = 720;
inline constexpr int QuadCount = 5000;
inline constexpr int QuadSize = 24;

inline constexpr Rect BackgroundTexels{0.0f, 0.0f, Width, Height};
inline constexpr Rect FigureTexels{0.0f, Height, QuadSize, QuadSize};

inline Image Sheet() {
    Image sheet = Image::Blank(Width, Height + QuadSize);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x)
            sheet.At(x, y) = {static_cast<uint8_t>(x % 64), static_cast<uint8_t>(y % 64), 60, 255};
    }
    constexpr float Radius = QuadSize * 0.5f;
    for (int y = 0; y < QuadSize; ++y) {
        for (int x = 0; x < QuadSize; ++x) {
            if (Distance({static_cast<float>(x), static_cast<float>(y)}, {Radius, Radius}) < Radius)
                sheet.At(x, Height + y) = {240, static_cast<uint8_t>(y * 10), 40, 200};
        }
    }
    return sheet;
}

// How far the crowd has moved from its places in that frame, in pixels.
inline constexpr int MaxDrift = 16;
inline Vector2 Drift(int frame) {
    return {static_cast<float>(frame % MaxDrift), 0.0f};
}

// The figures' bottom left corners in pixels; none ever leaves the screen.
inline std::vector<Vector2> Places() {
    RandomGenerator random(1);
    std::vector<Vector2> places(QuadCount);
    for (Vector2& place : places) {
        place.x = static_cast<float>(random.Range(0, Width - QuadSize - MaxDrift));
        place.y = static_cast<float>(random.Range(0, Height - QuadSize));
    }
    return places;
}

} // namespace kestrune::DrawPicture
