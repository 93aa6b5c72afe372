#include "scenes/stage/windows/DownloadedMapWindow.h"

#include "engine/controls/ScrollArea.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/sound/Sound.h"
#include "scenes/stage/StageManager.h"

#include <cmath>
#include <numbers>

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

float EaseOut(float progress) {
    return std::sin(progress * std::numbers::pi_v<float> * 0.5f);
}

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
    if (_blackCover)
        _blackCover->SetActive(false);
    StartRoutine(Coroutine_Rise());
}

void DownloadedMapWindow::Init() {
    _isInitialized = true;
}

void DownloadedMapWindow::OnClickButton(const StageData& data) {
    if (_stageManager)
        _stageManager->OnClickStageButton(data);
}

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

Routine DownloadedMapWindow::Coroutine_Move(float distance, float duration) {
    Object& panel = Panel();
    const Vector2 start = panel.LocalPosition();
    for (float time = 0.0f; time < duration;) {
        time = std::min(time + Time::Delta(), duration);
        panel.SetLocalPosition(start + Vector2{0.0f, distance * EaseOut(time / duration)});
        co_await NextFrame();
    }
    panel.SetLocalPosition(start + Vector2{0.0f, distance});
}

} // namespace kestrune
