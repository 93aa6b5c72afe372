/*
 * Reads the services configuration once, checks the cipher key and resolves the cloud folder for
 * the static getters to hand out. An empty path stands for "no folder" and stays empty through
 * every join.
 */
#include "engine/online/OnlineSettings.h"

#include "engine/data/Resources.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr std::string_view ConfigName = "Config/Services";
constexpr size_t CipherKeyLength = 6;

struct ServicesConfig {
    std::string cloudFolder;
    std::string cipherKey;

    void Describe(Fields& fields) {
        fields.Add("cloudFolder", cloudFolder);
        fields.Add("cipherKey", cipherKey);
    }
};

bool IsCipherKey(std::string_view key) {
    return key.size() == CipherKeyLength &&
           std::ranges::all_of(key, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

// Joining "/data" and "Cloud" gives "/data/Cloud". An empty part empties the result, since
// "/Cloud" would otherwise name a folder at the root.
std::string Below(const std::string& folder, std::string_view name) {
    return folder.empty() || name.empty() ? std::string() : (folder + "/").append(name);
}

} // namespace

OnlineSettings::OnlineSettings(const std::string& dataFolder) {
    const auto config = Resources::Read<ServicesConfig>(ConfigName);
    if (!IsCipherKey(config.cipherKey))
        JsonReader(Resources::FileOf(ConfigName)).Fail("cipherKey: expected six capital letters");
    _cipherKey = config.cipherKey;
    // A leading slash marks an absolute path, which is taken as it stands.
    _cloudFolder =
        config.cloudFolder.starts_with('/') ? config.cloudFolder : Below(dataFolder, config.cloudFolder);
}

std::string OnlineSettings::CloudSubfolder(std::string_view name) {
    return Below(CloudFolder(), name);
}

} // namespace kestrune
