/*
 * Shows the scores of the board that the game service asks for, together with those of the
 * campaign's stages. Open keeps the request, shows a loading status and asks for the scores; their
 * arrival leads to ShowAnswer, which builds the rows through BoardRows and makes one object from
 * the template for each. While a board is open _request holds a value, and Close empties it, so
 * that onClose is called once whichever way the window ends. ShowStatus switches between a message
 * and the rows with their scroll bar.
 */
#include "scenes/stage/windows/LeaderboardWindow.h"

#include "core/data/DataManager.h"
#include "core/services/LeaderboardManager.h"
#include "core/text/TextManager.h"
#include "core/utility/DateTime.h"
#include "core/utility/Utility.h"
#include "engine/controls/ScrollArea.h"
#include "engine/scene/Template.h"
#include "engine/sound/Sound.h"
#include "engine/text/TextMesh.h"

#include <algorithm>

namespace kestrune {
namespace {

// "2026-03-09" of a stored moment's "2026-03-09 17:05:00".
constexpr size_t DateLength = 10;
constexpr std::string_view ScrollBarName = "Bar";

void SetRowText(Object& row, std::string_view child, const std::string& text) {
    if (Object* const found = row.Find(child)) {
        if (auto* const mesh = found->Get<TextMesh>())
            mesh->SetText(text);
    }
}

// What the board ranks, in the player's words.
std::string BoardTitle(std::string_view board) {
    if (board == LeaderboardManager::TotalBoard)
        return TextManager::GetLocalizedText("@UI_Leaderboard_TotalEXP");
    const std::string stagePrefix = LeaderboardManager::StageBoard("");
    // What follows the prefix is looked up as a stage's id. If no stage has it, the board's raw
    // name serves as the title.
    if (board.starts_with(stagePrefix)) {
        if (const StageData* const stage = DataManager::GetStageData(board.substr(stagePrefix.size())))
            return TextManager::GetText(stage->Name);
    }
    return std::string(board);
}

} // namespace

void LeaderboardWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("_statusText", _statusText);
    fields.Add("_rowParent", _rowParent);
    fields.Add("_list", _list);
    fields.Add("_rowPrefab", _rowPrefab);
    fields.Add("_rowSpacing", _rowSpacing);
    fields.AddHandler<&LeaderboardWindow::OnClickClose>("OnClickClose", *this);
}

void LeaderboardWindow::Open(GameServices::LeaderboardRequest request) {
    // A second request while one is open replaces it, and the first is told that its view has closed.
    Close();
    // Stored only after Close, which would otherwise take this new request for the old one and
    // report it as closed.
    _request = std::move(request);
    Sound::Play("UI_Chain");
    ShowWindow(true);
    ClearRows();
    ShowStatus("@UI_Leaderboard_Loading");

    const int opening = ++_openCount;
    Ref<LeaderboardWindow> self = this;
    GameServices::Get().LoadScores(
        [self, opening](const std::optional<std::vector<GameServices::Entry>>& entries) {
            // The window may be gone, opened again or closed by the time the answer comes. Closing
            // does not change _openCount, so _request needs its own check, and ShowAnswer reads it
            // without asking again.
            if (self && self->_openCount == opening && self->_request)
                self->ShowAnswer(entries);
        });
}

std::vector<LeaderboardWindow::Row>
LeaderboardWindow::BoardRows(const std::vector<GameServices::Entry>& entries, std::string_view askedBoard) {
    const auto rowOf = [&](std::string_view board) -> std::optional<Row> {
        const auto found = std::ranges::find(entries, board, &GameServices::Entry::id);
        // Should an id occur twice among the entries, the first one counts.
        if (found == entries.end())
            return std::nullopt;
        return Row{found->id, BoardTitle(board), found->value, found->reportTime, board == askedBoard};
    };
    std::vector<Row> rows;
    if (std::optional<Row> asked = rowOf(askedBoard))
        rows.push_back(std::move(*asked));
    // Walks the stages instead of the entries, which gives the campaign's order. With stages A, B,
    // C, entries C, A, B and B asked for, the rows are B, A, C. The total board belongs to no
    // stage, so it appears only when it is the one asked for.
    for (const StageData& stage : DataManager::GetStageDatas()) {
        const std::string board = LeaderboardManager::StageBoard(stage.UniqueID);
        if (board == askedBoard)
            continue;
        if (std::optional<Row> row = rowOf(board))
            rows.push_back(std::move(*row));
    }
    return rows;
}

void LeaderboardWindow::ShowAnswer(const std::optional<std::vector<GameServices::Entry>>& entries) {
    ClearRows();
    // No value at all means that the service could not answer; an empty list is a valid answer
    // without scores.
    if (!entries) {
        ShowStatus("@UI_Leaderboard_Unavailable");
        return;
    }
    // Kept in _rows even when the template or the parent is unset, so Rows() still tells what the
    // answer held.
    _rows = BoardRows(*entries, _request->board);
    if (_rows.empty()) {
        ShowStatus("@UI_Leaderboard_Empty");
        return;
    }
    ShowStatus("");
    if (!_rowPrefab || !_rowParent)
        return;
    for (size_t i = 0; i < _rows.size(); ++i) {
        const Row& row = _rows[i];
        Object& object = _rowPrefab->Instantiate(_rowParent.Get());
        object.SetName("Row_" + row.board);
        // The half step puts each row in the middle of its strip: at a spacing of 0.2 the rows lie
        // at -0.1, -0.3 and -0.5, and three of them make a list 0.6 long.
        object.SetLocalPosition({0.0f, -_rowSpacing * (static_cast<float>(i) + 0.5f)});
        SetRowText(object, "Name", row.name);
        SetRowText(object, "Score", Utility::IntToFormattedString(row.score));
        SetRowText(object, "Date",
                   DateTime::FromUnixSeconds(row.reportTime).ToString().substr(0, DateLength));
        if (Object* const mark = object.Find("Mark"))
            mark->SetActive(row.isAsked);
    }
    if (_list) {
        _list->SetContentLength(_rowSpacing * static_cast<float>(_rows.size()));
        _list->SetValue(0.0f);
    }
}

void LeaderboardWindow::ClearRows() {
    _rows.clear();
    if (!_rowParent)
        return;
    // Everything under _rowParent goes, not only what ShowAnswer made, so nothing lasting may be
    // placed there.
    for (Object* const child : _rowParent->Children())
        child->Destroy();
}

// A status stands where the rows would, and the list's bar would only cut into it.
void LeaderboardWindow::ShowStatus(std::string_view key) {
    // An empty key means that rows are shown: the text is cleared and the bar comes back.
    if (_statusText)
        _statusText->SetText(key.empty() ? std::string() : TextManager::GetLocalizedText(key));
    if (Object* const bar = _list ? _list->Owner().Find(ScrollBarName) : nullptr)
        bar->SetActive(key.empty());
}

void LeaderboardWindow::OnHideFinished() {
    UIWindow::OnHideFinished();
    Close();
}

// The scene may end while the board is open; the service still hears that its view has gone.
void LeaderboardWindow::OnDestroy() {
    Close();
}

void LeaderboardWindow::Close() {
    if (!_request)
        return;
    // Moved out and reset before the callback runs, so that a callback which leads back here finds
    // nothing to close, and one which opens another board does not have its new request wiped
    // afterwards.
    GameServices::LeaderboardRequest request = std::move(*_request);
    _request.reset();
    if (request.onClose)
        request.onClose();
}

} // namespace kestrune
