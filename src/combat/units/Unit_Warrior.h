#pragma once

#include "combat/units/Unit.h"

namespace kestrune {

// The shielded warrior. His shield takes the first hit that does not kill him, and breaks; without it he
// shows his second set of pictures and runs half as fast again.
class Unit_Warrior : public Unit {
public:
    static constexpr float ShieldlessSpeedFactor = 1.5f;

protected:
    void OnDamaged(float currentHP, float previousHP) override;
};

} // namespace kestrune
