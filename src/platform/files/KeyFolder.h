#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::platform {

// Texts by key in a folder that other processes use too. Each key has a file of its own, so that writers of
// different keys never undo each other's work. Whatever else lies in the folder is ignored.
class KeyFolder {
public:
    static constexpr size_t MaxTextSize = 1 << 20;

    // With an empty path nothing is found and nothing can be written.
    explicit KeyFolder(std::string path) : _path(std::move(path)) {}

    // A key is made of letters, digits, '_', '-' and '.'; any other is missing and cannot be written.
    std::optional<std::string> Read(std::string_view key) const;
    bool Write(std::string_view key, std::string_view text);
    // Sorted.
    std::vector<std::string> Keys() const;

    // The sorted keys that others have added, changed or removed since the previous call. It reads only the
    // files that have been touched.
    std::vector<std::string> TakeChangedKeys();

    // Tells one folder from another that takes its place; none while it is missing.
    static std::optional<uint64_t> IdentityOf(const std::string& folder);

private:
    struct Stamp {
        uint64_t inode = 0;
        size_t size = 0;
        int64_t seconds = 0;
        int64_t nanoseconds = 0;

        bool operator==(const Stamp&) const = default;
    };

    struct Seen {
        std::optional<Stamp> stamp;
        size_t textHash = 0;
    };

    std::optional<std::string> PathOf(std::string_view key) const;
    std::optional<Stamp> StampOf(std::string_view key) const;
    std::optional<Seen> Look(const std::string& key) const;

    std::string _path;
    std::map<std::string, Seen> _seen;
};

} // namespace kestrune::platform
