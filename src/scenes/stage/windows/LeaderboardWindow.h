#pragma once

#include "engine/online/GameServices.h"
#include "ui/windows/UIWindow.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrune {

class Template;
class TextMesh;

// The game service's own view of a leaderboard: the best scores that it keeps, with their ranks, whose they
// are and when they were made, the player's own row marked. The service hands it a board to show; closing
// the window tells the service so, once.
class LeaderboardWindow : public UIWindow {
public:
    // A board shows no more rows than this.
    static constexpr int MaxRows = 8;

    struct Row {
        int rank = 0;
        std::string name;
        int score = 0;
        int64_t reportTime = 0;
        bool isOwn = false;
    };

    void Describe(Fields& fields) override;
    void OnDestroy() override;

    // Shows the board and asks the service for its scores, which arrive on a later frame.
    void Open(GameServices::LeaderboardRequest request);
    void OnClickClose() { HideWindow(); }

    // The board's entries best first, as the rows show them.
    static std::vector<Row> RankEntries(const std::vector<GameServices::Entry>& entries,
                                        std::string_view board);
    const std::vector<Row>& Rows() const { return _rows; }

protected:
    void OnHideFinished() override;

private:
    void ShowAnswer(const std::optional<std::vector<GameServices::Entry>>& entries);
    void ClearRows();
    void ShowStatus(std::string_view key);
    void Close();

    Ref<TextMesh> _boardText;
    Ref<TextMesh> _statusText;
    Ref<Object> _rowParent;
    const Template* _rowPrefab = nullptr;
    float _rowSpacing = 0.2f;

    std::optional<GameServices::LeaderboardRequest> _request;
    std::vector<Row> _rows;
    // Each opening asks anew; an answer meant for an earlier one is dropped.
    int _openCount = 0;
};

} // namespace kestrune
