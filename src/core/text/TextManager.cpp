/*
 * Chooses the language of the texts and looks keys up in that language's table. The public
 * functions go through Init, which reads all tables once and then picks the language from the
 * preference, with the system's language as the default. SetLanguage is the one place that changes
 * the language, and it keeps preference, table pointer and number format in step with it. Look-ups
 * read just the current table and don't fall back to the English one.
 */
#include "core/text/TextManager.h"

#include "engine/data/Resources.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace kestrune {
namespace {

using enum LanguageType;

constexpr std::string_view TextResource = "Meta/TextData";
constexpr std::string_view LanguageKey = "Language";
// The order differs from the enum's values: French is at index 1 here but has the value 2, so an
// index into this list must never be stored as the language.
constexpr std::array AvailableLanguages{English, French, German, Chinese, Japanese, Russian, Korean};

LanguageType LanguageFor(SystemLanguage system) {
    switch (system) {
    case SystemLanguage::French:
        return French;
    case SystemLanguage::German:
        return German;
    case SystemLanguage::Japanese:
        return Japanese;
    case SystemLanguage::Korean:
        return Korean;
    case SystemLanguage::Russian:
        return Russian;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
        return Chinese;
    default:
        return English;
    }
}

// A comma would read as a decimal mark in German, French and Russian, which write their decimals after a
// comma; French and Russian keep the groups apart by a narrow blank that no line break splits.
NumberFormat NumberFormatOf(LanguageType language) {
    switch (language) {
    case German:
        return {.groupSeparator = ".", .decimalSeparator = ","};
    case French:
    case Russian:
        return {.groupSeparator = "\u202F", .decimalSeparator = ","};
    default:
        return {};
    }
}

// "@" is also the picture of experience, as in "@45".
bool LooksLikeKey(std::string_view text) {
    return text.size() > 1 && text[0] == '@' && text[1] >= 'A' && text[1] <= 'Z';
}

} // namespace

void TextManager::Init() {
    if (_isInitialized)
        return;
    _textDatas = Resources::Read<decltype(_textDatas)>(TextResource);
    if (!_textDatas.contains(English))
        JsonReader(Resources::FileOf(TextResource)).Fail("\"English\" is missing");
    // Set before SetLanguage, which calls Init itself; otherwise the two would call each other
    // without end.
    _isInitialized = true;
    const auto systemLanguage = static_cast<int>(LanguageFor(Application::Language()));
    SetLanguage(static_cast<kestrune::LanguageType>(Preferences::GetInt(LanguageKey, systemLanguage)));
}

LanguageType TextManager::LanguageType() {
    Init();
    return _languageType;
}

std::span<const LanguageType> TextManager::AvailableLanguageList() {
    Init();
    return AvailableLanguages;
}

void TextManager::SetLanguage(kestrune::LanguageType type) {
    Init();
    const bool isOffered = std::ranges::find(AvailableLanguages, type) != AvailableLanguages.end();
    // A stored number that is no language, such as 42, is not in the list and ends as English.
    // Init has checked that English exists, so `at` below finds its table.
    _languageType = isOffered && _textDatas.contains(type) ? type : English;
    // Stores the language really in use, so a fallback to English also replaces the preference.
    Preferences::SetInt(LanguageKey, static_cast<int>(_languageType));
    _currentTable = &_textDatas.at(_languageType);
    SetNumberFormat(NumberFormatOf(_languageType));
}

std::string TextManager::GetLocalizedText(std::string_view key) {
    Init();
    if (const auto found = _currentTable->find(key); found != _currentTable->end())
        return found->second;
    // "@45" has no capital after the "@", so it comes back unchanged without an error, while an
    // unknown "@Start" is logged.
    if (LooksLikeKey(key))
        Log::Error(kestrune::Format("there is no {0} text for {1}", EnumName(_languageType), key));
    return std::string(key);
}

std::string TextManager::GetText(std::string_view text) {
    Init();
    return text.starts_with('@') ? GetLocalizedText(text) : std::string(text);
}

} // namespace kestrune
