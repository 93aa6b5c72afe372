#pragma once

#include "engine/online/CloudStore.h"
#include "engine/online/PollTimer.h"
#include "platform/files/KeyFolder.h"

namespace kestrune {

// The cloud store kept in the cloud folder, which is a real cloud where something synchronises it. What the
// first look finds is the initial synchronisation, and another folder in its place is another account.
class FolderCloudStore final : public CloudStore {
public:
    FolderCloudStore();

    std::optional<std::string> Read(std::string_view key) const override { return _texts.Read(key); }
    bool Write(std::string_view key, std::string_view text) override;
    void Synchronise() override { _poll.Hurry(); }
    void Subscribe(ChangeHandler handler) override;

    void Update();

private:
    void RaiseChanges();
    void Raise(CloudChangeReason reason, const std::vector<std::string>& keys) const;

    platform::KeyFolder _texts;
    std::optional<uint64_t> _folderIdentity;
    PollTimer _poll;
    std::vector<ChangeHandler> _handlers;
};

} // namespace kestrune
