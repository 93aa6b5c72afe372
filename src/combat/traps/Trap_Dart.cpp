#include "combat/traps/Trap_Dart.h"

namespace kestrune {

void Trap_Dart::Describe(Fields& fields) {
    Trap::Describe(fields);
}

} // namespace kestrune
