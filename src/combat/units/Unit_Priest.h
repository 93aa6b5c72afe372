#pragma once

#include "combat/units/Unit.h"

namespace kestrune {

// Behaves as any unit; what sets it apart are the skills on its template.
class Unit_Priest : public Unit {};

} // namespace kestrune
