#include "scenes/stage/StageManager.h"

#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "ui/transitions/LoadingDoor.h"

namespace kestrune {

void StageManager::Describe(Fields& fields) {
    fields.AddHandler<&StageManager::OnClickFirstStage>("OnClickFirstStage", *this);
}

void StageManager::OnClickStageButton(std::string_view stageID) {
    const StageData* const stage = DataManager::GetStageData(stageID);
    UserProfile* const profile = UserProfile::Instance.get();
    if (!stage || !profile)
        return;
    UserProfile::SelectedStageData = stage;
    UserProfile::GameProfile()->LastPlayedStageID = stage->UniqueID;
    profile->Save();
    LoadingDoor::Transition("GamePlay");
}

} // namespace kestrune
