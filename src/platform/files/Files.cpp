/*
 * Wraps the file system so that its failures come back as false, none or a fallback path. Write
 * replaces a file as a whole: the content goes into a temporary file beside it, is synced and then
 * renamed over the old one, so that a reader finds either the old content or the new. The
 * remaining functions test, move and delete paths or work out the folders of the program and of
 * the player's data.
 */
#include "platform/files/Files.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace kestrune::platform::Files {
namespace {

namespace fs = std::filesystem;

// Owns one file descriptor and closes it at the end of the scope. If opening fails the number is
// -1, and Sync then just answers false.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    bool Sync() const { return fsync(_number) == 0; }

    bool WriteAll(std::string_view content) const {
        while (!content.empty()) {
            // write may take only a part, so the loop goes on with the rest. EINTR means that a
            // signal came before anything was written.
            const ssize_t count = write(_number, content.data(), content.size());
            if (count > 0)
                content.remove_prefix(static_cast<size_t>(count));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    std::optional<std::string> ReadAll() const {
        std::string content;
        std::array<char, 1 << 16> block{};
        // Only 0, the end of the file, ends the loop; a negative count enters it and is sorted out
        // there.
        while (const ssize_t count = read(_number, block.data(), block.size())) {
            if (count > 0)
                content.append(block.data(), static_cast<size_t>(count));
            else if (errno != EINTR)
                return std::nullopt;
        }
        return content;
    }

private:
    int _number;
};

bool WriteSynced(const std::string& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // Without the sync a power cut after the rename could leave the new name on content that never
    // reached the disk.
    return file.IsOpen() && file.WriteAll(content) && file.Sync();
}

std::string DirectoryOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name has an empty parent and lies in the working folder.
    return parent.empty() ? "." : parent.string();
}

} // namespace

bool FileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool DirectoryExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool CreateDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Asks for the folder itself, since create_directories also answers false when it was there
    // before.
    return DirectoryExists(path);
}

bool CanCreateFileIn(const std::string& directory) {
    std::string probe = directory + "/probe-XXXXXX";
    // An empty name is refused because the probe would land in the root folder. mkstemp writes the
    // name it chose into the string, which Delete then uses.
    const int file = directory.empty() ? -1 : mkstemp(probe.data());
    return file >= 0 && close(file) == 0 && Delete(probe);
}

bool Delete(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

bool Write(const std::string& path, std::string_view content) {
    const std::string directory = DirectoryOf(path);
    // The process id keeps two running games out of each other's temporary file.
    const std::string temporary = fmt::format("{}.{}.tmp", path, getpid());
    // Each step runs only if the one before it worked, so the old file stays untouched up to the
    // rename. The temporary file shares its folder because a rename cannot cross file systems.
    if (!CreateDirectory(directory) || !WriteSynced(temporary, content) || !Rename(temporary, path)) {
        Delete(temporary);
        return false;
    }
    // Makes the rename last; some file systems refuse, and the content is in place all the same.
    Descriptor(directory, O_RDONLY | O_DIRECTORY).Sync();
    return true;
}

std::optional<std::string> SetAside(const std::string& path) {
    std::string name = path + ".damaged";
    // Tries .damaged, then .damaged-2, .damaged-3 and so on, since a rename would overwrite a file
    // that was set aside earlier.
    for (int number = 2; FileExists(name) || DirectoryExists(name); ++number)
        name = fmt::format("{}.damaged-{}", path, number);
    return Rename(path, name) ? std::optional(name) : std::nullopt;
}

std::string ExecutableDirectory() {
    std::error_code error;
    // If the link cannot be read the path is empty, and the answer is the working folder.
    return DirectoryOf(fs::read_symlink("/proc/self/exe", error).string());
}

namespace {

// $HOME, or else the user's home from the password database, so that a game started without it still keeps
// its saves in one place rather than in whatever folder it was started from; the working folder only when
// neither says.
std::string HomeDirectory() {
    // An empty $HOME counts as unset; used as it is, it would put the saves under the root folder.
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && user->pw_dir[0] == '/')
        return user->pw_dir;
    return ".";
}

} // namespace

std::string PlayerDataDirectory() {
    // A relative $XDG_DATA_HOME is invalid by that convention and is ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fmt::format("{}/kestrune", data);
    return fmt::format("{}/.local/share/kestrune", HomeDirectory());
}

} // namespace kestrune::platform::Files
