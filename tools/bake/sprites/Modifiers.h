#pragma once

#include "bake/sprites/Arguments.h"

namespace kestrune::bake {

// A picture on its way into a sprite, with the place of its top left corner. A modifier that grows the
// picture moves the corner to match, so that what was there stays where it was.
struct Layer {
    Image image;
    int x = 0;
    int y = 0;
};

using Modifier = void (*)(Layer&, Arguments&);

// Null if there is none of that name.
Modifier FindModifier(std::string_view name);

} // namespace kestrune::bake
