#include "combat/traps/Trap_Tar.h"

namespace kestrune {

void Trap_Tar::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_duration", _duration);
    fields.Add("_speedMultiplier", _speedMultiplier);
}

} // namespace kestrune
