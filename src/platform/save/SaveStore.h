#pragma once

#include "platform/save/SaveCipher.h"

#include <functional>
#include <map>
#include <string>

namespace kestrune::platform {

// Tagged texts in one encrypted file, with the previous good file beside it as "<path>.backup". A commit
// replaces the whole file at once, and a file that cannot be read is set aside, never overwritten.
class SaveStore {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    enum class Outcome {
        // There was nothing to load.
        Fresh,
        Loaded,
        // The file was damaged or gone, and the backup stands in for it.
        Restored,
        // Neither could be read.
        Lost,
    };

    // With an empty path there is nothing to load and every commit fails.
    SaveStore(std::string path, std::string_view password);

    // `accept` says whether the entries of an undamaged file make sense to the game.
    Outcome Load(const std::function<bool(const Entries&)>& accept);

    const Entries& GetEntries() const { return _entries; }
    void Set(std::string_view tag, std::string text) { _entries[std::string(tag)] = std::move(text); }

    // After a failure the file is as it was.
    bool Commit();

private:
    enum class Finding { Missing, Good, Damaged };

    Finding LoadFile(const std::string& path, const std::function<bool(const Entries&)>& accept);
    std::optional<Entries> Open(std::string_view sealed) const;
    std::string BackupPath() const { return _path + ".backup"; }

    std::string _path;
    SaveCipher _cipher;
    Entries _entries;
    // The file as it was last read or written. The backup is made from this rather than from the disk, where
    // something may have damaged it since.
    std::string _lastGood;
    // A damaged file could not be moved out of the way.
    bool _isReadOnly = false;
};

} // namespace kestrune::platform
