#pragma once

#include "bake/common/Source.h"

namespace kestrune::bake {

// Unrolls "macro", "for" and "if" into plain lines, and makes one word of what stands in double quotes.
// A macro can be called from any line, before or after its definition.
std::vector<Line> ExpandMacros(std::vector<Line> lines);

} // namespace kestrune::bake
