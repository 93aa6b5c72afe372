#pragma once

#include "engine/drawing/SizedSprite.h"

namespace kestrune {

// Repeats its picture over its size from the bottom left; the Liquid material scrolls the pattern.
class TiledSprite : public SizedSprite {
public:
    void Draw(Canvas& canvas) override;
};

} // namespace kestrune
