/*
 * Loads, saves and replaces the player's three profile parts through one SaveStore. Init creates
 * the single instance, and Load then reads the parts, lets level rewards catch up, migrates old
 * data and saves the result. Save turns the parts into text entries and commits them together, so
 * code that changes a part has to call it afterwards. Errors from ReadPart decide in ReadParts
 * whether a set of entries is accepted.
 */
#include "core/profile/UserProfile.h"

#include "core/data/DataManager.h"
#include "core/profile/FileUtility.h"
#include "core/text/TextManager.h"
#include "engine/data/Resources.h"
#include "engine/math/Math.h"
#include "engine/system/Preferences.h"
#include "platform/base/Log.h"
#include "ui/windows/MessageBox.h"

namespace kestrune {
namespace {

using platform::SaveStore;

constexpr std::string_view FileName = "SaveData.dat";
// Save writes under these keys and ReadParts looks them up. Renaming one would make that part of
// an existing file count as lacking, and the player would start it anew.
constexpr std::string_view GameTag = "gameProfile";
constexpr std::string_view StageTag = "stageProfile";
constexpr std::string_view UpgradeTag = "upgradeProfile";

std::string ReadPassword() {
    struct Settings {
        std::string password;
        void Describe(Fields& fields) { fields.Add("password", password); }
    };
    constexpr std::string_view Resource = "Config/Save";
    const auto settings = Resources::Read<Settings>(Resource);
    if (settings.password.empty())
        JsonReader(Resources::FileOf(Resource)).Fail("\"password\" is missing");
    return settings.password;
}

// A part that the file lacks is a new one.
template <class Part>
Part ReadEntry(const SaveStore::Entries& entries, std::string_view tag) {
    const auto found = entries.find(tag);
    return found == entries.end() ? Part() : UserProfile::ReadPart<Part>(found->second);
}

MessageBox* Tell(std::string_view key, MessageBox::Action onClose = {}) {
    return MessageBox::CreateMessageBox(TextManager::GetLocalizedText(key), nullptr,
                                        TextManager::GetLocalizedText("@UI_Close"), std::move(onClose));
}

} // namespace

template <class Part>
Part UserProfile::ReadPart(std::string_view text) {
    JsonReader reader("the profile", Strictness::Lenient);
    const Json json = Json::Parse(text, "the profile");
    // Lenient reading would take a null for a new part.
    if (!json.AsMembers())
        reader.Fail("expected an object");
    Part part;
    Codec<Part>::Read(json, part, reader);
    part.Sanitize();
    return part;
}

// The body is in this source file, so other files can link only to the parts instantiated here; a
// further one needs its own line.
template UserGameProfile UserProfile::ReadPart(std::string_view);
template UserStageProfile UserProfile::ReadPart(std::string_view);
template UserUpgradeProfile UserProfile::ReadPart(std::string_view);

UserProfile::UserProfile() : _store(GetSavePath(), ReadPassword()) {}

void UserProfile::Init() {
    if (Instance)
        return;
    // The constructor is private, which rules out make_unique. Instance is set before Load because
    // the migration reaches the profile through the static getters, which give null until then.
    Instance.reset(new UserProfile());
    Instance->Load();
}

std::string UserProfile::GetSavePath() {
    const FileUtility::Folder folder = FileUtility::GetSavePath(FileName);
    return folder ? Format("{0}/SaveData.dat", *folder) : std::string();
}

std::string UserProfile::SelectedLevelName() {
    return SelectedStageData ? SelectedStageData->Level : std::string();
}

std::string UserProfile::SelectedWaveName() {
    return SelectedStageData ? SelectedStageData->Wave : std::string();
}

void UserProfile::Load() {
    const SaveStore::Outcome outcome =
        _store.Load([this](const auto& entries) { return ReadParts(entries); });
    if (outcome == SaveStore::Outcome::Restored)
        Tell("@UI_Save_Restored");
    else if (outcome == SaveStore::Outcome::Lost)
        Tell("@UI_Save_Damaged");
    UpdateLevel();
    // Migration can change the experience. Save calls UpdateLevel again, so the deck size and the
    // rewards follow the new value before it is written.
    ProcessDataMigration();
    Save();
}

// All three or none.
bool UserProfile::ReadParts(const SaveStore::Entries& entries) try {
    auto game = ReadEntry<UserGameProfile>(entries, GameTag);
    auto stage = ReadEntry<UserStageProfile>(entries, StageTag);
    // Game and stage wait in locals until this last part has been read as well; a DataError from
    // any of the three leaves the members as they were.
    _upgradeProfile = ReadEntry<UserUpgradeProfile>(entries, UpgradeTag);
    _gameProfile = std::move(game);
    _stageProfile = std::move(stage);
    return true;
} catch (const DataError& error) {
    Log::Debug(error.what());
    return false;
}

void UserProfile::Save() {
    UpdateLevel();
    _store.Set(GameTag, ToJson(_gameProfile));
    _store.Set(StageTag, ToJson(_stageProfile));
    _store.Set(UpgradeTag, ToJson(_upgradeProfile));
    if (_store.Commit())
        _isFailureKnown = false;
    else
        ReportFailedSave();
    Preferences::Save();
}

// Until the player has closed it: a scene change may take the notice away unread.
void UserProfile::ReportFailedSave() {
    if (!_isFailureKnown && !_failureNotice)
        _failureNotice = Tell("@UI_Save_Failed", [this] { _isFailureKnown = true; });
}

void UserProfile::Reset() {
    UserGameProfile game;
    // Or the next start would migrate it, and wipe what has been bought since.
    game.DataTypeVersion = UserGameProfile::CurrentDataTypeVersion;
    const UserStageProfile stage;
    const UserUpgradeProfile upgrade;
    Import(&game, &stage, &upgrade);
}

void UserProfile::Import(const UserGameProfile* gp, const UserStageProfile* sp,
                         const UserUpgradeProfile* up) {
    if (!gp || !sp || !up)
        return;
    // Nothing is migrated here: parts with an older DataTypeVersion keep it until
    // ProcessDataMigration runs, as it does in Load at the next start.
    _gameProfile = *gp;
    _stageProfile = *sp;
    _upgradeProfile = *up;
    Save();
}

void UserProfile::UpdateLevel() {
    const int level = _gameProfile.Level();
    if (const UserLevelData* data = DataManager::GetUserLevelData(level))
        _stageProfile.SetDeckSize(data->SlotCount);
    // With LastRewardedLevel at 3 and level 5, the bonuses of levels 4 and 5 are added; storing 5
    // afterwards makes a second call add nothing. The 64-bit sum keeps a large balance from
    // overflowing.
    for (int reached = _gameProfile.LastRewardedLevel + 1; reached <= level; ++reached)
        _gameProfile.Gem =
            Saturate(int64_t{_gameProfile.Gem} + DataManager::GetUserLevelData(reached)->GemBonus);
    _gameProfile.LastRewardedLevel = level;
}

} // namespace kestrune
