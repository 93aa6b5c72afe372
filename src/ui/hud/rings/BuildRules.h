#pragma once

#include "core/types/TrapTypes.h"

namespace kestrune {

class Tile;
struct TrapData;

// The rules that the build ring and the display's build commands share about what may stand where.
namespace BuildRules {

// Whether a barricade may close that floor tile: every route stays open, and nothing of the object layer
// but other traps, such as a door, stands on it. The build ring, the display's build commands and the
// battle's restore all ask this.
bool IsBarricadeAllowed(const Tile& tile);
// In a release build a kind that is still locked can be used only in the stage that unlocks it.
bool IsUsableInStage(const TrapData& data);

} // namespace BuildRules
} // namespace kestrune
