#include "battle/tutorial/TutorialManager.h"

#include "core/profile/UserProfile.h"

#include <algorithm>

namespace kestrune {

void TutorialManager::RefreshTutorialCursor() {
    // The stored step is outside input.
    const int step = UserProfile::GameProfile()->TutorialProgress;
    CurrentTutorialIndex =
        static_cast<TutorialType>(std::clamp(step, 0, static_cast<int>(TutorialType::Count)));
}

} // namespace kestrune
