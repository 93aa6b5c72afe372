#include "playtest/scenes/RunePanelSheet.h"

#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"

namespace kestrune::playtest {

void RunePanelSheet::Start() {
    // The scene may be the first of the run, before the title has read the tables and the profile.
    DataManager::Init();
    UserProfile::Init();
    const StageData* stage = DataManager::GetStageData("Crossroads");
    if (!stage)
        stage = DataManager::GetStageData("FirstBlood");
    if (!stage || !_panel)
        return;
    UserProfile::SelectedStageData = stage;
    _panel->Show(*stage);
}

} // namespace kestrune::playtest
