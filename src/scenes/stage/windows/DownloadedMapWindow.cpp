/*
 * Drops the window of downloaded maps into view over a dark cover and lifts it out again. Show and
 * Hide start the motions, which are built from short relative moves and block both calls through
 * _isMoving until they end. A click on an item passes its stage data to the window, which keeps a
 * copy and hands that to the stage map.
 */
#include "scenes/stage/windows/DownloadedMapWindow.h"

#include "engine/controls/Hoverable.h"
#include "engine/controls/ScrollArea.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/sound/Sound.h"
#include "engine/text/TextMesh.h"
#include "scenes/stage/StageManager.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace kestrune {
namespace {

// The drop's travel and its settling, and the dip before the rise.
constexpr float DropDistance = 2.6f;
constexpr float DropTime = 0.4f;
constexpr float SettleDistance = 0.1f;
constexpr float SettleTime = 0.08f;
constexpr float RiseTime = 0.25f;
// The chain rattles higher on the way down.
constexpr float DropChainPitch = 1.8f;

} // namespace

void DownloadedMapWindow::Describe(Fields& fields) {
    fields.Add("_transform", _transform);
    fields.Add("_downloadedMapItemPrefab", _downloadedMapItemPrefab);
    fields.Add("_contentArea", _contentArea);
    fields.Add("_contentAreaTransform", _contentAreaTransform);
    fields.Add("_blackCover", _blackCover);
    fields.Add("_stageManager", _stageManager);
    fields.AddHandler<&DownloadedMapWindow::Hide>("Hide", *this);
}

void DownloadedMapWindow::Show() {
    _isInitialized = true;
    // An open or moving window is left alone: a second drop would start from the current position
    // and carry the panel too low.
    if (Owner().IsActiveSelf() || _isMoving)
        return;
    if (_blackCover)
        _blackCover->SetActive(true);
    Owner().SetActive(true);
    StartRoutine(Coroutine_Drop());
}

void DownloadedMapWindow::Hide() {
    if (!Owner().IsActiveSelf() || _isMoving)
        return;
    // The cover goes as the rise begins, while the panel itself stays active until it is out of
    // view.
    if (_blackCover)
        _blackCover->SetActive(false);
    StartRoutine(Coroutine_Rise());
}

void DownloadedMapWindow::Init() {
    _isInitialized = true;
}

void DownloadedMapWindow::OnClickButton(const StageData& data) {
    if (!_stageManager)
        return;
    // The stage map keeps the chosen stage by its address, and the battle reads it after this scene and its
    // items are gone, so the choice is held where it outlives them.
    static StageData chosen;
    // There is one such copy for the whole program, so the next choice overwrites it and its
    // address stays the same.
    chosen = data;
    _stageManager->OnClickStageButton(chosen);
}

// Falls by 2.6 and springs back by 0.1, so the panel rests 2.5 below its start. The rise dips by
// 0.1 and climbs 2.6, which is 2.5 up again; changing a distance in just one of them would make
// the panel drift with every opening.
Routine DownloadedMapWindow::Coroutine_Drop() {
    _isMoving = true;
    Sound::Play("UI_Chain", 1.0f, DropChainPitch);
    auto down = Coroutine_Move(-DropDistance, DropTime);
    co_await std::move(down);
    auto back = Coroutine_Move(SettleDistance, SettleTime);
    co_await std::move(back);
    _isMoving = false;
}

Routine DownloadedMapWindow::Coroutine_Rise() {
    _isMoving = true;
    Sound::Play("UI_Chain");
    Sound::Play("Dart_hit_1");
    auto dip = Coroutine_Move(-SettleDistance, SettleTime);
    co_await std::move(dip);
    auto up = Coroutine_Move(DropDistance, RiseTime);
    co_await std::move(up);
    _isMoving = false;
    Owner().SetActive(false);
}

// Moves the panel vertically, relative to where it stands on entry, so that moves can follow one
// another. A negative distance goes down.
Routine DownloadedMapWindow::Coroutine_Move(float distance, float duration) {
    Object& panel = Panel();
    const Vector2 start = panel.LocalPosition();
    for (float time = 0.0f; time < duration;) {
        // Clamped so that the ratio handed to the curve never passes 1 on a long frame.
        time = std::min(time + Time::Delta(), duration);
        panel.SetLocalPosition(start + Vector2{0.0f, distance * EaseOut(time / duration)});
        co_await NextFrame();
    }
    // Sets the full distance whatever the curve gives at its end, so no rounding adds up over
    // repeated openings. A duration of zero skips the loop and jumps here.
    panel.SetLocalPosition(start + Vector2{0.0f, distance});
}

void DownloadedMapItem::Describe(Fields& fields) {
    fields.Add("_window", _window);
    fields.Add("_titleMesh", _titleMesh);
    fields.Add("_gemSprites", _gemSprites);
    fields.Add("_data", _data);
    fields.AddHandler<&DownloadedMapItem::OnClickButton>("OnClickButton", *this);
    fields.AddHandler<&DownloadedMapItem::OnToggleHover>("OnToggleHover", *this);
}

// The title is the last part of the path: "maps/castle" shows "castle", while a path ending in a
// separator would give an empty title. The stage data that a click passes on is not set here.
void DownloadedMapItem::Init(std::string folder, uint64_t index) {
    _info = std::move(folder);
    _index = index;
    if (_titleMesh)
        _titleMesh->SetText(std::filesystem::path(_info).filename().string());
}

void DownloadedMapItem::OnClickButton() {
    if (_window)
        _window->OnClickButton(_data);
}

// Takes over the stage map's current tooltip index; without a window or a stage map the item keeps
// the index it had.
void DownloadedMapItem::OnToggleHover(Hoverable& /*item*/) {
    const StageManager* const stageMap = _window ? _window->StageMap() : nullptr;
    if (stageMap)
        _tooltipIndex = stageMap->LevelTooltipIndex();
}

} // namespace kestrune
