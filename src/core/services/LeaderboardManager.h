#pragma once

#include "core/utility/DateTime.h"
#include "engine/data/OrderedMap.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune {

// Reports experience to the game services, the total to one board and a battle's to its stage's board, and
// opens their view. Looking up the player's rank is switched off.
class LeaderboardManager {
public:
    // What GetRank answers in place of a rank, which is positive.
    static constexpr int RANK_CODE_SERVICE_DISABLED = -100;
    static constexpr int RANK_CODE_NOT_CLEARED = -99;
    static constexpr int RANK_CODE_LOADING = -1;
    static constexpr int RANK_CODE_WAITING_SUBMIT = 0;

    static constexpr std::string_view TotalBoard = "LEADERBOARD_TOTALEXP";

    struct LeaderboardRank {
        std::string StageID;
        int64_t LastCheckedScore = 0;
        int LastReportedScore = 0;
        int Rank = RANK_CODE_LOADING;
        int EntryCount = 0;
        DateTime LastCheckTime = DateTime::Now();
    };

    LeaderboardManager() = delete;

    static std::string StageBoard(std::string_view stageID);

    // Dropped while the player is not signed in.
    static void ReportTotalScore(int score);
    static void ReportScore(std::string_view stageID, int score);

    // A player who is not signed in is signed in instead, and opens the view with a later press.
    static void ShowLeaderboard();

    static int GetRank(std::string_view /*stageID*/) { return RANK_CODE_SERVICE_DISABLED; }
    static int GetTotalEntryCount(std::string_view stageID);

private:
    static inline OrderedMap<std::string, LeaderboardRank> _rank;
};

} // namespace kestrune
