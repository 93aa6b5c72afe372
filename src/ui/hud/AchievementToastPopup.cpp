/*
 * Queues achievements in the order they are reported; the window hooks are empty and the life
 * routine ends at once.
 */
#include "ui/hud/AchievementToastPopup.h"

namespace kestrune {

void AchievementToastPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
}

void AchievementToastPopup::ShowAchievement(AchievementType type) {
    _readyQueue.push_back(type);
}

void AchievementToastPopup::OnInitialize(bool) {}

void AchievementToastPopup::OnHideFinished() {}

Routine AchievementToastPopup::Coroutine_Life() {
    co_return;
}

} // namespace kestrune
