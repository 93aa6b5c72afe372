#pragma once

#include "engine/online/GameServices.h"
#include "engine/online/PollTimer.h"
#include "platform/files/KeyFolder.h"

namespace kestrune {

// The game services kept in the cloud folder: whoever shares that folder shares the account. The player is
// signed in for as long as the folder can be reached.
class FolderGameServices final : public GameServices {
public:
    FolderGameServices();

    bool IsAvailable() const override;
    bool IsSignedIn() const override { return _status == SignInStatus::Authenticated; }
    void SignIn() override;
    void Subscribe(StatusHandler handler) override { _handlers.push_back(std::move(handler)); }

    void ReportProgress(std::string_view achievement, int percent) override;
    void ReportScore(std::string_view board, int score) override { Report(_scores, board, score); }
    void LoadAchievements(ListHandler handler) override { Load(_achievements, std::move(handler)); }
    void LoadScores(ListHandler handler) override { Load(_scores, std::move(handler)); }

    void ShowLeaderboard(LeaderboardRequest request) override;
    void SetLeaderboardView(LeaderboardView view) override { _leaderboardView = std::move(view); }

    void Update();

private:
    void FinishSignIn();
    void ChangeStatus(SignInStatus status);
    void Report(platform::KeyFolder& folder, std::string_view id, int value) const;
    void Load(const platform::KeyFolder& folder, ListHandler handler) const;

    platform::KeyFolder _achievements;
    platform::KeyFolder _scores;
    SignInStatus _status = SignInStatus::NotAvailable;
    PollTimer _poll;
    std::vector<StatusHandler> _handlers;
    LeaderboardView _leaderboardView;
};

} // namespace kestrune
