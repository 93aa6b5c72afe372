/*
 * Opens a font from memory with FreeType and turns single characters into lists of lit pixels. The
 * constructor fixes the size once, and Rasterize then loads each glyph into the face's one slot
 * and copies its dots out, so a returned shape does not depend on later calls.
 */
#include "platform/fonts/Typeface.h"

#include "platform/base/DataError.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace kestrune::platform {

struct Typeface::State {
    // Closing the library closes its face.
    ~State() { FT_Done_FreeType(library); }

    // The face reads from these for as long as it is open.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Typeface::Typeface(std::string bytes, int pixelSize, const std::string& source)
    : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.bytes = std::move(bytes);
    // Taken after the move, because a short string's characters move to a new address with it.
    const auto* data = reinterpret_cast<const FT_Byte*>(state.bytes.data());
    if (FT_Init_FreeType(&state.library) ||
        FT_New_Memory_Face(state.library, data, std::ssize(state.bytes), 0, &state.face))
        throw DataError(source + ": not a font");
    // A font with bitmap sizes gets its first one, whatever pixelSize says; only a scalable font
    // uses the number.
    if (FT_HAS_FIXED_SIZES(state.face) ? FT_Select_Size(state.face, 0)
                                       : FT_Set_Pixel_Sizes(state.face, 0, static_cast<FT_UInt>(pixelSize)))
        throw DataError(source + ": has no size " + std::to_string(pixelSize));
}

Typeface::~Typeface() = default;

std::optional<GlyphShape> Typeface::Rasterize(char32_t character) {
    constexpr int StepsPerPixel = 64;
    FT_Face face = _state->face;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // Index 0 is FreeType's glyph for missing characters.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_HINTING))
        return std::nullopt;
    const FT_GlyphSlotRec& glyph = *face->glyph;
    const FT_Bitmap& bitmap = glyph.bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        return std::nullopt;

    // Advances come in 64ths of a pixel and are rounded to the nearest: 416 is 6.5 pixels and
    // gives (416 + 32) / 64 = 7.
    GlyphShape shape{.advance = static_cast<int>((glyph.advance.x + StepsPerPixel / 2) / StepsPerPixel)};
    for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
        for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
            // Eight pixels share a byte, the leftmost in the highest bit: column 10 is byte 1,
            // mask 0x20. Rows run downwards while y runs upwards, so with a bitmap_top of 7, row 0
            // lands on y = 6.
            if (bitmap.buffer[row * bitmap.pitch + column / 8] & (0x80 >> (column % 8)))
                shape.dots.push_back({glyph.bitmap_left + column, glyph.bitmap_top - 1 - row});
        }
    }
    return shape;
}

} // namespace kestrune::platform
