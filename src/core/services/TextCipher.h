#pragma once

#include <string>
#include <string_view>

namespace kestrune {

// Combines each UTF-16 code unit of a text with the next letter of an ASCII key by exclusive or; a second
// pass gives the text back. It keeps the curious out of a cloud slot, no more. Both texts are UTF-8, and the
// result holds a NUL wherever text and key agree. Bytes that are no character count as U+FFFD.
std::string ApplyTextCipher(std::string_view text, std::string_view key);

} // namespace kestrune
