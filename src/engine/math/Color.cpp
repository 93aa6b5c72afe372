/*
 * Turns six or eight hexadecimal digits into four float channels, and answers none for another
 * length or a character that is no such digit.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <cstdint>

namespace kestrune {

std::optional<Color> Color::FromHex(std::string_view digits) {
    uint32_t bits = 0;
    const char* const end = digits.data() + digits.size();
    if ((digits.size() != 6 && digits.size() != 8) ||
        std::from_chars(digits.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha: FF8000 is read as FF8000FF.
    if (digits.size() == 6)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace kestrune
