#pragma once

#include "engine/Service.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

enum class SignInStatus { NotAvailable, Authenticating, Authenticated };

// The player's account, with its achievements and best scores. Every answer comes on a later frame.
class GameServices : public Service<GameServices> {
public:
    static constexpr int Complete = 100;

    // An achievement with its completion in percent, or a leaderboard with its best score.
    struct Entry {
        std::string id;
        int value = 0;
        // In seconds since the start of 1970, UTC.
        int64_t reportTime = 0;
    };

    // What a view needs to show the leaderboards, opened at the board named. It calls `onClose` once.
    struct LeaderboardRequest {
        std::string board;
        std::function<void()> onClose;
    };

    // The error is empty unless the sign-in failed or was lost.
    using StatusHandler = std::function<void(SignInStatus status, const std::string& error)>;
    // There is no list when the request failed.
    using ListHandler = std::function<void(const std::optional<std::vector<Entry>>& entries)>;
    using LeaderboardView = std::function<void(LeaderboardRequest request)>;

    virtual ~GameServices() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn() = 0;
    // Lasts as long as the engine.
    virtual void Subscribe(StatusHandler handler) = 0;

    // A report counts only while signed in, and only when it betters the account's value.
    virtual void ReportProgress(std::string_view achievement, int percent) = 0;
    virtual void ReportScore(std::string_view board, int score) = 0;
    // Both lists are sorted by id.
    virtual void LoadAchievements(ListHandler handler) = 0;
    virtual void LoadScores(ListHandler handler) = 0;

    // Hands the request for the all-time scores to the view; without a view it is closed at once.
    virtual void ShowLeaderboard(LeaderboardRequest request) = 0;
    virtual void SetLeaderboardView(LeaderboardView view) = 0;
};

} // namespace kestrune
