#pragma once

#include "core/types/TrapTypes.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

class BottomPanel;
class BuildButton;
class BuildMenu;
class Camera;
class CameraManager;
class GameOverMenu;
class GameTextMessage;
class LoadOutMenu;
class LoadOutWidget;
class NotificationManager;
class OptionsMenu;
class PauseMenu;
class ProgressBar;
class RangeHighlight;
class SubBuildMenu;
class TextMesh;
class Tile;
class Toggle;
class Tooltip;
class TopPanel;
class Trap;
class TrapMenu;
class TrapPreview;
class UITextEffect;
class UpgradeWindow;
class WaveBar;
struct ConsumableTrapData;
struct StageWaveData;
struct TrapData;
struct TrapTierData;
struct WaveData;
class Template;

// The battle's head-up display: every widget of it, and the one place through which the rest of the battle
// talks to them. GameUIManager.cpp holds its start, its frame and what it forwards; GameUIManagerControls.cpp
// the pause, speed and start controls, the back key and leaving the battle; GameUIManagerDeck.cpp the deck
// and the load-out offer; GameUIManagerWaves.cpp the wave column; GameUIManagerCommands.cpp what a tap on the
// map or a build button leads to.
class GameUIManager : public Component {
public:
    // None outside a battle.
    static inline Ref<GameUIManager> Instance;

    // The lines of the message area.
    enum class MessageType { Info, Warning, KillStreak, Count };

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnScreenResize() override;

    // What the battle tells the display.
    void SetGold(int gold);
    int Gold() const { return _gold; }
    void SetLife(int life);
    void SetKillStreak(int streak);
    void UpdateExperienceText(int value);
    void SetFreeBarricadeBuildButtonVisibility(bool flag);
    void SetFreeBarricadeCount(int count);
    void GameStart() { _isGameStarted = true; }
    bool IsGameStarted() const { return _isGameStarted; }
    void UpdateSpeedButtons();
    // Nothing in cinematic mode.
    void ShowMessage(std::string_view message, Color color, MessageType type);
    void FlashConsumableButtons();
    void OnNextWaveCall();
    void ShowGameOver(bool victory, int gem, int gainedEXP, int lastEXP, bool isFirstClear);
    void ShowGameOverEndlessMode(int gainedEXP, int lastEXP);
    void TogglePauseText();
    void TogglePauseText(bool flag);
    void SetGameProgressBarVisibility(bool isVisible);

    // The bottom build bar is slid up.
    bool IsBottomPanelVisible() const;
    const std::vector<Ref<BuildButton>>& AvailableTrapButtons() const { return _availableButtons; }
    // A ring is open, for which the camera may move further to the sides.
    bool IsMoveRangeExtended() const;

    // Wave column.
    void SetStageInfo(const StageWaveData& stageData);
    void SetStageInfoEndlessMode(const StageWaveData& stageData);
    void AddWaveBar(const WaveData& waveData);
    void SetWaveSkip(bool flag);
    void HighlightWaveBarWithStartingPoint(const Tile& tile);
    void HighlightWaveBarWithFinishingPoint(const Tile& tile);

    // Pause, speed and start.
    void TogglePauseMenu();
    void OpenPauseMenu();
    void ToggleOptionsMenu();
    void PauseButtonDown();
    void PauseButtonUp();
    void OnClickSpeedButton();
    void OnClickStartButton();
    // Rebuilds the last battle's layout, before anything is built.
    void OnClickRestoreButton();
    // Derived from the battle's own state, so it never drifts from it.
    bool IsTacticalPauseOn() const;

    // Deck editing for the load-out window.
    void ResetDeck();
    void SaveDeck();
    bool IsTrapEquipped(TrapType type) const;
    void AddTrapToDeck(TrapType type);
    void RemoveTrapFromDeck(TrapType type);
    void SetConsumableDeck(ConsumableTrapType type);

    // Tooltips; each answers the panel's view index.
    int ShowTooltip(TrapType type, Vector3 globalPos);
    int ShowTooltip(ConsumableTrapType type, Vector3 globalPos);
    int ShowTooltip(const WaveData& data, int waveIndex, bool isBlinking);
    int ShowTooltip(std::string_view title, std::string_view desc, Vector3 globalPos, bool autoWidth);
    bool HideTooltip(int viewIndex);
    // Also ends the route preview; answers whether the panel was visible.
    bool HideWaveTooltip();

