#include "scenes/stage/windows/LeaderboardWindow.h"

namespace kestrune {

void LeaderboardWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
}

} // namespace kestrune
