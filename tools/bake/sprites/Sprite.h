#pragma once

#include "bake/common/Image.h"

#include <array>
#include <optional>
#include <string>

namespace kestrune::bake {

// A finished picture, with what the atlas index tells about it.
struct Sprite {
    std::string name;
    std::string file;
    Image image;
    // False for a part, which only other pictures use.
    bool isExported = true;
    // From the bottom left; the centre if not given.
    std::optional<std::array<int, 2>> pivot;
    // Left, bottom, right and top of a sliced sprite.
    std::optional<std::array<int, 4>> border;
};

} // namespace kestrune::bake
