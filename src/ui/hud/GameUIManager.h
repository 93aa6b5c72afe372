#pragma once

#include "core/types/TrapTypes.h"
#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "ui/hud/BuildMenu.h"
#include "ui/hud/TrapMenu.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

struct StageWaveData;

// The battle's head-up display.
class GameUIManager : public Component {
public:
    // None outside a battle.
    static inline Ref<GameUIManager> Instance;

    void Describe(Fields& fields) override;
    void Wake() override;

    // The lines of the message area.
    enum class MessageType { Info, Warning, KillStreak, Count };

    // A ring is open, for which the camera may move further to the sides.
    bool IsMoveRangeExtended() const { return _isMoveRangeExtended; }

    // The bottom build bar is shown.
    bool IsBottomPanelVisible() const { return _isBottomPanelVisible; }
    void SetBottomPanelVisible(bool isVisible) { _isBottomPanelVisible = isVisible; }

    // Shows the text in the line of its type.
    void ShowMessage(std::string_view message, Color color, MessageType type) {
        _lastMessage = message;
        _lastMessageType = type;
        _messages.push_back({std::string(message), color, type});
    }
    struct Message {
        std::string text;
        Color color;
        MessageType type = MessageType::Info;
    };
    // Every message so far, oldest first.
    const std::vector<Message>& Messages() const { return _messages; }
    const std::string& LastMessage() const { return _lastMessage; }
    MessageType LastMessageType() const { return _lastMessageType; }

    // The ring around a chosen trap.
    Ref<TrapMenu> _trapMenu;

    // What the result window was asked to show.
    struct GameOver {
        bool isVictory = false;
        bool isEndless = false;
        int gem = 0;
        int exp = 0;
        int lastEXP = 0;
        bool isFirstClear = false;
    };

    // What the battle tells the display. Until the display draws them, each keeps what it was told.
    void SetGold(int gold) { _gold = gold; }
    int Gold() const { return _gold; }
    void SetLife(int life) { _life = life; }
    int Life() const { return _life; }
    // Shows the battle's experience as it stands.
    void UpdateExperienceText(int exp) { _experience = exp; }
    int ExperienceText() const { return _experience; }
    void SetFreeBarricadeCount(int count) { _freeBarricadeCount = count; }
    int FreeBarricadeCount() const { return _freeBarricadeCount; }
    void SetFreeBarricadeBuildButtonVisibility(bool isVisible) { _isFreeBarricadeButtonVisible = isVisible; }
    bool IsFreeBarricadeButtonVisible() const { return _isFreeBarricadeButtonVisible; }
    void SetKillStreak(int streak) { _killStreak = streak; }
    int KillStreak() const { return _killStreak; }
    void GameStart() { _isGameStarted = true; }
    bool IsGameStarted() const { return _isGameStarted; }
    void OnNextWaveCall() { ++_nextWaveCallCount; }
    int NextWaveCallCount() const { return _nextWaveCallCount; }
    // The result window opens once; later requests are ignored.
    void ShowGameOver(bool isVictory, int gem, int exp, int lastEXP, bool isFirstClear) {
        if (!_result)
            _result = GameOver{.isVictory = isVictory,
                               .gem = gem,
                               .exp = exp,
                               .lastEXP = lastEXP,
                               .isFirstClear = isFirstClear};
    }
    void ShowGameOverEndlessMode(int exp, int lastEXP) {
        if (!_result)
            _result = GameOver{.isVictory = true, .isEndless = true, .exp = exp, .lastEXP = lastEXP};
    }
    const GameOver* Result() const { return _result ? &*_result : nullptr; }
    void UpdateSpeedButtons() { ++_speedButtonUpdateCount; }
    int SpeedButtonUpdateCount() const { return _speedButtonUpdateCount; }
    void TogglePauseText() { _isPauseTextVisible = !_isPauseTextVisible; }
    void TogglePauseText(bool isVisible) { _isPauseTextVisible = isVisible; }
    bool IsPauseTextVisible() const { return _isPauseTextVisible; }
    // One bar per wave.
    void SetStageInfo(const StageWaveData& stageData) { _stageInfo = &stageData; }
    const StageWaveData* StageInfo() const { return _stageInfo; }
    void SetGameProgressBarVisibility(bool isVisible) { _isGameProgressBarVisible = isVisible; }
    bool IsGameProgressBarVisible() const { return _isGameProgressBarVisible; }
    // Shows the call-next-wave button and makes the wave's bar blink, or hides both.
    void SetWaveSkip(bool isEnabled) { _isWaveSkipOn = isEnabled; }
    bool IsWaveSkipOn() const { return _isWaveSkipOn; }
    void HideWaveTooltip() { ++_waveTooltipHideCount; }
    int WaveTooltipHideCount() const { return _waveTooltipHideCount; }
    // Enters the build mode of that trap.
    void OnClickBuildButton(TrapType type) { _buildModeTrap = type; }
    TrapType BuildModeTrap() const { return _buildModeTrap; }
    void FlashConsumableButtons() { ++_consumableFlashCount; }
    int ConsumableFlashCount() const { return _consumableFlashCount; }
    // The start button: the first press starts the battle, later ones call the next wave early.
    void OnClickStartButton();

    // The pause that the player's toggle holds until it is let go.
    bool IsTacticalPauseOn = false;
    // The ring of build buttons around a chosen tile.
    Ref<BuildMenu> _buildMenu;

private:
    bool _isMoveRangeExtended = false;
    bool _isBottomPanelVisible = false;
    std::string _lastMessage;
    MessageType _lastMessageType = MessageType::Info;
    std::vector<Message> _messages;
    int _gold = 0;
    int _life = 0;
    int _experience = 0;
    int _freeBarricadeCount = 0;
    bool _isFreeBarricadeButtonVisible = false;
    int _killStreak = 0;
    bool _isGameStarted = false;
    int _nextWaveCallCount = 0;
    std::optional<GameOver> _result;
    int _speedButtonUpdateCount = 0;
    bool _isPauseTextVisible = false;
    const StageWaveData* _stageInfo = nullptr;
    bool _isGameProgressBarVisible = true;
    bool _isWaveSkipOn = false;
    int _waveTooltipHideCount = 0;
    TrapType _buildModeTrap = TrapType::Count;
    int _consumableFlashCount = 0;
};

} // namespace kestrune
