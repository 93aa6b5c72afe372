/*
 * Settles which folder holds the save file. GetSavePath picks from a list of candidates that
 * persistentDataPaths gathers from the application's data folder and the internal and external
 * storage. Both the list and the choice stay in static members, so a folder that appears or
 * becomes writable later in the run changes nothing. With RunsOnDevice false, the data folder is
 * the sole candidate.
 */
#include "core/profile/FileUtility.h"

#include "engine/system/Application.h"
#include "platform/files/Files.h"

#include <algorithm>

namespace kestrune {
namespace {

namespace Files = platform::Files;

// A desktop is not the device: looking for a phone's folders there would make them in the system's root.
constexpr bool RunsOnDevice = false;

} // namespace

bool FileUtility::IsDirectoryWritable(const std::string& path) {
    return Files::CanCreateFileIn(path);
}

bool FileUtility::FileExists(const std::string& path, std::string_view relativePath) {
    return Files::FileExists(path + "/" + std::string(relativePath));
}

FileUtility::Folder FileUtility::GetPersistentDataPath(std::initializer_list<std::string_view> components) {
    std::string parent;
    std::string path;
    // The loop leaves `parent` one level short: {"mnt", "sdcard"} ends with the path "/mnt/sdcard"
    // and the parent "/mnt/".
    for (const std::string_view component : components) {
        parent = path + "/";
        path = parent + std::string(component);
    }
    // The order matters: without an existing parent nothing is created, and the write test needs
    // the folder to be there.
    const bool isUsable =
        Files::DirectoryExists(parent) && Files::CreateDirectory(path) && IsDirectoryWritable(path);
    return isUsable ? Folder(path) : std::nullopt;
}

FileUtility::Folder FileUtility::persistentDataPathInternal() {
    // This answer skips the write test, so a desktop's data folder is a candidate even when that
    // test fails.
    if (!RunsOnDevice)
        return Application::DataFolder();
    const std::string_view id = Application::Identifier();
    const Folder shared = GetPersistentDataPath({"storage", "emulated", "0", "Android", "data", id, "files"});
    return shared ? shared : GetPersistentDataPath({"data", "data", id, "files"});
}

FileUtility::Folder FileUtility::persistentDataPathExternal() {
    if (!RunsOnDevice)
        return std::nullopt;
    Folder card = GetPersistentDataPath({"storage", "sdcard0"});
    if (!card)
        card = GetPersistentDataPath({"storage", "sdcard1"});
    return card ? card : GetPersistentDataPath({"mnt", "sdcard"});
}

const std::vector<std::string>& FileUtility::persistentDataPaths() {
    if (_persistentDataPaths)
        return *_persistentDataPaths;
    // The list is stored before it is filled, so even an empty result is remembered and not
    // searched for again.
    std::vector<std::string>& paths = _persistentDataPaths.emplace();
    const Folder own =
        IsDirectoryWritable(Application::DataFolder()) ? Folder(Application::DataFolder()) : std::nullopt;
    for (const Folder& folder : {own, persistentDataPathInternal(), persistentDataPathExternal()}) {
        // On a desktop the first two entries name the same folder, which is listed once. The order
        // of the list is the order of preference in GetSavePath.
        if (folder && !folder->empty() && std::ranges::find(paths, *folder) == paths.end())
            paths.push_back(*folder);
    }
    return paths;
}

FileUtility::Folder FileUtility::GetSavePath(std::string_view relativePath) {
    // Once a folder is chosen it is the answer for any path, even an empty one. An empty path
    // before that gives none and leaves the choice open.
    if (_bestSavePath || relativePath.empty() || persistentDataPaths().empty())
        return _bestSavePath;
    const std::vector<std::string>& paths = persistentDataPaths();
    auto best =
        std::ranges::find_if(paths, [&](const std::string& path) { return FileExists(path, relativePath); });
    if (best == paths.end())
        best = std::ranges::find(paths, Application::DataFolder());
    // If the file lies in the second candidate alone, that one wins over the data folder.
    return _bestSavePath = best == paths.end() ? paths.front() : *best;
}

} // namespace kestrune
