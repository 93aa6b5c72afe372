#include "engine/text/Characters.h"

#include <array>
#include <bit>

namespace kestrune {
namespace {

constexpr std::u32string_view NeverFirst = U".,:;!?%)]}»…’”、。，．：；！？％）］｝」』】〉》〕・ー～々"
                                           U"ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view NeverLast = U"([{«‘“（［｛「『【〈《〔$";

// The least character that needs a sequence of each length.
constexpr std::array<char32_t, 5> Least{0, 0, 0x80, 0x800, 0x10000};

bool IsAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

bool IsBetween(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

} // namespace

char32_t TakeCharacter(std::string_view& text) {
    const std::string_view bytes = text;
    text.remove_prefix(1);
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    if (length == 1 || length >= Least.size() || length > bytes.size())
        return ReplacementCharacter;

    char32_t character = lead & (0x7FU >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return ReplacementCharacter;
        character = character << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    const bool isSurrogate = IsBetween(character, 0xD800, 0xDFFF);
    if (isSurrogate || !IsBetween(character, Least[length], U'\U0010FFFF'))
        return ReplacementCharacter;
    text.remove_prefix(length - 1);
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    size_t length = 1;
    while (length + 1 < Least.size() && character >= Least[length + 1])
        ++length;
    const char32_t leadMark = length == 1 ? 0 : 0xFF00U >> length;
    text += static_cast<char>(leadMark | character >> 6 * (length - 1));
    for (size_t rest = length - 1; rest-- > 0;)
        text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
}

bool IsIdeographic(char32_t character) {
    const bool isKanaOrPunctuation = IsBetween(character, 0x3000, 0x30FF);
    const bool isHan = IsBetween(character, 0x3400, 0x9FFF) || IsBetween(character, 0xF900, 0xFAFF);
    const bool isWideForm = IsBetween(character, 0xFF00, 0xFF9F);
    return isKanaOrPunctuation || isHan || isWideForm;
}

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

bool IsFixedBlank(char32_t character) {
    return character == U'\u00A0' || character == U'\u202F';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after) || IsAmong(after, NeverFirst) || IsAmong(before, NeverLast))
        return false;
    return IsBlank(before) || IsIdeographic(before) || IsIdeographic(after);
}

} // namespace kestrune
