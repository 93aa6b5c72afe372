#include "battle/GameManager.h"

#include "core/GameConstants.h"
#include "engine/scene/Time.h"
#include "engine/system/Application.h"
#include "ui/hud/GameUIManager.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

constexpr float SlowMotionScale = 0.2f;
constexpr float SlowMotionEaseIn = 1.0f;
constexpr float SlowMotionEaseOut = 0.3f;
// The pop curve's constant, kept as written rather than as a half turn.
constexpr float CurveFactor = 1.57f;

// Below normal speed the effects sound lower, down to 0.68 at slow motion.
void FollowPitch(float scale) {
    Sound::SetEffectPitch(scale <= 1.0f ? 1.0f - (1.0f - scale) * 0.4f : 1.0f);
}

} // namespace

bool GameManager::IsTacticallyPaused() const {
    // Only the two pauses stop a battle's time; the menu's is the other one.
    return _isGameStarted && !_isPaused && !_isVictory && !IsGameOver() && Time::Scale() == 0.0f;
}

void GameManager::SetTimeScale(TimeActionType actionType, float value) {
    // The speed button has nothing to change under the menu's pause or after a defeat.
    const bool isSpeedRefused = actionType == TimeActionType::ChangeGameSpeed && (_isPaused || IsGameOver());
    if (_isVictory || isSpeedRefused)
        return;
    StopRoutine("Coroutine_SetTimeScale");
    switch (actionType) {
    case TimeActionType::Pause:
        Time::SetScale(0.0f);
        break;
    case TimeActionType::Unpause:
        _lastGameSpeed = 1.0f;
        Time::SetScale(_usingSlowMotion ? SlowMotionScale : 1.0f);
        break;
    case TimeActionType::ChangeGameSpeed:
        _lastGameSpeed = value;
        Time::SetScale(value);
        break;
    case TimeActionType::StartSlowMotion:
        _usingSlowMotion = true;
        if (Time::Scale() != 0.0f)
            StartRoutine("Coroutine_SetTimeScale", Coroutine_SetTimeScale(SlowMotionScale, SlowMotionEaseIn));
        break;
    case TimeActionType::EndSlowMotion:
        _usingSlowMotion = false;
        if (Time::Scale() != 0.0f)
            StartRoutine("Coroutine_SetTimeScale", Coroutine_SetTimeScale(_lastGameSpeed, SlowMotionEaseOut));
        break;
    case TimeActionType::GameEnd:
        Time::SetScale(1.0f);
        break;
    }
    if (Time::Scale() >= 1.0f)
        Sound::SetEffectPitch(1.0f);
    if (_uiManager)
        _uiManager->UpdateSpeedButtons();
}

Routine GameManager::Coroutine_SetTimeScale(float target, float duration) {
    const float start = Time::Scale();
    const float delta = target - start;
    float timer = 0.0f;
    while (timer < duration) {
        timer = std::clamp(timer + Time::UnscaledDelta(), 0.0f, duration);
        const float weight = std::sin(std::sin(timer / duration * CurveFactor) * CurveFactor);
        const float scale = start + delta * weight;
        Time::SetScale(scale);
        if (scale <= 1.0f)
            FollowPitch(scale);
        co_await NextFrame();
    }
    Time::SetScale(target);
    FollowPitch(target);
    if (_uiManager)
        _uiManager->UpdateSpeedButtons();
}

void GameManager::PauseGame(bool pause) {
    if (pause == _isPaused)
        return;
    _isPaused = pause;
    if (pause) {
        Application::SetSleepTimeout(SleepTimeout::SystemSetting);
        SetTimeScale(TimeActionType::Pause);
    } else {
        Application::SetSleepTimeout(SleepTimeout::NeverSleep);
        if (_uiManager)
            _uiManager->TogglePauseText(false);
        SetTimeScale(TimeActionType::Unpause);
    }
}

void GameManager::PauseGameWithoutMenu() {
    if (!_isGameStarted || _isVictory || IsGameOver() || _isPaused)
        return;
    if (Time::Scale() != 0.0f) {
        GameConstants::PlaySFX("Dart_hit_1");
        SetTimeScale(TimeActionType::Pause);
    } else {
        GameConstants::PlaySFX("UI_Speedtick", 1.0f);
        SetTimeScale(TimeActionType::Unpause);
    }
    if (_uiManager) {
        _uiManager->TogglePauseText();
        _uiManager->UpdateSpeedButtons();
    }
}

void GameManager::OnApplicationPause(bool isPaused) {
    if (isPaused || !_isSetUp || _isPaused || !_isGameStarted || _isVictory)
        return;
    if (!_uiManager || IsTacticallyPaused())
        return;
    // Coming back only ever pauses: a battle that stands still already stays as it is, where a toggle would
    // set it running while the player is not looking yet.
    if (Time::Scale() == 0.0f)
        return;
    PauseGameWithoutMenu();
}

} // namespace kestrune
