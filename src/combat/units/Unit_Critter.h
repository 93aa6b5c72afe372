#pragma once

namespace kestrune {

// The harmless animal that a hexed enemy turns into.
class Unit_Critter {
public:
    // How many are alive in this battle.
    static inline int CritterCount = 0;
};

} // namespace kestrune
