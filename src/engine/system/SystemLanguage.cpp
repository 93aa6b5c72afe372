#include "engine/system/SystemLanguage.h"

#include <utility>

namespace kestrune {
namespace {

using enum SystemLanguage;

constexpr std::pair<std::string_view, SystemLanguage> Languages[] = {
    {"", English},  {"C", English},   {"POSIX", English}, {"en", English}, {"fr", French},
    {"de", German}, {"ja", Japanese}, {"ko", Korean},     {"ru", Russian}, {"zh", Chinese},
};

// A script that is named outright counts before the region's usual one.
constexpr std::pair<std::string_view, SystemLanguage> ChineseVariants[] = {
    {"Hans", ChineseSimplified}, {"Hant", ChineseTraditional}, {"CN", ChineseSimplified},
    {"SG", ChineseSimplified},   {"TW", ChineseTraditional},   {"HK", ChineseTraditional},
    {"MO", ChineseTraditional},
};

SystemLanguage ChineseOf(std::string_view locale) {
    for (const auto& [mark, variant] : ChineseVariants) {
        if (locale.find(mark) != std::string_view::npos)
            return variant;
    }
    return Chinese;
}

} // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    const std::string_view wanted = locale.substr(0, locale.find_first_of("_-.@"));
    for (const auto& [code, language] : Languages) {
        if (code == wanted)
            return language == Chinese ? ChineseOf(locale) : language;
    }
    return Other;
}

} // namespace kestrune
