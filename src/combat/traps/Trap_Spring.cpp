#include "combat/traps/Trap_Spring.h"

namespace kestrune {

void Trap_Spring::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_slowCooldown", _slowCooldown);
    fields.Add("_slowDuration", _slowDuration);
    fields.Add("_speedMultiplier", _speedMultiplier);
}

} // namespace kestrune
