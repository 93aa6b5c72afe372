#pragma once

#include "combat/traps/Trap.h"
#include "combat/units/Unit.h"

namespace kestrune {

// A bolt from a trap or a unit to another unit, which takes the damage when the bolt ends.
class Lightning : public VisualObject {
public:
    void Init(Trap& trap1, Unit& unit2, float damage) { Join(trap1, unit2, damage); }
    void Init(Unit& unit1, Unit& unit2, float damage) { Join(unit1, unit2, damage); }

private:
    void Join(VisualObject& source, Unit& target, float damage) {
        _source = &source;
        _target = &target;
        _damage = damage;
    }

    Ref<VisualObject> _source;
    Ref<Unit> _target;
    float _damage = 0.0f;
};

} // namespace kestrune
