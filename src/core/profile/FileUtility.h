#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// Chooses the folder of the save file, once a run, among those where an earlier version may have put it.
class FileUtility {
public:
    FileUtility() = delete;

    using Folder = std::optional<std::string>;

    static bool IsDirectoryWritable(const std::string& path);
    static bool FileExists(const std::string& path, std::string_view relativePath);

    // The folder with that path from the root, made if only it is missing; none unless it can be written to.
    static Folder GetPersistentDataPath(std::initializer_list<std::string_view> components);
    static Folder persistentDataPathInternal();
    static Folder persistentDataPathExternal();
    static const std::vector<std::string>& persistentDataPaths();

    // The first candidate that holds the file, else the platform's own folder, else the first candidate.
    static Folder GetSavePath(std::string_view relativePath);

private:
    static inline std::optional<std::vector<std::string>> _persistentDataPaths;
    static inline Folder _bestSavePath;
};

} // namespace kestrune
