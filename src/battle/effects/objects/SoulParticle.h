#pragma once

#include "combat/traps/Trap_Harvester.h"

namespace kestrune {

// A soul on its way to the harvester that marked it.
class SoulParticle : public VisualObject {
public:
    void Init(Vector2 position, Trap_Harvester& parentTrap) {
        SetPosition(position);
        _parentTrap = &parentTrap;
    }

private:
    Ref<Trap_Harvester> _parentTrap;
};

} // namespace kestrune
