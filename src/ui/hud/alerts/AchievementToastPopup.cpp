#include "ui/hud/alerts/AchievementToastPopup.h"

#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/sound/Sound.h"
#include "ui/windows/AchievementWindowItem.h"

namespace kestrune {
namespace {

constexpr std::string_view TemplateName = "Prefab/UI/AchievementToastPopup";
constexpr std::string_view LifeRoutine = "Coroutine_Life";
constexpr float LifeTime = 5.0f;
// Between one toast's leaving and the next one's coming, in game time.
constexpr float NextToastDelay = 0.1f;

} // namespace

void AchievementToastPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("_achievementItem", _achievementItem);
}

void AchievementToastPopup::ShowAchievement(AchievementType type) {
    _readyQueue.push_back(type);
    // A window on its way out goes at the frame's end; the queue then needs a new one.
    if (_instance && !_instance->Owner().IsDoomed())
        return;
    _instance = Template::Load(TemplateName).Instantiate().Get<AchievementToastPopup>();
    _instance->ShowWindow(true);
}

void AchievementToastPopup::OnInitialize(bool) {
    Sound::Play("UI_Achievement");
    if (!_readyQueue.empty()) {
        _achievementItem->Init(_readyQueue.front());
        _readyQueue.pop_front();
    }
    StartRoutine(LifeRoutine, Coroutine_Life());
}

void AchievementToastPopup::OnHideFinished() {
    if (_readyQueue.empty()) {
        Owner().Destroy();
        return;
    }
    ShowWindow(NextToastDelay, true);
}

Routine AchievementToastPopup::Coroutine_Life() {
    for (float time = LifeTime; time >= 0.0f; time -= Time::UnscaledDelta())
        co_await NextFrame();
    // The window drops a hide that comes while it still moves, as when the delay before its show falls into a
    // pause: ask again every frame until it takes the request, or the toast would stay and hold up the queue.
    for (;;) {
        if (!IsAnimating()) {
            HideWindow();
            if (IsAnimating() || !IsWindowVisible())
                co_return;
        }
        co_await NextFrame();
    }
}

} // namespace kestrune
