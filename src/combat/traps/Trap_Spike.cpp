#include "combat/traps/Trap_Spike.h"

namespace kestrune {

void Trap_Spike::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_lightSprite", _lightSprite);
}

} // namespace kestrune
