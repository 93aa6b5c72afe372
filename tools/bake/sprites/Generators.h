#pragma once

#include "bake/sprites/Arguments.h"

namespace kestrune::bake {

// A generator makes a picture out of its arguments alone: shapes, soft things and surfaces that tile.
using Generator = Image (*)(Arguments&);

// Null if there is none of that name.
Generator FindGenerator(std::string_view name);

} // namespace kestrune::bake
