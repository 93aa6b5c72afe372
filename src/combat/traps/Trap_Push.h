#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Shoves units along its facing, and hurts them when a wall waits two tiles ahead.
class Trap_Push : public Trap {
public:
    void Describe(Fields& fields) override;

private:
    Ref<Sprite> _lightSprite;
    float _pushForce = 200.0f;
    bool _doDamage = false;
};

} // namespace kestrune
