#pragma once

#include "combat/units/Unit.h"

namespace kestrune {

// Carries a bomb that goes off when it is slain, or when it is thrown against a wall. It hurts whoever
// stands near, on either side, and knocks a point off every barricade near it.
class Unit_Bomb : public Unit {
public:
    void OnContactBegin(Collider& other) override;

protected:
    void OnDead(UnitDeathReason reason) override;
};

} // namespace kestrune
