#include "core/services/TextCipher.h"

#include "engine/text/Characters.h"

namespace kestrune {
namespace {

// From here on a character takes two code units, which carry ten bits each of its distance from here.
constexpr char32_t FirstPairedCharacter = 0x10000;
constexpr int BitsPerPairedUnit = 10;

} // namespace

// An ASCII letter changes only a unit's lowest seven bits, so a pair stays a pair and no other unit becomes
// half of one: the result is valid text, which JSON can hold.
std::string ApplyTextCipher(std::string_view text, std::string_view key) {
    size_t unit = 0;
    const auto nextLetter = [&] { return static_cast<char32_t>(key[unit++ % key.size()]); };

    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        char32_t mask = nextLetter();
        if (character < FirstPairedCharacter) {
            AppendCharacter(result, character ^ mask);
        } else {
            mask = mask << BitsPerPairedUnit | nextLetter();
            AppendCharacter(result, FirstPairedCharacter + ((character - FirstPairedCharacter) ^ mask));
        }
    }
    return result;
}

} // namespace kestrune
