/*
 * Sends scores to the game services and opens their leaderboard view, in both cases only while
 * AchievementManager reports a connection. Without one, a score is dropped and not queued, and a
 * request for the view starts the sign-in instead.
 */
#include "core/services/LeaderboardManager.h"

#include "core/services/AchievementManager.h"
#include "engine/online/GameServices.h"
#include "engine/system/Preferences.h"

namespace kestrune {
namespace {

void Report(std::string_view board, int score) {
    if (AchievementManager::GameServiceConnected())
        GameServices::Get().ReportScore(board, score);
}

void OnViewClosed() {
    // If the connection is gone by the time the view closes, the stored preference for using the
    // service is turned off as well.
    if (!AchievementManager::GameServiceConnected())
        Preferences::SetInt(AchievementManager::UseGameServiceKey, 0);
}

} // namespace

std::string LeaderboardManager::StageBoard(std::string_view stageID) {
    return std::string("EXP_").append(stageID);
}

void LeaderboardManager::ReportTotalScore(int score) {
    Report(TotalBoard, score);
}

void LeaderboardManager::ReportScore(std::string_view stageID, int score) {
    Report(StageBoard(stageID), score);
}

void LeaderboardManager::ShowLeaderboard() {
    if (AchievementManager::GameServiceConnected())
        GameServices::Get().ShowLeaderboard({std::string(TotalBoard), &OnViewClosed});
    else
        AchievementManager::InitGameService(true);
}

int LeaderboardManager::GetTotalEntryCount(std::string_view stageID) {
    const LeaderboardRank* rank = _rank.Find(stageID);
    return rank ? rank->EntryCount : 0;
}

} // namespace kestrune
