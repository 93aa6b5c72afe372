#include "scenes/title/TitleManager.h"

#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/services/AchievementManager.h"
#include "core/settings/OptionManager.h"

namespace kestrune {

void TitleManager::Start() {
    OptionManager::Init();
    DataManager::Init();
    UserProfile::Init();
    AchievementManager::Init();
}

} // namespace kestrune
