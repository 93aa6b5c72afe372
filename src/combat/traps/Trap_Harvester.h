#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Marks the enemies near it and pays for the soul of each one that dies, however it dies. It runs a marking
// pulse of its own and never attacks: its attack clip plays once for every soul that arrives.
class Trap_Harvester : public Trap {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    bool IsUnitInSight() override;
    std::vector<Unit*> FindTargetUnits() override;
    void OnTierChanged(int currentTier, int oldTier) override;

    // One soul has arrived: its gold is paid.
    void Activate();

    int GoldBonus() const { return _goldBonus; }
    int TotalEarnedGold() const { return _totalEarnedGold; }

private:
    // The final form that also reaches units dropping into a hole.
    bool MarksFallingUnits() const;

    int _goldBonus = 5;
    int _totalEarnedGold = 0;
};

} // namespace kestrune
