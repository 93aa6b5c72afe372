#pragma once

#include "engine/drawing/Texture.h"
#include "engine/math/Rect.h"
#include "platform/fonts/Typeface.h"

namespace kestrune {

// A block of a texture and where it goes, in font pixels from the pen. Without a texture it shows nothing.
struct GlyphQuad {
    const Texture* texture = nullptr;
    Rect texels;
    Rect area;
};

// Packs shapes into textures row by row, as they are first needed.
class GlyphSheet {
public:
    // Each shape gets a clear margin, so that smoothing at an odd window size never reaches a neighbour.
    GlyphQuad Add(std::span<const platform::GlyphShape::Dot> dots, Pixel ink);

private:
    void MakeRoom(int width, int height);

    std::vector<std::unique_ptr<Texture>> _pages;
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

} // namespace kestrune
