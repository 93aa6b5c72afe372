/*
 * Plays the rune panel's motions as coroutines that spread their work over frames. The drop and
 * the rise move the board through shared tweens and hold _isMoving while they run. A revealed rune
 * waits, loses its cover, shrinks onto its place, then bursts and shakes the board; the enable
 * effect goes straight to the burst and the shake. The shakes share one record and one routine
 * name, by which the drop and the rise end them first. The rank routine polls the leaderboard and
 * rewrites the record text until a rank arrives.
 */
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
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "ui/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

// Maps a ratio of 0 to 1 onto the first quarter of a sine, which starts fast and flattens out
// towards 1.
constexpr float HalfPi = std::numbers::pi_v<float> / 2.0f;

// How far the board hangs down into view.
constexpr float DropDistance = 3.4f;

// The flash rises in a tenth of the time it takes to fall.
constexpr float FlashRiseTime = 0.03f;
constexpr float FlashFallTime = 0.3f;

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

// Milder than the reveal: 16 puffs against 21, forces of 0.3 to 0.7 against 0.8 to 1.0, and a
// shake of 0.02 against 0.03 for the same time.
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

} // namespace

Routine DifficultyManager::Coroutine_Show() {
    _isMoving = true;
    if (_expMesh)
        _expMesh->SetColor(Color::White);
    // Has to come before the tween takes the board: a shake still running would go on moving the
    // same object.
    EndShakes();
    auto drop = Tweens::DropBoard(_transform, DropDistance);
    co_await std::move(drop);
    _isMoving = false;
}

Routine DifficultyManager::Coroutine_Hide() {
    _isMoving = true;
    GameConstants::PlaySFX("Dart_hit_1");
    EndShakes();
    auto lift = Tweens::LiftBoard(_transform, DropDistance);
    co_await std::move(lift);
    _isMoving = false;
    // Comes last, so that the panel stays active for the whole rise.
    Owner().SetActive(false);
}

// Starts from the alpha the sprite has now, so a fade that follows an unfinished one does not
// jump. From 0 to 0.8, half the duration gives 0.8 * sin(45 degrees), about 0.57. The sprite must
// be set; the time is unscaled, so the game's speed does not stretch the fade.
Routine DifficultyManager::Coroutine_FadeTo(Ref<Sprite> sprite, float targetAlpha, float duration) {
    const float startAlpha = sprite->GetColor().a;
    for (float elapsed = 0.0f;;) {
        elapsed += Time::UnscaledDelta();
        if (elapsed > duration)
            break;
        sprite->SetAlpha(startAlpha - (startAlpha - targetAlpha) * std::sin(elapsed / duration * HalfPi));
        co_await NextFrame();
    }
    // The loop leaves without drawing the end, so the exact target is set here; a duration shorter
    // than the first frame comes here at once.
    sprite->SetAlpha(targetAlpha);
}

Routine DifficultyManager::Coroutine_Flash() {
    if (!_flashSprite)
        co_return;
    const Ref<Sprite> flash = _flashSprite;
    for (float elapsed = 0.0f;;) {
        // The clamp lands the last step on the end of the curve however long the frame was, and
        // the peak is held for a frame before the fall begins.
        elapsed = std::min(elapsed + Time::Delta(), FlashRiseTime);
        flash->SetColor(Color::White.WithAlpha(PopCurve(elapsed / FlashRiseTime)));
        co_await NextFrame();
        if (elapsed >= FlashRiseTime)
            break;
    }
    for (float elapsed = 0.0f;;) {
        elapsed = std::min(elapsed + Time::Delta(), FlashFallTime);
        flash->SetColor(Color::White.WithAlpha(PopCurve(1.0f - elapsed / FlashFallTime)));
        if (elapsed >= FlashFallTime)
            break;
        co_await NextFrame();
    }
}

Routine DifficultyManager::Coroutine_ShowDifficultyRune(DifficultyType rune) {
    co_await Wait(RevealDelay);
    if (Object* block = BlockOf(rune))
        block->SetActive(false);
    // The pop runs as a routine of its own, and this one ends without waiting for it. A rune
    // without a button still loses its cover.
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
        // Shrinks from 8 to 1: with the curve at 0.5 the scale is 8 - 7 * 0.5 = 4.5.
        button->SetLocalScale(PopScale - (PopScale - 1.0f) * PopCurve(elapsed / PopTime));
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
    // Nothing else here suspends, and without a co_await or co_return the function would not be a
    // coroutine.
    co_await NextFrame();
}

void DifficultyManager::Burst(const Object& target, int puffCount, float offsetBound, float minForce,
                              float maxForce) {
    const Vector2 center = target.WorldPosition();
    EffectManager::SpawnUISmokeBurst(center, {offsetBound, offsetBound}, puffCount, minForce, maxForce,
                                     SmokeSortingOrder, SmokeScale);
    EffectManager::SpawnUIFlasher(center, FlashSprite, FlashScale, FlashSortingOrder);
    GameConstants::PlaySFX("boulder_smash");
}

// Run under a name of its own, so that a motion can stop every shake at once.
Routine DifficultyManager::Coroutine_Shake(float duration, float size) {
    if (!_transform)
        co_return;
    auto shake = Tweens::Shake(&_shakes, _transform, duration, size);
    co_await std::move(shake);
}

void DifficultyManager::EndShakes() {
    if (_shakes.running == 0)
        return;
    // Stops by name, so a shake started under another name would escape this and go on pushing the
    // board.
    StopRoutine("Coroutine_Shake");
    if (_transform)
        _shakes.Settle(*_transform);
    _shakes.running = 0;
}

// Ends at once when the service is off or the stage is not cleared, leaving the text as it was.
// The stage data is held by pointer across the waits, so it has to outlive the polling.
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
        // An answer fetched here is shown only on the next pass: a rank of 7 arriving now still
        // draws the waiting line, and replaces it half a second later.
        rank = LeaderboardManager::GetRank(data->UniqueID);
        if (_clearInfoMesh)
            _clearInfoMesh->SetText(
                RecordText(*data, TextManager::Format("\n{0}", WaitingDecoration(counter))));
        co_await Wait(RankPollInterval);
    }
}

} // namespace kestrune
