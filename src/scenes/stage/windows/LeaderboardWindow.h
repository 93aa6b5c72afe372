#pragma once

#include "engine/online/GameServices.h"
#include "ui/windows/UIWindow.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrune {

class ScrollArea;
class Template;
class TextMesh;

// The game service's own view of the leaderboards. The service keeps one account, whoever shares its folder,
// and on each board the best score of that account, so the view lists the boards that hold a score with that
// best and its date: the board asked for first, marked, then the stages' boards in the campaign's order. The
// service hands it a board to show; closing the window tells the service so, once.
class LeaderboardWindow : public UIWindow {
public:
    struct Row {
        std::string board;
        std::string name;
        int score = 0;
        int64_t reportTime = 0;
        bool isAsked = false;
    };

    void Describe(Fields& fields) override;
    void OnDestroy() override;

    // Shows the board and asks the service for its scores, which arrive on a later frame.
    void Open(GameServices::LeaderboardRequest request);
    void OnClickClose() { HideWindow(); }

    // The rows for the service's entries, the board asked for first. Entries of boards that no stage of the
    // campaign names are left out, as the view could not say what they rank.
    static std::vector<Row> BoardRows(const std::vector<GameServices::Entry>& entries,
                                      std::string_view askedBoard);
    const std::vector<Row>& Rows() const { return _rows; }

protected:
    void OnHideFinished() override;

private:
    void ShowAnswer(const std::optional<std::vector<GameServices::Entry>>& entries);
    void ClearRows();
    void ShowStatus(std::string_view key);
    void Close();

    Ref<TextMesh> _statusText;
    Ref<Object> _rowParent;
    Ref<ScrollArea> _list;
    const Template* _rowPrefab = nullptr;
    float _rowSpacing = 0.2f;

    std::optional<GameServices::LeaderboardRequest> _request;
    std::vector<Row> _rows;
    // Each opening asks anew; an answer meant for an earlier one is dropped.
    int _openCount = 0;
};

} // namespace kestrune
