/*
 * Loads and saves the tagged texts through the cipher and a JSON object of strings. Load tries the
 * main file and then the backup; the first that decrypts, parses and pleases the caller supplies
 * both the entries and the bytes that later become the backup. Commit writes those bytes to the
 * backup before it replaces the main file.
 */
#include "platform/save/SaveStore.h"

#include "platform/base/DataError.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/files/Files.h"

namespace kestrune::platform {

SaveStore::SaveStore(std::string path, std::string_view password)
    : _path(std::move(path)), _cipher(password) {}

SaveStore::Outcome SaveStore::Load(const std::function<bool(const Entries&)>& accept) {
    const Finding file = LoadFile(_path, accept);
    if (file == Finding::Good)
        return Outcome::Loaded;
    // Also when the file is only missing: the game may have been stopped just after setting it aside.
    const Finding backup = LoadFile(BackupPath(), accept);
    if (backup == Finding::Good)
        return Outcome::Restored;
    // Fresh needs both files to be missing. A damaged file without a backup is Lost, and the
    // entries stay as they were.
    return file == Finding::Missing && backup == Finding::Missing ? Outcome::Fresh : Outcome::Lost;
}

SaveStore::Finding SaveStore::LoadFile(const std::string& path,
                                       const std::function<bool(const Entries&)>& accept) {
    // This tests _path, since the backup's path is never empty: without a path it would be
    // ".backup".
    if (_path.empty() || !Files::FileExists(path))
        return Finding::Missing;
    std::string sealed = Files::Read(path).value_or("");
    if (std::optional<Entries> entries = Open(sealed); entries && accept(*entries)) {
        _entries = std::move(*entries);
        _lastGood = std::move(sealed);
        return Finding::Good;
    }
    const std::optional<std::string> newName = Files::SetAside(path);
    // Once set this stays set, so a later success with the backup cannot lift the ban on saving.
    _isReadOnly |= !newName;
    Log::Debug(path + " is damaged; " +
               (newName ? "it is kept as " + *newName : "nothing will be saved over it"));
    return Finding::Damaged;
}

std::optional<SaveStore::Entries> SaveStore::Open(std::string_view sealed) const try {
    const Json content = Json::Parse(_cipher.Open(sealed).value_or(""), _path);
    if (!content.AsMembers())
        return std::nullopt;
    Entries entries;
    for (const auto& [tag, text] : *content.AsMembers()) {
        // One value that is not a string refuses the whole file, so entries are never loaded in
        // part.
        if (!text.AsString())
            return std::nullopt;
        entries[tag] = *text.AsString();
    }
    return entries;
} catch (const DataError&) {
    return std::nullopt;
}

bool SaveStore::Commit() {
    if (_isReadOnly || _path.empty())
        return false;
    Json::Members members;
    for (const auto& [tag, text] : _entries)
        members.push_back({tag, Json(text)});
    std::string sealed = _cipher.Seal(Json(std::move(members)).Dump());

    // A backup that cannot be written is no reason to lose the new progress too.
    if (!_lastGood.empty())
        Files::Write(BackupPath(), _lastGood);
    if (!Files::Write(_path, sealed))
        return false;
    // Only a file that was really written becomes the next backup. After commits A and B, the main
    // file holds B and the backup A.
    _lastGood = std::move(sealed);
    return true;
}

} // namespace kestrune::platform
