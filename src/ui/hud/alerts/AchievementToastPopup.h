#pragma once

#include "core/types/CampaignTypes.h"
#include "ui/windows/UIWindow.h"

#include <deque>

namespace kestrune {

class AchievementWindowItem;

// Shows each newly unlocked achievement for 5 seconds, one after the other, in any scene. The queue survives
// scene changes; the window does not.
class AchievementToastPopup : public UIWindow {
public:
    void Describe(Fields& fields) override;

    static void ShowAchievement(AchievementType type);
    // Those that wait to be shown, oldest first.
    static const std::deque<AchievementType>& ReadyQueue() { return _readyQueue; }

protected:
    void OnInitialize(bool isFirstTime) override;
    void OnHideFinished() override;

private:
    Routine Coroutine_Life();

    static inline Ref<AchievementToastPopup> _instance;
    static inline std::deque<AchievementType> _readyQueue;
    Ref<AchievementWindowItem> _achievementItem;
};

} // namespace kestrune
