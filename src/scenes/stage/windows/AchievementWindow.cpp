#include "scenes/stage/windows/AchievementWindow.h"

namespace kestrune {

void AchievementWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
}

} // namespace kestrune
