#pragma once

#include "engine/math/Vector2.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::playtest {

// A line of the script is wrong or did not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One line of a script, read word by word. Double quotes keep blanks in a word; "#" starts a comment.
class Command {
public:
    explicit Command(std::string_view line);

    bool IsAtEnd() const { return _next == _words.size(); }

    std::string Word();
    float Number();
    Vector2 Point();

private:
    std::vector<std::string> _words;
    size_t _next = 0;
};

// Throws a Failure when the text is no finite number.
double ToNumber(std::string_view text);

struct Size {
    int width = 1280;
    int height = 720;
};

// From "WIDTHxHEIGHT".
Size ToSize(std::string_view text);

} // namespace kestrune::playtest
