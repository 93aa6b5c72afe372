/*
 * Keeps copies of the profile as JSON records, one per slot, and reads them back. Export writes a
 * fresh record to the cloud store, and BackupCurrentProgress puts the same kind of record in the
 * preferences. LoadSaveData chooses the source by slot, and Import deciphers its result into three
 * pending profiles without touching UserProfile. Both readers need an Init made while signed in,
 * whereas Export checks only the sign-in. A store change that names the automatic slot arrives
 * through OnSavedDataChange and can lead to a new export.
 */
#include "core/services/CloudManager.h"

#include "core/services/TextCipher.h"
#include "core/text/TextManager.h"
#include "engine/online/GameServices.h"
#include "engine/online/OnlineSettings.h"
#include "engine/system/Preferences.h"
#include "ui/windows/MessageBox.h"

#include <algorithm>

namespace kestrune {
namespace {

using CloudSaveData = CloudManager::CloudSaveData;

constexpr int SuccessBoxWidth = 400;
constexpr int SuccessBoxHeight = 160;

std::string MakeRecordText() {
    // The values follow the field order of CloudSaveData. EXP stays in the clear, so
    // UpdateAutoSlot can compare it without deciphering a profile.
    const CloudSaveData record{UserProfile::GameProfile()->EXP(),
                               CloudManager::Encrypt(ToJson(*UserProfile::GameProfile())),
                               CloudManager::Encrypt(ToJson(*UserProfile::StageProfile())),
                               CloudManager::Encrypt(ToJson(*UserProfile::UpgradeProfile()))};
    Json json = WriteValue(record);
    // Describe does not list this member, so a reader works validity out again from the three
    // strings.
    json.Set("IsValid", Json(record.IsValid()));
    return json.Dump();
}

// Null for a text that does not decipher to such a part.
template <class Part>
std::unique_ptr<Part> DecipherPart(std::string_view text) {
    try {
        return std::make_unique<Part>(UserProfile::ReadPart<Part>(CloudManager::Decrypt(text)));
    } catch (const DataError&) {
        return nullptr;
    }
}

MessageBox& ShowMessage(std::string_view key) {
    return *MessageBox::CreateMessageBox(TextManager::GetLocalizedText(key), nullptr,
                                         TextManager::GetLocalizedText("@UI_Close"), nullptr);
}

} // namespace

bool CloudManager::CloudSaveData::IsValid() const {
    return !GameProfileString.empty() && !StageProfileString.empty() && !UpgradeProfileString.empty();
}

void CloudManager::CloudSaveData::Describe(Fields& fields) {
    fields.Add("EXP", EXP);
    fields.Add("GameProfileString", GameProfileString);
    fields.Add("StageProfileString", StageProfileString);
    fields.Add("UpgradeProfileString", UpgradeProfileString);
}

void CloudManager::Init() {
    // A call before the sign-in leaves the flag false, so a later one can still subscribe; the
    // flag then prevents a second subscription.
    if (!IsCloudAvailable() || _isInitialized)
        return;
    _isInitialized = true;
    CloudStore::Get().Subscribe(&OnSavedDataChange);
}

bool CloudManager::IsCloudAvailable() {
    return GameServices::Get().IsSignedIn();
}

std::optional<std::string_view> CloudManager::SaveSlotToKey(SaveSlotType slot) {
    if (slot == SaveSlotType::SlotRestore)
        return std::nullopt;
    return slot == SaveSlotType::SlotAuto ? AutoSaveSlotKey : ManualSaveSlotKey;
}

std::optional<CloudSaveData> CloudManager::LoadSaveData(SaveSlotType slot) {
    if (!_isInitialized)
        return std::nullopt;
    const std::optional<std::string_view> key = SaveSlotToKey(slot);
    // The restore slot has no cloud key and is read from the preferences. A key the store lacks
    // gives an empty text, which never becomes a valid record.
    const std::string text =
        key ? CloudStore::Get().Read(*key).value_or("") : Preferences::GetString(RestoreSaveSlotKey);
    CloudSaveData record;
    try {
        FromJson(text, record, "a save slot", Strictness::Lenient);
    } catch (const DataError&) {
        return std::nullopt;
    }
    return record.IsValid() ? std::optional(std::move(record)) : std::nullopt;
}

void CloudManager::Export(SaveSlotType slot, bool isUserTriggered) {
    bool isStored = false;
    if (IsCloudAvailable()) {
        const std::optional<std::string_view> key = SaveSlotToKey(slot);
        // The restore slot is written by BackupCurrentProgress alone, so a signed-in export to it
        // ends here, without a message.
        if (!key)
            return;
        isStored = CloudStore::Get().Write(*key, MakeRecordText());
        CloudStore::Get().Synchronise();
    }
    if (!isUserTriggered)
        return;
    if (isStored)
        ShowMessage("@UI_CloudSave_Success").ResizeTo(SuccessBoxWidth, SuccessBoxHeight);
    else
        ShowMessage("@UI_CloudSave_NotAvailable");
}

void CloudManager::UpdateAutoSlot() {
    const std::optional<CloudSaveData> record = LoadSaveData(SaveSlotType::SlotAuto);
    // With 500 in the slot, a profile at 600 exports, while one at 500 or 450 leaves the slot
    // alone. A slot that cannot be read is overwritten.
    if (!record || record->EXP < UserProfile::GameProfile()->EXP())
        Export(SaveSlotType::SlotAuto, false);
}

void CloudManager::BackupCurrentProgress() {
    Preferences::SetString(RestoreSaveSlotKey, MakeRecordText());
}

bool CloudManager::Import(SaveSlotType slot) {
    if (!_isInitialized)
        return false;
    // Cleared before anything can fail, so a failed import does not leave an earlier one's
    // profiles to be taken for its own.
    _cloudGameProfile.reset();
    _cloudStageProfile.reset();
    _cloudUpgradeProfile.reset();

    const std::optional<CloudSaveData> record = LoadSaveData(slot);
    if (!record)
        return false;
    auto game = DecipherPart<UserGameProfile>(record->GameProfileString);
    auto stage = DecipherPart<UserStageProfile>(record->StageProfileString);
    auto upgrade = DecipherPart<UserUpgradeProfile>(record->UpgradeProfileString);
    // All three parts or none: the members are filled only once each part has been read.
    if (!game || !stage || !upgrade)
        return false;

    _cloudGameProfile = std::move(game);
    _cloudStageProfile = std::move(stage);
    _cloudUpgradeProfile = std::move(upgrade);
    return true;
}

std::string CloudManager::Encrypt(std::string_view value) {
    return ApplyTextCipher(value, OnlineSettings::CipherKey());
}

void CloudManager::OnSavedDataChange(CloudChangeReason reason, const std::vector<std::string>& keys) {
    // Other reasons are ignored, as are changes that touch only the manual slot.
    const bool counts =
        reason == CloudChangeReason::ServerChange || reason == CloudChangeReason::AccountChange;
    if (counts && std::ranges::find(keys, AutoSaveSlotKey) != keys.end())
        UpdateAutoSlot();
}

} // namespace kestrune
