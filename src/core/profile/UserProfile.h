#pragma once

#include "core/profile/UserGameProfile.h"
#include "core/profile/UserStageProfile.h"
#include "core/profile/UserUpgradeProfile.h"
#include "engine/scene/Ref.h"
#include "platform/save/SaveStore.h"

#include <memory>

namespace kestrune {

class MessageBox;
struct StageData;

// Everything about the player that outlives a run, in three parts that "SaveData.dat" holds. Code changes
// the parts directly and calls Save. The statics beside them cross scene changes but are never stored.
class UserProfile {
public:
    static inline std::unique_ptr<UserProfile> Instance;

    // Loads or creates the profile, once; the tables must be loaded first. Tells the player when the save was
    // damaged.
    static void Init();

    // Null before Init.
    static UserGameProfile* GameProfile() { return Instance ? &Instance->_gameProfile : nullptr; }
    static UserStageProfile* StageProfile() { return Instance ? &Instance->_stageProfile : nullptr; }
    static UserUpgradeProfile* UpgradeProfile() { return Instance ? &Instance->_upgradeProfile : nullptr; }

    // A kind's mastery level as the battle counts it; 0 before Init.
    template <class Kind>
    static int MasteryLevel(Kind type) {
        return Instance ? Instance->_upgradeProfile.GetUpgradeLevel(type) : 0;
    }

    // One of the three parts from its stored text; throws a DataError for a text that is not such a part.
    template <class Part>
    static Part ReadPart(std::string_view text);

    // The stage chosen on the stage map; the names are empty without one.
    static inline const StageData* SelectedStageData = nullptr;
    static std::string SelectedLevelName();
    static std::string SelectedWaveName();

    // The settings of a custom map's test.
    static inline std::string EditingMapName;
    static inline int ForceMasteryLevel = 0;
    static inline bool ForceInfiniteMode = false;
    static bool IsTestingCustomMap() { return !EditingMapName.empty(); }
    static bool IsMasteryForced() { return IsTestingCustomMap() && ForceMasteryLevel != 0; }

    // Writes all parts at once and flushes the preferences. A failure keeps the old file and tells the
    // player.
    void Save();
    // Both replace the parts and save; Import does nothing unless it is given all three.
    void Reset();
    void Import(const UserGameProfile* gp, const UserStageProfile* sp, const UserUpgradeProfile* up);

    // Lets the deck size and the levels' gems follow the experience.
    void UpdateLevel();
    void ProcessDataMigration();

    // Empty when there is no folder for it.
    static std::string GetSavePath();

private:
    UserProfile();

    void Load();
    bool ReadParts(const platform::SaveStore::Entries& entries);
    void ReportFailedSave();
    void RecomputeGems();

    UserGameProfile _gameProfile;
    UserStageProfile _stageProfile;
    UserUpgradeProfile _upgradeProfile;

    platform::SaveStore _store;
    Ref<MessageBox> _failureNotice;
    // The player has closed that notice, and no save has worked since.
    bool _isFailureKnown = false;
};

} // namespace kestrune
