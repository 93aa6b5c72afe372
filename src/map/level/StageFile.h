#pragma once

#include "platform/base/Json.h"

#include <string>
#include <string_view>

namespace kestrune {

// A stage's level or wave file. Its name is a plain file name: one that would lead out of the folder is
// refused. Whatever is wrong throws a DataError that names the file.
struct StageFile {
    // From a folder of the assets, such as "Level/"; the name has no extension.
    static StageFile FromAssets(std::string_view folder, std::string_view name);
    // From a custom map's own folder.
    static StageFile FromFolder(const std::string& rootFolder, std::string_view name);

    std::string source;
    Json content;
};

} // namespace kestrune
