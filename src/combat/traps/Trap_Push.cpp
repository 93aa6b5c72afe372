#include "combat/traps/Trap_Push.h"

namespace kestrune {

void Trap_Push::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_lightSprite", _lightSprite);
    fields.Add("_pushForce", _pushForce);
}

} // namespace kestrune
