#pragma once

#include <optional>
#include <string>
#include <string_view>

// The plain file system. Nothing here throws: each operation answers whether it worked.
namespace kestrune::platform::Files {

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Makes the missing parents too; true when the directory exists afterwards.
bool CreateDirectory(const std::string& path);
// Finds out by making a file of a random name there and deleting it again.
bool CanCreateFileIn(const std::string& directory);
bool Delete(const std::string& path);
bool Rename(const std::string& from, const std::string& to);

std::optional<std::string> Read(const std::string& path);

// Writes a temporary file beside `path`, syncs it and renames it, so that a crash leaves the old content or
// the new, never a mixture. Makes the directory when it is missing.
bool Write(const std::string& path, std::string_view content);

// Renames a damaged file to a free name that starts with its own, and answers that name.
std::optional<std::string> SetAside(const std::string& path);

std::string ExecutableDirectory();

// $XDG_DATA_HOME/kestrune, or the same below ~/.local/share.
std::string PlayerDataDirectory();

} // namespace kestrune::platform::Files
