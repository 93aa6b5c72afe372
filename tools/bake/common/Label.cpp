/*
 * Draws text as small filled squares, looking up each character's bit pattern by its position in a
 * list of known signs.
 */
#include "bake/common/Label.h"

#include <array>
#include <cctype>

namespace kestrune::bake {
namespace {

constexpr int GlyphWidth = 3;
constexpr int Advance = GlyphWidth + 1;
// The position of a sign here is the index of its pattern in the table below, so both must be
// extended together and in the same order.
constexpr std::string_view Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.:/+%()=";

// One octal digit per row, from the top.
constexpr std::array<int, Characters.size()> Glyphs{
    025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152, 055655, 044447,
    057755, 065555, 025552, 065644, 025563, 065655, 034216, 072222, 055557, 055552, 055775, 055255,
    055222, 071247, 075557, 026227, 061247, 061216, 055711, 074616, 034757, 071222, 075757, 075716,
    000007, 000700, 000002, 002020, 011244, 002720, 051245, 012221, 042224, 007070};

} // namespace

int LabelWidth(std::string_view text, int scale) {
    // Counts the blank column after the last character too, so a label can be placed right behind
    // another.
    return static_cast<int>(text.size()) * Advance * scale;
}

void DrawLabel(Image& image, int left, int top, std::string_view text, Rgba colour, int scale) {
    constexpr int Bits = GlyphWidth * LabelHeight;
    for (const unsigned char character : text) {
        // Lower-case letters share the capitals' patterns. The character is unsigned because
        // toupper must not be given a negative value.
        const size_t index = Characters.find(static_cast<char>(std::toupper(character)));
        // An unknown character, such as a blank, draws nothing but still takes up its width.
        const int glyph = index == std::string_view::npos ? 0 : Glyphs[index];
        for (int bit = 0; bit < Bits; ++bit) {
            // The highest bit is the top left dot. Bit 4, for example, falls in column 4 % 3 = 1
            // and row 4 / 3 = 1.
            if ((glyph >> (Bits - 1 - bit)) & 1)
                image.Fill(left + bit % GlyphWidth * scale, top + bit / GlyphWidth * scale, scale, scale,
                           colour);
        }
        left += Advance * scale;
    }
}

} // namespace kestrune::bake
