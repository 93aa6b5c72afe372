/*
 * Answers small questions of rule and lookup from fixed tables and the arguments alone, without
 * changing any state. The largest part turns the four neighbours of a wall into a bit mask, then
 * finds the basic shape and the number of quarter turns that produce that mask.
 */
#include "core/GameConstants.h"

#include "engine/data/Enum.h"
#include "engine/math/Math.h"

#include <fmt/core.h>

#include <array>

namespace kestrune {
namespace {

constexpr int SideCount = 4;
constexpr int AllSides = 0xF;
constexpr float QuarterTurn = 90.0f;

// In counter-clockwise order, so that shifting a mask by one turns its wall by a quarter.
constexpr int LinkDown = 1;
constexpr int LinkRight = 2;
constexpr int LinkUp = 4;
constexpr int LinkLeft = 8;

// The links of each wall state before it is turned.
constexpr std::array UnturnedWalls{
    0, LinkDown, LinkDown | LinkLeft, LinkLeft | LinkRight, AllSides & ~LinkUp, AllSides,
};

} // namespace

std::string GameConstants::VersionLabel() {
    // The minor number is padded to two digits: 1 and 6 give "v1.06m".
    return fmt::format("{}{}.{:02}{}", BuildName, VersionNumberMajor, VersionNumberMinor,
                       VersionNumberSuffix);
}

std::string_view GameConstants::AnimationName(int tier, UnitAnimation animation) {
    using Clips = std::array<std::string_view, ToIndex(UnitAnimation::Count)>;
    // The clips stand in the order of UnitAnimation. A row with too few of them still compiles and
    // gives empty names at its end.
    static constexpr std::array ClipsByTier{
        Clips{"Idle_0", "Walk_0", "Cast0_0", "Cast1_0", "Cast2_0", "Cast3_0", "Dead_0"},
        Clips{"Idle_1", "Walk_1", "Cast0_1", "Cast1_1", "Cast2_1", "Cast3_1", "Dead_1"},
    };
    return ClipsByTier.at(static_cast<size_t>(tier)).at(ToIndex(animation));
}

Vector2 GameConstants::DirectionVector(Direction direction) {
    static constexpr std::array<Vector2, ToIndex(Direction::Count)> Vectors{
        {{0.0f, -1.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}}};
    return Vectors.at(ToIndex(direction));
}

WallState GameConstants::CalcWallState(bool down, bool right, bool up, bool left) {
    const int links =
        (down ? LinkDown : 0) | (right ? LinkRight : 0) | (up ? LinkUp : 0) | (left ? LinkLeft : 0);
    // Right and up make 2 | 4 = 6. The corner is 9 and becomes 6 after two turns, so the answer is
    // state 2 at 180 degrees. A straight wall fits at two rotations, and the smaller one wins.
    for (size_t state = 0; state < UnturnedWalls.size(); ++state) {
        for (int turns = 0; turns < SideCount; ++turns) {
            if (ShiftDirectionBit(UnturnedWalls[state], turns) == links)
                return {static_cast<int>(state), static_cast<float>(turns) * QuarterTurn};
        }
    }
    // The six shapes and their turns cover all 16 masks, so the loops find a match first.
    return {};
}

int GameConstants::ShiftDirectionBit(int directionInfo, int shiftAmount) {
    // Bits pushed out at the top come back at the bottom: left, 8, shifted by one becomes down, 1.
    // The mask must fit in four bits, or the right shift brings in foreign ones.
    return (directionInfo << shiftAmount & AllSides) | directionInfo >> (SideCount - shiftAmount);
}

float GameConstants::ToIntPosition(float position) {
    constexpr float HalfPixel = 0.005f;
    // Adding half a pixel before the cut rounds to the nearest: at 100 pixels per unit, 0.127
    // becomes 0.13.
    return std::trunc((position + HalfPixel) * PixelsPerUnit) / PixelsPerUnit;
}

uint32_t GameConstants::GetTargetFilter(TargetType type) {
    switch (type) {
    case TargetType::GroundOnly:
        return UnitLayer;
    case TargetType::AirOnly:
        return AirLayer;
    default:
        return UnitLayer | AirLayer;
    }
}

// The kinds that push or fire along their facing. The build itself asks the trap data's UseDirection.
bool GameConstants::IsNeedDirection(TrapType type) {
    return type == TrapType::Push || type == TrapType::Wind || type == TrapType::Bolt;
}

} // namespace kestrune
