#pragma once

#include "engine/drawing/SizedSprite.h"

namespace kestrune {

// A panel of any size: the picture's corners stay as they are, its edges and its middle are stretched.
// Borders that do not fit shrink in proportion.
class SlicedSprite : public SizedSprite {
public:
    void Draw(Canvas& canvas) override;
};

} // namespace kestrune
