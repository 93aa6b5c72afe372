#pragma once

#include <compare>

namespace kestrune {

// A size of the screen in pixels.
struct Resolution {
    int width = 0;
    int height = 0;

    auto operator<=>(const Resolution&) const = default;
};

} // namespace kestrune
