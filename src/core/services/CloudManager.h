#pragma once

#include "core/profile/UserProfile.h"
#include "engine/online/CloudStore.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// Copies the whole profile to and from two slots of the cloud store, and keeps a local backup of the profile
// that an import replaces. Until the player has signed in, every slot reads as empty.
class CloudManager {
public:
    enum class SaveSlotType { SlotAuto, SlotManual1, SlotRestore };

    static constexpr std::string_view AutoSaveSlotKey = "Save_Auto";
    static constexpr std::string_view ManualSaveSlotKey = "Save_1";
    // A preference, not a key of the cloud store.
    static constexpr std::string_view RestoreSaveSlotKey = "RestoreBackup";

    // What a slot holds: the profile's three parts, each as enciphered JSON.
    struct CloudSaveData {
        int EXP = 0;
        std::string GameProfileString;
        std::string StageProfileString;
        std::string UpgradeProfileString;

        bool IsValid() const;
        void Describe(Fields& fields);
    };

    CloudManager() = delete;

    // Does nothing before the sign-in, or the second time.
    static void Init();
    static bool IsCloudAvailable();
    // None for the backup.
    static std::optional<std::string_view> SaveSlotToKey(SaveSlotType slot);

    // None for a slot that is empty, unreadable or not valid.
    static std::optional<CloudSaveData> LoadSaveData(SaveSlotType slot);
    // When the player asked for it, a message box tells how it went.
    static void Export(SaveSlotType slot, bool isUserTriggered);
    // Exports to the automatic slot unless it holds at least the profile's experience.
    static void UpdateAutoSlot();
    static void BackupCurrentProgress();

    // Only reads the slot; the scene "CloudImport" puts what was read in the profile's place.
    static bool Import(SaveSlotType slot);
    // Null unless the last import succeeded.
    static const UserGameProfile* CloudGameProfile() { return _cloudGameProfile.get(); }
    static const UserStageProfile* CloudStageProfile() { return _cloudStageProfile.get(); }
    static const UserUpgradeProfile* CloudUpgradeProfile() { return _cloudUpgradeProfile.get(); }

    static std::string Encrypt(std::string_view value);
    static std::string Decrypt(std::string_view value) { return Encrypt(value); }

private:
    static void OnSavedDataChange(CloudChangeReason reason, const std::vector<std::string>& keys);

    static inline bool _isInitialized = false;
    static inline std::unique_ptr<UserGameProfile> _cloudGameProfile;
    static inline std::unique_ptr<UserStageProfile> _cloudStageProfile;
    static inline std::unique_ptr<UserUpgradeProfile> _cloudUpgradeProfile;
};

} // namespace kestrune
