#include "battle/tutorial/TutorialManager.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/settings/OptionManager.h"
#include "engine/system/Preferences.h"
#include "game/TestGame.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

// A player well on the way: stages cleared and shown, the tutorial done, the notices seen. The reset leaves a
// new player, who meets the stage map as at a first start, and it keeps the settings.
TEST(ProgressReset, LeavesANewPlayerOnTheStageMap) {
    TestGame game;
    OptionManager::Init();
    DataManager::Init();
    UserProfile::Init();
    UserGameProfile& played = *UserProfile::GameProfile();
    played.SetEXP(50000);
    played.SetStageClearInfo("FirstBlood", 3, 900, 0, false);
    played.TutorialProgress = static_cast<int>(TutorialType::Count);
    UserProfile::Instance->Save();
    TutorialManager::RefreshTutorialCursor();
    for (const StageData& stage : DataManager::GetStageDatas())
        stage.AlreadyDisplayed = true;
    Preferences::SetInt("DidWatchEndingMessage", 1);
    Preferences::SetInt("DidWatchRateThisGameMessage", 1);
    Preferences::SetInt("DidWatchKestrune2ReleaseNotice", 1);
    Preferences::SetInt(OptionManager::MuteSFXKey, 1);

    game.Open("ProgressReset");

    const UserGameProfile& fresh = *UserProfile::GameProfile();
    EXPECT_EQ(fresh.Level(), 1);
    EXPECT_FALSE(fresh.IsStageCleared("FirstBlood"));
    EXPECT_EQ(TutorialManager::CurrentTutorialIndex, TutorialType::None);
    for (const StageData& stage : DataManager::GetStageDatas())
        EXPECT_FALSE(stage.AlreadyDisplayed) << stage.UniqueID;
    EXPECT_FALSE(Preferences::Has("DidWatchEndingMessage"));
    EXPECT_FALSE(Preferences::Has("DidWatchRateThisGameMessage"));
    // Only the two notices that depend on progress are shown again.
    EXPECT_TRUE(Preferences::Has("DidWatchKestrune2ReleaseNotice"));
    EXPECT_EQ(Preferences::GetInt(OptionManager::MuteSFXKey), 1);

    game.RunFor(3.0f);
    EXPECT_EQ(World::SceneName(), "Stage");
}

} // namespace
} // namespace kestrune
