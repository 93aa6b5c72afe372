#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Slows the units on it in pulses of its own, and at tier 3 burns them slowly. It never loads or attacks.
class Trap_Tar : public Trap {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnTierChanged(int currentTier, int oldTier) override;

    // What the info panel shows as the slow.
    float SpeedMultiplier() const { return _speedMultiplier; }
    // How long each pulse's slow lasts.
    float Duration() const { return _duration; }

private:
    float _duration = 0.25f;
    float _speedMultiplier = 0.65f;
};

} // namespace kestrune
