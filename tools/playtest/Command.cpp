/*
 * Splits a script line into words when the Command is built, then hands them out in order, as text
 * or converted to numbers. Asking past the end or for a malformed value throws a Failure.
 */
#include "playtest/Command.h"

#include <fmt/core.h>

#include <charconv>
#include <iomanip>
#include <sstream>

namespace kestrune::playtest {

Command::Command(std::string_view line) {
    std::istringstream input{std::string(line)};
    // The '#' counts only where a word would begin: `a#b` stays one word, and so does a quoted
    // "#1".
    for (std::string word; (input >> std::ws).peek() != '#' && input >> std::quoted(word);)
        _words.push_back(word);
}

std::string Command::Word() {
    if (IsAtEnd())
        throw Failure("the command needs more arguments");
    return _words[_next++];
}

float Command::Number() {
    return static_cast<float>(ToNumber(Word()));
}

Vector2 Command::Point() {
    const float x = Number();
    return {x, Number()};
}

double ToNumber(std::string_view text) {
    double number = 0.0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // "12px" fails because the parse stops early, and "inf" because it is not finite.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        throw Failure(fmt::format("\"{}\" is not a number", text));
    return number;
}

Size ToSize(std::string_view text) {
    constexpr int Largest = 8192;
    std::istringstream input{std::string(text)};
    Size size;
    char cross = 0;
    input >> size.width >> cross >> size.height;
    // Both sides must lie between 1 and 8192.
    if (!input || cross != 'x' || std::min(size.width, size.height) < 1 ||
        std::max(size.width, size.height) > Largest)
        throw Failure(fmt::format("\"{}\" is not a size such as 1280x720", text));
    return size;
}

} // namespace kestrune::playtest
