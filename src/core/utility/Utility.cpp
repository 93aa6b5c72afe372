#include "core/utility/Utility.h"

#include "core/text/TextManager.h"
#include "engine/text/Format.h"

namespace kestrune::Utility {
namespace {

// How the player's language groups thousands: a comma would read as a decimal mark in German and Russian,
// and French and Russian keep the groups apart by a narrow blank that no line break splits.
std::string_view ThousandsSeparator(LanguageType language) {
    switch (language) {
    case LanguageType::German:
        return ".";
    case LanguageType::French:
    case LanguageType::Russian:
        return "\u202F";
    default:
        return ",";
    }
}

} // namespace

std::string IntToFormattedString(int value) {
    // The pattern alone writes no digit for zero.
    if (value == 0)
        return "0";
    const std::string grouped = Format("{0:#,#}", value);
    const std::string_view separator = ThousandsSeparator(TextManager::LanguageType());
    std::string text;
    for (const char each : grouped) {
        if (each == ',')
            text += separator;
        else
            text += each;
    }
    return text;
}

} // namespace kestrune::Utility
