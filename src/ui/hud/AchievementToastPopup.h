#pragma once

#include "core/types/CampaignTypes.h"

#include <deque>

namespace kestrune {

// Announces unlocked achievements, one after the other.
class AchievementToastPopup {
public:
    static void ShowAchievement(AchievementType type) { _readyQueue.push_back(type); }

    // Those that wait to be shown, oldest first.
    static const std::deque<AchievementType>& ReadyQueue() { return _readyQueue; }

private:
    static inline std::deque<AchievementType> _readyQueue;
};

} // namespace kestrune