    // Leaving the battle.
    void OnClickExitGame();
    void OnClickRestartGame();
    void RestartGame();
    void ExitGame(bool restart);
    bool IsExiting() const { return _isExiting; }

    // Build and terrain commands.
    bool IsBuilding() const;
    bool IsInstallingConsumableTrap() const;
    bool IsWatingForPositionInput() const;
    // True when the tap is handled here and the map input must do nothing more with it.
    bool OnClickTerrain(Vector2 position, Tile* tile);
    void OnRightClickTerrain(Vector2 position, Tile* tile);
    void OnClickBuildButton(TrapType type, Tile* tile);
    // The continuous selection.
    void OnClickBuildButton(TrapType type);
    void OnInstallingConsumableButton(Tile* tile);
    // On the trap ring's trap: -1 sells, -2 chooses the rally point again, a tier number upgrades.
    void OnClickTierUpgradeButton(int index, const TrapTierData* tierData);
    bool ShowRangeHighlight(Tile* tile);
    // True when something was cancelled.
    bool OnClickCancel();

    // Read by the rings and the range highlight: the map camera, whose local position is the view's centre.
    Camera* FinalCamera() const { return _finalCamera.Get(); }
    Camera* HudCamera() const { return _hudCamera.Get(); }
    // The child under which message boxes and tutorial windows go.
    Object* HudObject() const;

    Ref<CameraManager> _cameraManager;
    Ref<Camera> _finalCamera;
    Ref<Camera> _hudCamera;

    // Bottom panel.
    const Template* _buildButtonPrefab = nullptr;
    const Template* _consumableButtonPrefab = nullptr;
    const Template* _buildButtonDummyPrefab = nullptr;
    Ref<BottomPanel> _bottomPanel;
    std::vector<Ref<BuildButton>> _availableButtons;
    std::vector<Ref<BuildButton>> _consumableButtons;
    Ref<SubBuildMenu> _subBuildMenu;
    Ref<Toggle> _speedButton;
    Ref<TextMesh> _goldMesh;
    Ref<Object> _restorePreviousSetupButton;
    Ref<Object> _consumableGroup;
    Ref<BuildButton> _freeBarricadeBuildButton;
    Ref<TextMesh> _freeBarricadeCountTextMesh;

    // Top panel.
    Ref<TopPanel> _topPanel;
    Ref<TextMesh> _experienceMesh;
    Ref<TextMesh> _lifeMesh;
    Ref<TextMesh> _killStreakMesh;

    // Left panel.
    const Template* _waveBarPrefab = nullptr;
    Ref<Object> _leftPanelTransform;
    Ref<Object> _waveBarTransform;
    std::vector<Ref<WaveBar>> _waveBars;
    Ref<Tooltip> _tooltip;
    Ref<Tooltip> _waveTooltip;
    Ref<UITextEffect> _nextWaveMessage;
    Ref<Object> _gameProgressBarGroup;
    Ref<ProgressBar> _gameProgressBar;
    float _lastWavebarHeight = 0.0f;
    float _gameProgressBarMaxFillRatio = 1.0f;
    Ref<Object> _gameProgressBarMaskTransform;
    Ref<Object> _gameProgressBarParticleTransform;

    // Game over.
    Ref<GameOverMenu> _gameOverMenu;
    std::array<Ref<GameTextMessage>, 3> _messageTexts;

    // Other windows.
    Ref<LoadOutMenu> _loadOutMenu;
    Ref<LoadOutWidget> _loadOutWidget;
    Ref<PauseMenu> _pauseMenu;
    Ref<Object> _pauseText;
    Ref<OptionsMenu> _optionsMenu;
    Ref<Object> _startButton;
    Ref<NotificationManager> _notificationManager;
    Ref<UpgradeWindow> _upgradeWindow;

    // Overlay.
    Ref<TrapPreview> _trapPreview;
    Ref<BuildMenu> _buildMenu;
    Ref<RangeHighlight> _rangeHighlight;
    Ref<TrapMenu> _trapMenu;

