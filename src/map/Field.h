#pragma once

#include "core/types/TrapTypes.h"
#include "engine/scene/Object.h"

namespace kestrune {

// The battle map.
class Field : public Component {
public:
    // None in a scene without a map.
    static inline Ref<Field> Instance;

    // The traps of a kind on the map, and those among them at a final tier.
    int GetTrapCount(TrapType type) const { return _trapCount.at(ToIndex(type)); }
    int GetFinalTierTrapCount(TrapType type) const { return _finalTierTrapCount.at(ToIndex(type)); }
    void AddTrapCount(TrapType type, int amount) { _trapCount.at(ToIndex(type)) += amount; }
    void AddFinalTierTrapCount(TrapType type, int amount) { _finalTierTrapCount.at(ToIndex(type)) += amount; }

private:
    std::array<int, ToIndex(TrapType::Count)> _trapCount{};
    std::array<int, ToIndex(TrapType::Count)> _finalTierTrapCount{};
};

} // namespace kestrune
