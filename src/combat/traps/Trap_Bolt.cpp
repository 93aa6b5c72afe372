#include "combat/traps/Trap_Bolt.h"

namespace kestrune {

void Trap_Bolt::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_instantRechargeChance", _instantRechargeChance);
}

} // namespace kestrune
