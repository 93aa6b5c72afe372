#pragma once

#include <stdexcept>

namespace kestrune {

// A file is missing or does not hold what it should; the message names the file and the place. Whoever can
// do without the file catches this. One that reaches the frame loop ends the program.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace kestrune
