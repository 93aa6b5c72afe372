/*
 * Reads the player's locale from the environment and opens addresses through SDL.
 */
#include "platform/system/Desktop.h"

#include <SDL.h>

namespace kestrune::platform::Desktop {

std::string Locale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = SDL_getenv(variable);
        if (value && *value) {
            // LANGUAGE is a list, the favourite first.
            const std::string locales = value;
            // "de:en" gives "de"; without a colon, find answers npos and substr keeps the whole
            // text.
            return locales.substr(0, locales.find(':'));
        }
    }
    return {};
}

bool Open(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

} // namespace kestrune::platform::Desktop