    // The last messages shown, oldest first, for tests and playtest; a handful at most.
    struct Message {
        std::string text;
        Color color;
        MessageType type = MessageType::Info;
    };
    const std::vector<Message>& Messages() const { return _messages; }
    // What the result window was asked to show, for playtest's "outcome".
    struct GameOver {
        bool isVictory = false;
        bool isEndless = false;
        int gem = 0;
        int exp = 0;
        int lastEXP = 0;
        bool isFirstClear = false;
    };
    const GameOver* Result() const { return _hasResult ? &_result : nullptr; }
    // What the display shows, as the battle last told it.
    int Life() const { return _life; }
    int KillStreak() const { return _killStreak; }
    int ExperienceText() const { return _experience; }
    const StageWaveData* StageInfo() const { return _stageInfo; }
    bool IsPauseTextVisible() const { return _isPauseTextVisible; }
    bool IsWaveSkipOn() const { return _isWaveSkipOn; }
    int ConsumableFlashCount() const { return _consumableFlashCount; }

private:
    // The deck as the bottom bar was given it at the start.
    struct DeckCount {
        int empty = 0;
        int filled = 0;
    };

    void AdjustResolution();
    DeckCount MakeDeckButtons();
    void MakeConsumableButton();
    void OfferLoadOut(DeckCount deck);
    void UpdateGoldText();
    void UpdatePauseHold();
    void UpdateWaveColumn();
    void UpdateGameProgressBar(float columnY);
    void Process_BackKey();
    // Won, lost or being left: the controls that would change the battle's time are ignored.
    bool IsBattleOver() const;
    bool IsLoadOutMenuVisible() const;
    bool IsUpgradeWindowVisible() const;
    void ShowFreeBarricadeButton();
    WaveBar* MakeWaveBar(int index, const WaveData& wave, bool isEndless);
    void HideSelectTrapsWhenTwoAreChosen();
    void HideSelection();
    bool Fits(TrapType type, const TrapData& data, const Tile& tile) const;
    void BuildSelectedTrap(Tile& tile);
    void TakeRallyPoint(Vector2 position);
    // An entrance, an exit, a portal or a pit: what the tap shows or fires.
    void ExplainTile(const Tile& tile);
    // The tutorial being watched allows building only its own kind.
    bool IsTrapClickRefused(TrapType type) const;
    // True when the click only edited the deck of the open load-out.
    bool EditsDeck(TrapType type);
    // The checks that both roads of a build button share: the tutorial's gate, the record, a group entry and
    // the gold. Answers the record when the click goes on to a build.
    const TrapData* TakeTrapClick(TrapType type);
    void OpenSubBuildMenus(TrapType type);
    void UpgradeTrap(Trap& trap, int tier);
    void SellTrap(Trap& trap);

    bool _isGameStarted = false;
    int _gold = 0;
    float _goldChangeTimer = 0.0f;
    static constexpr float _goldChangeTime = 0.25f;
    int _goldCurrentText = 0;
    bool _goldChanged = false;

    TrapType _selectedTrapType = TrapType::Count;
    const TrapData* _selectedTrap = nullptr;
    ConsumableTrapType _selectedConsumableTrapType = ConsumableTrapType::Count;
    const ConsumableTrapData* _selectedConsumableTrap = nullptr;
    bool _isNextWaveButtonForTheFirstWave = true;
    static constexpr float _pauseButtonHoldThreshold = 0.5f;
    float _pauseButtonHoldTimer = 0.0f;
    bool _isPauseButtonDown = false;
    bool _isExiting = false;
    bool _isGameProgressBarAllowed = true;
    // What the taller screen's extra height moved the load-out tab by, in world units.
    float _loadOutTabRaise = 0.0f;

    std::vector<Message> _messages;
    int _life = 0;
    int _killStreak = 0;
    int _experience = 0;
    const StageWaveData* _stageInfo = nullptr;
    bool _isPauseTextVisible = false;
    bool _isWaveSkipOn = false;
    int _consumableFlashCount = 0;
    GameOver _result;
    bool _hasResult = false;
};

} // namespace kestrune
