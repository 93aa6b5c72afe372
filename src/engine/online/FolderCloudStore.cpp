/*
 * Keeps texts in a key folder below the cloud folder and tells the subscribers what has changed
 * there. Update looks at the pace of the timer, and each look compares the folder's identity with
 * the last one seen to choose the reason. Notices are posted to the application, not called on the
 * spot.
 */
#include "engine/online/FolderCloudStore.h"

#include "engine/online/OnlineSettings.h"
#include "engine/system/Application.h"

#include <utility>

namespace kestrune {

using platform::KeyFolder;

FolderCloudStore::FolderCloudStore() : _texts(OnlineSettings::CloudSubfolder("Store")) {}

bool FolderCloudStore::Write(std::string_view key, std::string_view text) {
    if (text.size() > KeyFolder::MaxTextSize)
        Raise(CloudChangeReason::QuotaViolation, {std::string(key)});
    return _texts.Write(key, text);
}

void FolderCloudStore::Subscribe(ChangeHandler handler) {
    _handlers.push_back(std::move(handler));
    // The first handler's look can report the initial synchronisation, so Update does not look
    // before somebody has subscribed.
    RaiseChanges();
}

void FolderCloudStore::Update() {
    if (!_handlers.empty() && _poll.TakeTurn())
        RaiseChanges();
}

void FolderCloudStore::RaiseChanges() {
    const std::optional<uint64_t> identity = KeyFolder::IdentityOf(OnlineSettings::CloudFolder());
    // A folder that is out of reach has not been emptied.
    if (!identity)
        return;
    // Replaced only when the folder was reached, so one that vanishes and returns unchanged is no
    // other account.
    const std::optional<uint64_t> before = std::exchange(_folderIdentity, identity);
    const std::vector<std::string> keys = _texts.TakeChangedKeys();
    if (!before)
        Raise(CloudChangeReason::InitialSync, keys);
    else if (before != identity)
        Raise(CloudChangeReason::AccountChange, keys);
    else if (!keys.empty())
        Raise(CloudChangeReason::ServerChange, keys);
}

void FolderCloudStore::Raise(CloudChangeReason reason, const std::vector<std::string>& keys) const {
    for (const ChangeHandler& handler : _handlers)
        Application::Post([handler, reason, keys] { handler(reason, keys); });
}

} // namespace kestrune
