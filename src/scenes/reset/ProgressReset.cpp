#include "scenes/reset/ProgressReset.h"

#include "battle/tutorial/TutorialManager.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "engine/system/Preferences.h"
#include "ui/transitions/SceneTransition.h"

#include <array>
#include <string_view>

namespace kestrune {
namespace {

// The one-time notices of the stage map, which a new player has not seen either.
constexpr std::array WatchedNoticeKeys{std::string_view("DidWatchEndingMessage"),
                                       std::string_view("DidWatchRateThisGameMessage")};

} // namespace

void ProgressReset::Start() {
    if (UserProfile::Instance)
        UserProfile::Instance->Reset();
    TutorialManager::Reset();
    // Every stage is revealed anew, "FirstBlood" first.
    for (const StageData& stage : DataManager::GetStageDatas())
        stage.AlreadyDisplayed = false;
    for (const std::string_view key : WatchedNoticeKeys)
        Preferences::Delete(key);
    SceneTransition::Transition("Stage");
}

} // namespace kestrune
