#pragma once

#include "engine/data/NameMap.h"
#include "engine/text/Format.h"

#include <map>
#include <span>

namespace kestrune {

// The preference "Language" holds these values.
enum class LanguageType { English, Korean, French, Chinese, Japanese, German, Russian };

// Turns text keys, which begin with "@", into the texts of the current language. It reads "Meta/TextData"
// when it is first asked for anything.
class TextManager {
public:
    TextManager() = delete;

    static void Init();

    static kestrune::LanguageType LanguageType();
    // In the order the options window lists them.
    static std::span<const kestrune::LanguageType> AvailableLanguageList();
    // English in place of a language that has no texts. Texts on screen stay as they are.
    static void SetLanguage(kestrune::LanguageType type);

    // A missing key answers itself, and is logged as an error.
    static std::string GetLocalizedText(std::string_view key);
    // The same for a key; any other text is answered unchanged.
    static std::string GetText(std::string_view text);

    template <class... Arguments>
    static std::string Format(std::string_view key, const Arguments&... arguments) {
        return kestrune::Format(GetLocalizedText(key), arguments...);
    }
    static std::string FormatList(std::string_view key, std::span<const FormatArgument> arguments) {
        return kestrune::FormatList(GetLocalizedText(key), arguments);
    }

private:
    using Table = NameMap<std::string>;

    static inline std::map<kestrune::LanguageType, Table> _textDatas;
    static inline const Table* _currentTable = nullptr;
    static inline kestrune::LanguageType _languageType = kestrune::LanguageType::English;
    static inline bool _isInitialized = false;
};

} // namespace kestrune
