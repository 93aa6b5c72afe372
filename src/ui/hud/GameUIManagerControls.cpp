// The display's pause, speed and start controls, the back key, and leaving the battle.
#include "ui/hud/GameUIManager.h"

#include "battle/GameManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "core/GameConstants.h"
#include "core/profile/UserProfile.h"
#include "core/settings/OptionManager.h"
#include "core/text/TextManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/sound/Sound.h"
#include "ui/hud/menus/GameOverMenu.h"
#include "ui/hud/menus/PauseMenu.h"
#include "ui/hud/rings/BuildMenu.h"
#include "ui/hud/rings/TrapMenu.h"
#include "ui/transitions/LoadingDoor.h"
#include "ui/transitions/SceneTransition.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/TutorialWindow.h"
#include "ui/windows/loadout/LoadOutMenu.h"
#include "ui/windows/loadout/LoadOutWidget.h"
#include "ui/windows/mastery/UpgradeWindow.h"
#include "ui/windows/options/OptionsMenu.h"

namespace kestrune {
namespace {

constexpr Color Yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
constexpr float DoubleSpeed = 2.0f;
constexpr float NormalSpeed = 1.0f;
constexpr float DoubleSpeedTickPitch = 1.5f;

} // namespace

bool GameUIManager::IsBattleOver() const {
    const GameManager* const battle = GameManager::Instance.Get();
    return _isExiting || (battle && (battle->IsVictory() || battle->IsGameOver()));
}

bool GameUIManager::IsLoadOutMenuVisible() const {
    return _loadOutMenu && _loadOutMenu->IsWindowVisible();
}

bool GameUIManager::IsUpgradeWindowVisible() const {
    return _upgradeWindow && _upgradeWindow->IsVisible();
}

bool GameUIManager::IsTacticalPauseOn() const {
    return GameManager::Instance && GameManager::Instance->IsTacticallyPaused();
}

void GameUIManager::Process_BackKey() {
    // A tutorial overlay takes the back key for its own question.
    if (!Input::IsKeyDown(KeyCode::Escape) || IsBattleOver() || TutorialManager::HasHighlight())
        return;
    // A tutorial page lies over everything: it closes first, and nothing under it may close or open with it.
    for (TutorialWindow* page : World::FindAll<TutorialWindow>()) {
        if (page->IsWindowVisible()) {
            page->HideWindow();
            return;
        }
    }
    if (_optionsMenu && _optionsMenu->IsWindowVisible()) {
        _optionsMenu->HideWindow();
        return;
    }
    if (!_pauseMenu || !_pauseMenu->IsPauseMenuActive()) {
        // The back key first closes whatever lies on top of the battle.
        if (IsLoadOutMenuVisible()) {
            _loadOutMenu->HideWindow();
            return;
        }
        if (IsUpgradeWindowVisible()) {
            _upgradeWindow->Hide();
            return;
        }
        if (_buildMenu && _buildMenu->IsVisible()) {
            _buildMenu->Hide(true);
            return;
        }
        if (_trapMenu && _trapMenu->IsVisible()) {
            _trapMenu->Hide(true);
            return;
        }
    }
    TogglePauseMenu();
}

void GameUIManager::UpdatePauseHold() {
    if (_isPauseButtonDown) {
        const bool wasBelow = _pauseButtonHoldTimer <= _pauseButtonHoldThreshold;
        _pauseButtonHoldTimer += Time::UnscaledDelta();
        if (wasBelow && _pauseButtonHoldTimer > _pauseButtonHoldThreshold)
            OpenPauseMenu();
    } else if (_pauseButtonHoldTimer > _pauseButtonHoldThreshold) {
        // A long hold let go off the button brings no click to clear it, and must not swallow a later tap.
        _pauseButtonHoldTimer = 0.0f;
    }
}

void GameUIManager::PauseButtonDown() {
    if (_isExiting)
        return;
    GameConstants::PlaySFX("metal_lock");
    _isPauseButtonDown = true;
}

void GameUIManager::PauseButtonUp() {
    _isPauseButtonDown = false;
    // A long hold stays on record for the click that ends it.
    if (_pauseButtonHoldTimer <= _pauseButtonHoldThreshold)
        _pauseButtonHoldTimer = 0.0f;
}

void GameUIManager::OpenPauseMenu() {
    if (IsBattleOver() || !_pauseMenu)
        return;
    _pauseMenu->TogglePauseMenu();
    HideWaveTooltip();
}

void GameUIManager::TogglePauseMenu() {
    // Under the doors the menu would not be seen, and its pause would keep them shut: they wait on scaled
    // time.
    if (_isExiting || LoadingDoor::IsShowing())
        return;
    if (_pauseButtonHoldTimer > _pauseButtonHoldThreshold) {
        // The click that ends a long hold: the hold has opened the menu already, and this click leaves it
        // open.
        _pauseButtonHoldTimer = 0.0f;
        return;
    }
    const bool isMenuOpen = _pauseMenu && _pauseMenu->IsPauseMenuActive();
    if (isMenuOpen || !_isGameStarted) {
        if (IsUpgradeWindowVisible() || IsLoadOutMenuVisible())
            return;
        if (_pauseMenu)
            _pauseMenu->TogglePauseMenu();
    }
    // Closing the menu resumes the battle; the tactical pause then holds it until the next tap.
    if (GameManager::Instance)
        GameManager::Instance->PauseGameWithoutMenu();
    _pauseButtonHoldTimer = 0.0f;
}

void GameUIManager::ToggleOptionsMenu() {
    GameConstants::PlaySFX("metal_lock");
    if (_optionsMenu)
        _optionsMenu->ShowWindow(true);
}

void GameUIManager::OnClickSpeedButton() {
    const bool isBusy = IsLoadOutMenuVisible() || (_buildMenu && _buildMenu->IsVisible()) ||
                        (_trapMenu && _trapMenu->IsVisible());
    if (isBusy || IsBattleOver()) {
        // The toggle has flipped already; it goes back to what the battle's speed is, raising nothing.
        UpdateSpeedButtons();
        return;
    }
    TogglePauseText(false);
    if (!_isGameStarted) {
        OnClickStartButton();
        return;
    }
    if (IsTacticalPauseOn())
        _pauseButtonHoldTimer = 0.0f;
    // Read from the running scale, so that a paused battle resumes at double speed.
    if (Time::Scale() < DoubleSpeed) {
        GameConstants::PlaySFX("UI_Speedtick", DoubleSpeedTickPitch);
        ShowMessage(TextManager::GetLocalizedText("@UI_GameSpeed2"), Yellow, MessageType::Info);
        if (GameManager::Instance)
            GameManager::Instance->SetTimeScale(TimeActionType::ChangeGameSpeed, DoubleSpeed);
    } else {
        GameConstants::PlaySFX("UI_Speedtick", 1.0f);
        ShowMessage(TextManager::GetLocalizedText("@UI_GameSpeed1"), Yellow, MessageType::Info);
        if (GameManager::Instance)
            GameManager::Instance->SetTimeScale(TimeActionType::ChangeGameSpeed, NormalSpeed);
    }
    UpdateSpeedButtons();
}

void GameUIManager::OnClickStartButton() {
    if (_isExiting)
        return;
    GameConstants::PlaySFX("Dart_hit_1");
    if (!_isGameStarted) {
        if (_loadOutWidget)
            _loadOutWidget->Hide();
        if (_startButton)
            _startButton->SetActive(false);
        SetWaveSkip(false);
        GameConstants::PlaySFX("battle1");
    }
    if (GameManager::Instance)
        GameManager::Instance->NextWave();
    UpdateSpeedButtons();
    if (_restorePreviousSetupButton)
        _restorePreviousSetupButton->SetActive(false);
}

void GameUIManager::OnClickRestoreButton() {
    if (_isExiting || !GameManager::Instance || !GameManager::Instance->IsRestoreAvailable())
        return;
    GameConstants::PlaySFX("Dart_hit_1");
    GameManager::Instance->RestoreLastSetup();
    if (_restorePreviousSetupButton)
        _restorePreviousSetupButton->SetActive(false);
}

void GameUIManager::OnClickExitGame() {
    GameConstants::PlaySFX("metal_lock");
    if (!_gameOverMenu || !_gameOverMenu->Owner().IsActiveSelf() || _gameOverMenu->IsShowFinished())
        ExitGame(false);
}

void GameUIManager::OnClickRestartGame() {
    GameConstants::PlaySFX("metal_lock");
    const Ref<GameUIManager> self(this);
    MessageBox::CreateMessageBox(
        TextManager::GetLocalizedText("@UI_GiveUp"), HudObject(),
        TextManager::GetLocalizedText("@UI_Restart"),
        [self] {
            if (self)
                self->RestartGame();
        },
        TextManager::GetLocalizedText("@UI_Cancel"), nullptr);
}

void GameUIManager::RestartGame() {
    if (_gameOverMenu && _gameOverMenu->Owner().IsActiveSelf() && !_gameOverMenu->IsShowFinished())
        return;
    // The pause menu lowered the music.
    Sound::SetMusicVolume(OptionManager::VolumeBGM());
    ExitGame(true);
}

void GameUIManager::ExitGame(bool restart) {
    // From here on the doors close over the battle; a second request would start another transition.
    if (_isExiting)
        return;
    _isExiting = true;
    _isPauseButtonDown = false;
    _pauseButtonHoldTimer = 0.0f;
    if (GameManager::Instance)
        GameManager::Instance->FinishGame();
    if (UserProfile::EditingMapName.empty())
        LoadingDoor::Transition(restart ? "GamePlay" : "Stage");
    else
        SceneTransition::Transition("MapEditor");
}

} // namespace kestrune
