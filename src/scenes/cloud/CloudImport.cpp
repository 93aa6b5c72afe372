/*
 * Replaces the player's profile with the three cloud profiles as the scene starts, then readies
 * the stage manager and the tutorial cursor before it asks for the stage map.
 */
#include "scenes/cloud/CloudImport.h"

#include "battle/tutorial/TutorialManager.h"
#include "core/profile/UserProfile.h"
#include "core/services/CloudManager.h"
#include "scenes/stage/StageManager.h"
#include "ui/transitions/SceneTransition.h"

namespace kestrune {

void CloudImport::Start() {
    UserProfile::Instance->Import(CloudManager::CloudGameProfile(), CloudManager::CloudStageProfile(),
                                  CloudManager::CloudUpgradeProfile());
    StageManager::SetFirstRun();
    TutorialManager::RefreshTutorialCursor();
    SceneTransition::Transition("Stage");
}

} // namespace kestrune
