#include "scenes/stage/runes/DifficultyManager.h"

#include "battle/effects/EffectManager.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/services/LeaderboardManager.h"
#include "core/text/TextManager.h"
#include "engine/controls/Toggle.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

constexpr float HalfPi = std::numbers::pi_v<float> / 2.0f;

// The drop overshoots its place by a little and settles back; the rise first dips by as much.
constexpr float DropDistance = 3.4f;
constexpr float Overshoot = 0.1f;
constexpr float DropTime = 0.38f;
constexpr float SettleTime = 0.08f;
constexpr float DipTime = 0.08f;
constexpr float RiseTime = 0.25f;

constexpr float FlashRiseTime = 0.03f;
constexpr float FlashFallTime = 0.3f;
// The pop curve's own constant, not half of pi.
constexpr float PopConstant = 1.57f;

// Long enough for the board to have landed before a new rune breaks out of its cover.
constexpr float RevealDelay = 0.5f;
constexpr float PopScale = 8.0f;
constexpr float PopTime = 0.1f;
constexpr int RevealPuffs = 21;
constexpr float RevealSpread = 0.26f;
constexpr float RevealMinForce = 0.8f;
constexpr float RevealMaxForce = 1.0f;
constexpr float RevealShakeTime = 0.1f;
constexpr float RevealShakeSize = 0.03f;

constexpr int EnablePuffs = 16;
constexpr float EnableSpread = 0.2f;
constexpr float EnableMinForce = 0.3f;
constexpr float EnableMaxForce = 0.7f;
constexpr float EnableShakeTime = 0.1f;
constexpr float EnableShakeSize = 0.02f;

constexpr int SmokeSortingOrder = 231;
constexpr int FlashSortingOrder = 233;
constexpr float SmokeScale = 0.7f;
constexpr std::string_view FlashSprite = "hud_nextwavebutton_flash";
constexpr Vector2 FlashScale{0.8f, 1.2f};

constexpr float RankPollInterval = 0.5f;

float Ease(float elapsed, float duration) {
    return std::sin(std::min(elapsed, duration) / duration * HalfPi);
}

float Pop(float fraction) {
    return std::sin(std::sin(fraction * PopConstant) * PopConstant);
}

} // namespace

Routine DifficultyManager::Coroutine_Slide(Vector2 from, Vector2 to, float duration) {
    const Ref<Object> board = _transform;
    for (float t = 0.0f;;) {
        t += Time::Delta();
        board->SetLocalPosition(from + (to - from) * Ease(t, duration));
        if (t >= duration)
            break;
        co_await NextFrame();
    }
}

Routine DifficultyManager::Coroutine_Show() {
    _isMoving = true;
    if (_expMesh)
        _expMesh->SetColor(Color::White);
    EndShakes();
    if (_transform) {
        const Vector2 start = _transform->LocalPosition();
        const Vector2 low = start - Vector2{0.0f, DropDistance + Overshoot};
        auto drop = Coroutine_Slide(start, low, DropTime);
        co_await std::move(drop);
        auto settle = Coroutine_Slide(low, start - Vector2{0.0f, DropDistance}, SettleTime);
        co_await std::move(settle);
    }
    _isMoving = false;
}

Routine DifficultyManager::Coroutine_Hide() {
    _isMoving = true;
    GameConstants::PlaySFX("Dart_hit_1");
    EndShakes();
    if (_transform) {
        const Vector2 start = _transform->LocalPosition();
        const Vector2 low = start - Vector2{0.0f, Overshoot};
        auto dip = Coroutine_Slide(start, low, DipTime);
        co_await std::move(dip);
        auto rise = Coroutine_Slide(low, start + Vector2{0.0f, DropDistance}, RiseTime);
        co_await std::move(rise);
    }
    _isMoving = false;
    Owner().SetActive(false);
}

Routine DifficultyManager::Coroutine_FadeTo(Ref<Sprite> sprite, float targetAlpha, float duration) {
    const float startAlpha = sprite->GetColor().a;
    for (float elapsed = 0.0f;;) {
        elapsed += Time::UnscaledDelta();
        if (elapsed > duration)
            break;
        sprite->SetAlpha(startAlpha - (startAlpha - targetAlpha) * std::sin(elapsed / duration * HalfPi));
        co_await NextFrame();
    }
    sprite->SetAlpha(targetAlpha);
}

