#pragma once

#include "engine/data/OrderedMap.h"

namespace kestrune {

enum class AchievementType;

// Awards achievements and counts what leads up to them within one battle.
class AchievementManager {
public:
    // Resets the per-battle counters.
    static void Clear() { _counters.clear(); }

private:
    static inline OrderedMap<AchievementType, int> _counters;
};

} // namespace kestrune
