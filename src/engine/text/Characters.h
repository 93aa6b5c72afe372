#pragma once

#include <string>
#include <string_view>

// What the text layout needs to know about Unicode.
namespace kestrune {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Takes the first character off a UTF-8 text that is not empty. A byte that starts no valid sequence is
// taken alone, as the ReplacementCharacter.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

// Chinese or Japanese, with their punctuation. Korean is not: it has blanks between its words.
bool IsIdeographic(char32_t character);
// A blank at which a line may break.
bool IsBlank(char32_t character);
// A blank that holds its neighbours together.
bool IsFixedBlank(char32_t character);
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace kestrune
