#pragma once

#include "platform/graphics/Image.h"

namespace kestrune::platform {

// Pixels that the GraphicsDevice can read or draw into. A surface never calls the device: the device shares
// ownership of those it has used and frees its copy once it is the last owner, so either may go first.
struct Surface {
    // A surface that is drawn into has a size but no pixels in memory.
    Image image;
    // The rows from the first up to but without the second have changed since the device last saw them.
    int staleBottom = 0;
    int staleTop = 0;

    // The device's own names; 0 while it has no copy.
    unsigned texture = 0;
    unsigned framebuffer = 0;

    bool IsTarget() const { return image.pixels.empty(); }
};

} // namespace kestrune::platform
