/*
 * Turns a folder and a plain name into the path of a stage file, then reads and parses it. Both
 * factories pass through Join first, so a bad name throws before anything is read.
 */
#include "map/level/StageFile.h"

#include "engine/data/Resources.h"
#include "platform/files/Files.h"

namespace kestrune {
namespace {

// Adds no separator: the folder brings its own, so "Level/" and "a" give "Level/a".
std::string Join(std::string_view folder, std::string_view name) {
    const std::string path = std::string(folder) + std::string(name);
    // The explicit length 3 keeps the NUL in the set; without it the view would end before that
    // character.
    if (name.empty() || name == ".." ||
        name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        throw DataError(path + ": the name must be a plain file name");
    return path;
}

} // namespace

StageFile StageFile::FromAssets(std::string_view folder, std::string_view name) {
    const std::string resource = Join(folder, name);
    return {Resources::FileOf(resource), Resources::ReadJson(resource)};
}

StageFile StageFile::FromFolder(const std::string& rootFolder, std::string_view name) {
    const std::string path = Join(rootFolder + "/", name);
    // No value stands for both a missing file and a failed read; an empty file still goes on to
    // the parser.
    const auto text = platform::Files::FileExists(path) ? platform::Files::Read(path) : std::nullopt;
    if (!text)
        throw DataError(path + ": the file is missing or cannot be read");
    return {path, Json::Parse(*text, path)};
}

} // namespace kestrune