Routine DifficultyManager::Coroutine_Flash() {
    if (!_flashSprite)
        co_return;
    const Ref<Sprite> flash = _flashSprite;
    for (float elapsed = 0.0f;;) {
        elapsed = std::min(elapsed + Time::Delta(), FlashRiseTime);
        flash->SetColor(Color::White.WithAlpha(Pop(elapsed / FlashRiseTime)));
        co_await NextFrame();
        if (elapsed >= FlashRiseTime)
            break;
    }
    for (float elapsed = 0.0f;;) {
        elapsed = std::min(elapsed + Time::Delta(), FlashFallTime);
        flash->SetColor(Color::White.WithAlpha(Pop(1.0f - elapsed / FlashFallTime)));
        if (elapsed >= FlashFallTime)
            break;
        co_await NextFrame();
    }
}

Routine DifficultyManager::Coroutine_ShowDifficultyRune(DifficultyType rune) {
    co_await Wait(RevealDelay);
    if (Object* block = BlockOf(rune))
        block->SetActive(false);
    if (Toggle* button = ButtonOf(rune))
        StartRoutine("Coroutine_ShowButton", Coroutine_ShowButton(&button->Owner()));
}

Routine DifficultyManager::Coroutine_ShowButton(Ref<Object> button) {
    if (!button)
        co_return;
    button->SetActive(true);
    button->SetLocalScale(PopScale);
    for (float elapsed = 0.0f;;) {
        elapsed += Time::UnscaledDelta();
        if (elapsed >= PopTime)
            break;
        button->SetLocalScale(PopScale - (PopScale - 1.0f) * Pop(elapsed / PopTime));
        co_await NextFrame();
    }
    // The curve ends a hair short of 1; an icon at its exact size stays crisp.
    button->SetLocalScale(1.0f);
    Burst(*button, RevealPuffs, RevealSpread, RevealMinForce, RevealMaxForce);
    StartRoutine("Coroutine_Shake", Coroutine_Shake(RevealShakeTime, RevealShakeSize));
}

Routine DifficultyManager::Coroutine_RuneEnableEffect(DifficultyType rune) {
    if (Toggle* button = ButtonOf(rune))
        Burst(button->Owner(), EnablePuffs, EnableSpread, EnableMinForce, EnableMaxForce);
    StartRoutine("Coroutine_Shake", Coroutine_Shake(EnableShakeTime, EnableShakeSize));
    co_await NextFrame();
}

void DifficultyManager::Burst(const Object& target, int puffCount, float offsetBound, float minForce,
                              float maxForce) {
    const Vector2 center = target.WorldPosition();
    for (int i = 0; i < puffCount; ++i) {
        const float dx = Random::Range(-offsetBound, offsetBound);
        const float dy = Random::Range(-offsetBound, offsetBound);
        const float force = Random::Range(minForce, maxForce);
        const Vector2 offset{dx, dy};
        EffectManager::SpawnUISmoke(center + offset, force, offset.Normalized(), 1, SmokeSortingOrder,
                                    SmokeScale);
    }
    EffectManager::SpawnUIFlasher(center, FlashSprite, FlashScale, FlashSortingOrder);
    GameConstants::PlaySFX("boulder_smash");
}

// On the real-time clock. Shakes may overlap; the board goes back to where the first found it when the last
// one ends.
Routine DifficultyManager::Coroutine_Shake(float duration, float size) {
    if (!_transform)
        co_return;
    const Ref<Object> board = _transform;
    if (_runningShakes++ == 0)
        _shakeOrigin = board->LocalPosition();
    const double start = Time::RealNow();
    while (Time::RealNow() - start < static_cast<double>(duration)) {
        const float dx = Random::Range(-size, size);
        const float dy = Random::Range(-size, size);
        board->SetLocalPosition(_shakeOrigin + Vector2{dx, dy});
        co_await NextFrame();
    }
    if (--_runningShakes == 0)
        board->SetLocalPosition(_shakeOrigin);
}

void DifficultyManager::EndShakes() {
    if (_runningShakes == 0)
        return;
    StopRoutine("Coroutine_Shake");
    _runningShakes = 0;
    if (_transform)
        _transform->SetLocalPosition(_shakeOrigin);
}

Routine DifficultyManager::Coroutine_GetRank(const StageData* data) {
    int rank = LeaderboardManager::GetRank(data->UniqueID);
    if (rank == LeaderboardManager::RANK_CODE_SERVICE_DISABLED ||
        rank == LeaderboardManager::RANK_CODE_NOT_CLEARED)
        co_return;
    for (int counter = 0;; ++counter) {
        if (rank > 0) {
            UpdateClearInfo(*data, rank, LeaderboardManager::GetTotalEntryCount(data->UniqueID));
            co_return;
        }
        rank = LeaderboardManager::GetRank(data->UniqueID);
        if (_clearInfoMesh)
            _clearInfoMesh->SetText(
                RecordText(*data, TextManager::Format("\n{0}", WaitingDecoration(counter))));
        co_await Wait(RankPollInterval);
    }
}

} // namespace kestrune
