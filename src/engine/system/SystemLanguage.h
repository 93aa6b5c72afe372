#pragma once

#include <string_view>

namespace kestrune {

// The language of the player's desktop, as far as the game tells languages apart. `Chinese` names no script.
enum class SystemLanguage {
    English,
    French,
    German,
    Japanese,
    Korean,
    Russian,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Other,
};

// From a locale such as "fr_CA.UTF-8" or "zh-Hant".
SystemLanguage LanguageOfLocale(std::string_view locale);

} // namespace kestrune
