#include "combat/traps/Trap_Inferno.h"

namespace kestrune {

void Trap_Inferno::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_tickCount", _tickCount);
}

} // namespace kestrune
