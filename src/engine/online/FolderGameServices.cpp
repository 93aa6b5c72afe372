/*
 * Keeps achievements and scores as one JSON text per id in two key folders, and treats the player
 * as signed in while the cloud folder can be reached. SignIn leads the status through posted steps
 * to its outcome, Update withdraws it when the folder is gone, and reports and loads depend on it.
 * Posted work holds a pointer to this object, which therefore has to outlive it.
 */
#include "engine/online/FolderGameServices.h"

#include "engine/data/Fields.h"
#include "engine/online/OnlineSettings.h"
#include "engine/system/Application.h"
#include "platform/base/Log.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <ctime>

namespace kestrune {
namespace {

// The last day of the year 9999, beyond which no date can be written.
constexpr int64_t LatestTime = 253'402'214'400;

// The value is optional so that a text without one can be told from a stored 0.
struct StoredEntry {
    std::optional<int> value;
    int64_t reportTime = 0;

    void Describe(Fields& fields) {
        fields.Add("value", value);
        fields.Add("reportTime", reportTime);
    }
};

// A damaged file counts as missing, so the next report mends it.
std::optional<GameServices::Entry> ReadEntry(const platform::KeyFolder& folder, std::string id) {
    const std::optional<std::string> text = folder.Read(id);
    if (!text)
        return std::nullopt;
    StoredEntry stored;
    try {
        FromJson(*text, stored, id, Strictness::Lenient);
    } catch (const DataError&) {
        return std::nullopt;
    }
    if (!stored.value)
        return std::nullopt;
    // The time comes from a shared file, so it is held to the range that can be written as a date:
    // -5 becomes 0.
    return GameServices::Entry{std::move(id), *stored.value,
                               std::clamp<int64_t>(stored.reportTime, 0, LatestTime)};
}

std::vector<GameServices::Entry> ReadEntries(const platform::KeyFolder& folder) {
    std::vector<GameServices::Entry> entries;
    // An entry that cannot be read is left out and does not cost the rest of the list.
    for (const std::string& id : folder.Keys()) {
        if (std::optional<GameServices::Entry> entry = ReadEntry(folder, id))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace

FolderGameServices::FolderGameServices()
    : _achievements(OnlineSettings::CloudSubfolder("Achievements")),
      _scores(OnlineSettings::CloudSubfolder("Scores")) {}

bool FolderGameServices::IsAvailable() const {
    return !OnlineSettings::CloudFolder().empty();
}

void FolderGameServices::SignIn() {
    if (_status != SignInStatus::NotAvailable)
        return;
    // Set at once, so that a second call before the posts have run does nothing.
    _status = SignInStatus::Authenticating;
    Application::Post([this] {
        // The outcome gets a post of its own, so that the handlers hear of Authenticating before
        // they hear how it ended.
        Application::Post([this] { FinishSignIn(); });
        ChangeStatus(SignInStatus::Authenticating);
    });
}

void FolderGameServices::FinishSignIn() {
    const bool isReached = IsAvailable() && platform::Files::CreateDirectory(OnlineSettings::CloudFolder());
    ChangeStatus(isReached ? SignInStatus::Authenticated : SignInStatus::NotAvailable);
}

void FolderGameServices::Update() {
    // The order matters: TakeTurn uses up the turn, so it is asked only while signed in, and the
    // disk is looked at only when a turn was taken.
    if (IsSignedIn() && _poll.TakeTurn() && !platform::Files::DirectoryExists(OnlineSettings::CloudFolder()))
        Application::Post([this] { ChangeStatus(SignInStatus::NotAvailable); });
}

// The handlers hear of it at once, so that no frame sees a signed-in player whom they have not prepared for.
void FolderGameServices::ChangeStatus(SignInStatus status) {
    // Set before the handlers run, so that one that asks IsSignedIn gets the new answer.
    _status = status;
    std::string error;
    if (status == SignInStatus::NotAvailable) {
        error = "the cloud folder \"" + OnlineSettings::CloudFolder() + "\" cannot be reached";
        Log::Debug(error);
    }
    // On a copy, since a handler may subscribe.
    for (const StatusHandler& handler : std::vector(_handlers))
        handler(status, error);
}

void FolderGameServices::ReportProgress(std::string_view achievement, int percent) {
    Report(_achievements, achievement, std::clamp(percent, 0, Complete));
}

void FolderGameServices::Report(platform::KeyFolder& folder, std::string_view id, int value) const {
    if (!IsSignedIn())
        return;
    // With 70 stored, reports of 50 and 70 are dropped and 80 replaces it. Without a readable
    // entry even a 0 is written.
    const std::optional<Entry> best = ReadEntry(folder, std::string(id));
    if (best && best->value >= value)
        return;
    if (!folder.Write(id, ToJson(StoredEntry{value, std::time(nullptr)})))
        Log::Debug("the report for " + std::string(id) + " could not be stored");
}

void FolderGameServices::Load(const platform::KeyFolder& folder, ListHandler handler) const {
    // The folder is held by reference, so it has to be one of this object's members. The sign-in
    // is checked when the post runs, not when the list is asked for.
    Application::Post([this, &folder, handler = std::move(handler)] {
        handler(IsSignedIn() ? std::optional(ReadEntries(folder)) : std::nullopt);
    });
}

void FolderGameServices::ShowLeaderboard(LeaderboardRequest request) {
    Application::Post([this, request = std::move(request)] {
        // Looked up when the post runs, so a view that is set in the meantime still gets the
        // request.
        if (_leaderboardView)
            _leaderboardView(request);
        else
            request.onClose();
    });
}

} // namespace kestrune
