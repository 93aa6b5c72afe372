#include "core/utility/Utility.h"

namespace kestrune::Utility {

std::string IntToFormattedString(int value) {
    constexpr size_t GroupSize = 3;
    std::string text = std::to_string(value);
    const size_t firstDigit = value < 0 ? 1 : 0;
    for (size_t end = text.size(); end > firstDigit + GroupSize; end -= GroupSize)
        text.insert(end - GroupSize, 1, ',');
    return text;
}

} // namespace kestrune::Utility
