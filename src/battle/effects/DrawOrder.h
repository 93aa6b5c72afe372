#pragma once

// The sorting orders of effects on the map, where units are 10 and walls 15.
namespace kestrune::DrawOrder {

inline constexpr int Decal = 6;
inline constexpr int BelowUnits = 9;
inline constexpr int AboveUnits = 11;
inline constexpr int AboveSmoke = 12;
inline constexpr int AboveWalls = 18;

} // namespace kestrune::DrawOrder
