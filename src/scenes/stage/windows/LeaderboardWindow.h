#pragma once

#include "ui/windows/UIWindow.h"

namespace kestrune {

// The game service's own view of a leaderboard: the best scores kept on this computer.
class LeaderboardWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
};

} // namespace kestrune
