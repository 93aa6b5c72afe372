/*
 * Keeps one text file per key in a shared folder and works out which keys others have changed.
 * Every access by key goes through PathOf, which turns a valid key into a file name, and reading
 * goes through StampOf as well, which looks at the file before it is opened. TakeChangedKeys
 * compares the folder with _seen, the record of the previous call, and then replaces that record.
 * Write enters its own text there, so that the next call does not report it.
 */
#include "platform/files/KeyFolder.h"

#include "platform/files/Files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace kestrune::platform {
namespace {

constexpr std::string_view Extension = ".txt";

bool IsKey(std::string_view key) {
    // The letter is taken as unsigned because isalnum is undefined for negative values, which a
    // plain char can hold.
    return !key.empty() && std::ranges::all_of(key, [](unsigned char letter) {
        return std::isalnum(letter) || letter == '_' || letter == '-' || letter == '.';
    });
}

size_t HashOf(std::string_view text) {
    return std::hash<std::string_view>()(text);
}

} // namespace

std::optional<std::string> KeyFolder::Read(std::string_view key) const {
    return StampOf(key) ? Files::Read(*PathOf(key)) : std::nullopt;
}

bool KeyFolder::Write(std::string_view key, std::string_view text) {
    const std::optional<std::string> path = PathOf(key);
    if (!path || text.size() > MaxTextSize || !Files::Write(*path, text))
        return false;
    // No stamp is taken, since the file may be another writer's already.
    _seen[std::string(key)] = {std::nullopt, HashOf(text)};
    return true;
}

std::vector<std::string> KeyFolder::Keys() const {
    namespace fs = std::filesystem;
    std::vector<std::string> keys;
    std::error_code error;
    for (fs::directory_iterator file(_path, error); !error && file != fs::end(file); file.increment(error)) {
        // Only the last extension is cut off, so "a.b.txt" gives the key "a.b", which PathOf turns
        // back into the same name.
        std::string key = file->path().stem();
        if (file->path().extension() == Extension && IsKey(key))
            keys.push_back(std::move(key));
    }
    std::ranges::sort(keys);
    return keys;
}

// The first call reports every readable key, except those whose text this object wrote itself. A
// file that was touched but holds the same text is not reported, since hashes are compared and not
// stamps.
std::vector<std::string> KeyFolder::TakeChangedKeys() {
    std::map<std::string, Seen> present;
    for (const std::string& key : Keys()) {
        if (const std::optional<Seen> seen = Look(key))
            present.emplace(key, *seen);
    }

    std::vector<std::string> changed;
    for (const auto& [key, seen] : present) {
        const auto before = _seen.find(key);
        if (before == _seen.end() || before->second.textHash != seen.textHash)
            changed.push_back(key);
    }
    // Keys that were known but can no longer be read count as changed too. They cannot repeat
    // those of the loop above, which are all in `present`.
    for (const auto& [key, seen] : _seen) {
        if (!present.contains(key))
            changed.push_back(key);
    }
    std::ranges::sort(changed);
    _seen = std::move(present);
    return changed;
}

std::optional<uint64_t> KeyFolder::IdentityOf(const std::string& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return status.st_ino;
}

std::optional<std::string> KeyFolder::PathOf(std::string_view key) const {
    if (_path.empty() || !IsKey(key))
        return std::nullopt;
    // A valid key holds no slash, so the file lies directly in the folder; even ".." merely
    // becomes "...txt".
    return (_path + "/").append(key).append(Extension);
}

// None for anything but a plain file of a sane size: reading a pipe or a device would never end.
std::optional<KeyFolder::Stamp> KeyFolder::StampOf(std::string_view key) const {
    const std::optional<std::string> path = PathOf(key);
    struct stat status {};
    if (!path || stat(path->c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const auto size = static_cast<size_t>(status.st_size);
    if (size > MaxTextSize)
        return std::nullopt;
    return Stamp{status.st_ino, size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

std::optional<KeyFolder::Seen> KeyFolder::Look(const std::string& key) const {
    // The stamp is taken before the text is read. If the file changes in between, the older stamp
    // is kept, and the next call sees a difference and reads again.
    const std::optional<Stamp> stamp = StampOf(key);
    if (const auto before = _seen.find(key); stamp && before != _seen.end() && before->second.stamp == stamp)
        return before->second;
    const std::optional<std::string> text = Read(key);
    return text ? std::optional(Seen{stamp, HashOf(*text)}) : std::nullopt;
}

} // namespace kestrune::platform
