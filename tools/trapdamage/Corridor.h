#pragma once

#include "core/types/TrapTypes.h"

#include <array>
#include <string>
#include <string_view>

// The measuring ground: a straight corridor two cells wide, as most roads of the campaign are, from a gate on
// the left to a wall on the right, where the road turns down and on to the portal. A wall trap stands in that
// end wall and looks back along the corridor at the walkers coming, as players set them; a floor trap stands
// in the corridor a little before it, in the lane that the walkers keep to on their way to the turn. The wave
// file sends nobody: each trial brings its own stream of walkers.
//
// A trap whose worth is in moving enemies is also tried over lava: the wall below that lane turns to lava for
// a stretch, and the trap stands above it, in the wall over the corridor or in the lane, facing down.
namespace kestrune::trapdamage {

// Rows count from the bottom, as in every level.
inline constexpr int CorridorRow = 3;
inline constexpr int GateCol = 0;
inline constexpr int EndWallCol = 24;
inline constexpr int FloorTrapCol = 20;
// The killer beside a soul harvester: a lightning rod at its top tier, in front of the end wall and within
// the harvester's reach, which strikes whatever the harvester marks.
inline constexpr TrapType KillerType = TrapType::Lightning;
inline constexpr int KillerTier = 3;
inline constexpr int KillerCol = 22;
// Over lava: the row of the lava, below the lane; the wall above the corridor; the middle of the stretch.
inline constexpr int LavaRow = CorridorRow - 1;
inline constexpr int SideWallRow = CorridorRow + 2;
inline constexpr int LavaCol = 17;
// The portal is two exit cells, one above the other; this is the lower.
inline constexpr int ExitRow = 1;
inline constexpr int ExitCol = 33;

// clang-format off
inline constexpr std::array Field{
    "1111111111111111111111111111111111",
    "1111111111111111111111111111111111",
    "A000000000000000000000001111111111",
    "A000000000000000000000001111111111",
    "1111111111111111111111000000000007",
    "1111111111111111111111000000000007",
    "1111111111111111111111111111111111",
};
inline constexpr std::array LavaField{
    "1111111111111111111111111111111111",
    "1111111111111111111111111111111111",
    "A000000000000000000000001111111111",
    "A000000000000000000000001111111111",
    "1111111111111112222221000000000007",
    "1111111111111111111111000000000007",
    "1111111111111111111111111111111111",
};
// clang-format on

inline std::string Level(bool overLava) {
    std::string field;
    for (const char* row : overLava ? LavaField : Field)
        field += std::string(field.empty() ? "" : ", ") + '"' + row + '"';
    return R"({"title": "Measuring Corridor", "route": [["A", "7"]], "field": [)" + field + "]}";
}

// A wave that never comes.
inline constexpr std::string_view Waves = R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 100000}]}]})";

} // namespace kestrune::trapdamage
