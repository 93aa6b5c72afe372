#include "core/utility/Utility.h"

#include "engine/text/Format.h"

namespace kestrune::Utility {

std::string IntToFormattedString(int value) {
    // The pattern alone writes no digit for zero.
    return value == 0 ? std::string("0") : Format("{0:#,#}", value);
}

} // namespace kestrune::Utility
