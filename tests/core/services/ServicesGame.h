#pragma once

#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/services/AchievementManager.h"
#include "game/TestGame.h"

namespace kestrune {

// A game with its tables and profile, and a stage map that is only a name.
class ServicesGame : public TestGame {
public:
    explicit ServicesGame(const std::function<void(EngineSettings&)>& adjust = {}) : TestGame(adjust) {
        WriteAsset("Scene/Stage.json", R"({"children": []})");
        DataManager::Init();
        UserProfile::Init();
    }

    std::string CloudFolder() const { return DataFolder() + "/Cloud"; }

    // As at the title; it waits for the sign-in and the merge.
    void StartServices() {
        AchievementManager::Init();
        AwaitAnswers();
    }

    void AwaitAnswers() { RunFrames(4); }

    static bool IsUnlocked(AchievementType type) {
        const AchievementUnlockInfo* info = UserProfile::GameProfile()->GetAchievementUnlockInfo(type);
        return info && info->IsUnlocked;
    }
};

} // namespace kestrune
