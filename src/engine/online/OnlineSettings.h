#pragma once

#include "engine/Service.h"

#include <string>
#include <string_view>

namespace kestrune {

// What "Config/Services" says about the game services and the cloud store.
class OnlineSettings : public Service<OnlineSettings> {
public:
    explicit OnlineSettings(const std::string& dataFolder);

    // A relative setting is taken from the data folder. Empty when the setting is, or when there is no data
    // folder to take it from.
    static const std::string& CloudFolder() { return Get()._cloudFolder; }
    // A folder within it; empty when the cloud folder is.
    static std::string CloudSubfolder(std::string_view name);

    // Six capital letters, with which the game scrambles what it puts in the cloud.
    static const std::string& CipherKey() { return Get()._cipherKey; }

private:
    std::string _cloudFolder;
    std::string _cipherKey;
};

} // namespace kestrune
