// The display's start, its frame, and what it shows or forwards on the battle's behalf.
#include "ui/hud/GameUIManager.h"

#include "battle/GameManager.h"
#include "battle/waves/SpawnManager.h"
#include "core/GameConstants.h"
#include "engine/controls/ProgressBar.h"
#include "engine/controls/Toggle.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/system/Screen.h"
#include "engine/text/Format.h"
#include "engine/text/TextMesh.h"
#include "ui/hud/alerts/GameTextMessage.h"
#include "ui/hud/alerts/NotificationManager.h"
#include "ui/hud/bar/BottomPanel.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/hud/bar/TopPanel.h"
#include "ui/hud/bar/WaveBar.h"
#include "ui/hud/menus/GameOverMenu.h"
#include "ui/hud/menus/PauseMenu.h"
#include "ui/hud/rings/BuildMenu.h"
#include "ui/hud/rings/RangeHighlight.h"
#include "ui/hud/rings/SubBuildMenu.h"
#include "ui/hud/rings/TrapMenu.h"
#include "ui/hud/rings/TrapPreview.h"
#include "ui/windows/Tooltip.h"
#include "ui/windows/UIAnchor.h"
#include "ui/windows/UITextEffect.h"
#include "ui/windows/loadout/LoadOutMenu.h"
#include "ui/windows/loadout/LoadOutWidget.h"
#include "ui/windows/mastery/UpgradeWindow.h"
#include "ui/windows/options/OptionsMenu.h"

#include <cmath>
#include <string>

namespace kestrune {
namespace {

// Enough for tests and playtest to see what was said lately.
constexpr size_t RecordedMessageCount = 16;
// From here on the count-up shows the final total, so that its last frame never shows one coin short.
constexpr float GoldCountUpSnap = 0.95f;
// Larger experience totals are written in thousands, to fit their plaque.
constexpr int LargestPlainExperience = 999999;
// Where the wave tooltip stands beside the wave column.
constexpr Vector3 WaveTooltipOffset{0.8f, -1.0f, 0.0f};

std::string GroupedNumber(int value) {
    return FormatNumber(value, "#,#");
}

} // namespace

void GameUIManager::Describe(Fields& fields) {
    fields.Add("_cameraManager", _cameraManager);
    fields.Add("_finalCamera", _finalCamera);
    fields.Add("_hudCamera", _hudCamera);
    fields.Add("_buildButtonPrefab", _buildButtonPrefab);
    fields.Add("_consumableButtonPrefab", _consumableButtonPrefab);
    fields.Add("_buildButtonDummyPrefab", _buildButtonDummyPrefab);
    fields.Add("_bottomPanel", _bottomPanel);
    fields.Add("_subBuildMenu", _subBuildMenu);
    fields.Add("_speedButton", _speedButton);
    fields.Add("_goldMesh", _goldMesh);
    fields.Add("_restorePreviousSetupButton", _restorePreviousSetupButton);
    fields.Add("_consumableGroup", _consumableGroup);
    fields.Add("_freeBarricadeBuildButton", _freeBarricadeBuildButton);
    fields.Add("_freeBarricadeCountTextMesh", _freeBarricadeCountTextMesh);
    fields.Add("_topPanel", _topPanel);
    fields.Add("_experienceMesh", _experienceMesh);
    fields.Add("_lifeMesh", _lifeMesh);
    fields.Add("_killStreakMesh", _killStreakMesh);
    fields.Add("_waveBarPrefab", _waveBarPrefab);
    fields.Add("_leftPanelTransform", _leftPanelTransform);
    fields.Add("_waveBarTransform", _waveBarTransform);
    fields.Add("_tooltip", _tooltip);
    fields.Add("_waveTooltip", _waveTooltip);
    fields.Add("_nextWaveMessage", _nextWaveMessage);
    fields.Add("_gameProgressBarGroup", _gameProgressBarGroup);
    fields.Add("_gameProgressBar", _gameProgressBar);
    fields.Add("_gameProgressBarMaxFillRatio", _gameProgressBarMaxFillRatio);
    fields.Add("_gameProgressBarMaskTransform", _gameProgressBarMaskTransform);
    fields.Add("_gameProgressBarParticleTransform", _gameProgressBarParticleTransform);
    fields.Add("_gameOverMenu", _gameOverMenu);
    fields.Add("_messageTexts", _messageTexts);
    fields.Add("_loadOutMenu", _loadOutMenu);
    fields.Add("_loadOutWidget", _loadOutWidget);
    fields.Add("_pauseMenu", _pauseMenu);
    fields.Add("_pauseText", _pauseText);
    fields.Add("_optionsMenu", _optionsMenu);
    fields.Add("_startButton", _startButton);
    fields.Add("_notificationManager", _notificationManager);
    fields.Add("_upgradeWindow", _upgradeWindow);
    fields.Add("_trapPreview", _trapPreview);
    fields.Add("_buildMenu", _buildMenu);
    fields.Add("_rangeHighlight", _rangeHighlight);
    fields.Add("_trapMenu", _trapMenu);
    fields.AddHandler<&GameUIManager::OnClickStartButton>("OnClickStartButton", *this);
    fields.AddHandler<&GameUIManager::OnClickRestoreButton>("OnClickRestoreButton", *this);
    fields.AddHandler<&GameUIManager::OnClickSpeedButton>("OnClickSpeedButton", *this);
    fields.AddHandler<&GameUIManager::PauseButtonDown>("PauseButtonDown", *this);
    fields.AddHandler<&GameUIManager::PauseButtonUp>("PauseButtonUp", *this);
    fields.AddHandler<&GameUIManager::TogglePauseMenu>("TogglePauseMenu", *this);
    fields.AddHandler<&GameUIManager::OnClickExitGame>("OnClickExitGame", *this);
    fields.AddHandler<&GameUIManager::OnClickRestartGame>("OnClickRestartGame", *this);
    fields.AddHandler<&GameUIManager::ToggleOptionsMenu>("ToggleOptionsMenu", *this);
}

void GameUIManager::Start() {
    // Set before the other steps, so that code they lead to can already find the display through
    // Instance.
    Instance = this;
    AdjustResolution();
    // The deck buttons come before the load-out offer, which is decided from the counts of empty
    // and filled places returned here.
    const DeckCount deck = MakeDeckButtons();
    MakeConsumableButton();
    // The first frame greys what the player cannot afford, and the text starts at the current total.
    _goldChanged = true;
    // With both ends of the count-up equal, the first frames show the total itself instead of
    // counting up from zero.
    _goldCurrentText = _gold;
    UpdateSpeedButtons();
    OfferLoadOut(deck);
    if (_restorePreviousSetupButton)
        _restorePreviousSetupButton->SetActive(GameManager::Instance &&
                                               GameManager::Instance->IsRestoreAvailable());
    if (_freeBarricadeBuildButton) {
        _freeBarricadeBuildButton->TooltipOnly = true;
        _freeBarricadeBuildButton->IsFreeBarricadeButton = true;
    }
    // Applies the stored flag to the text object, so that the two agree whatever state the object
    // was in.
    TogglePauseText(_isPauseTextVisible);
}

void GameUIManager::OnScreenResize() {
    AdjustResolution();
}

// Lifts the top panel and the load-out tab by half the extra height of a tall screen. If the width
// fits the base 2 times and the height 2.5 times, m is 2 and the ratios are 1 and 1.25. With a
// BaseHeight of 640, say, that gives 160 extra rows and a raise of 80 pixels, or 0.8 world units
// at 100 pixels each. It runs at the start and again on every resize.
void GameUIManager::AdjustResolution() {
    // The base screen's shape; a taller screen shows extra rows at the top and bottom.
    const float sx = static_cast<float>(Screen::Width()) / (GameConstants::BaseScreenWidth * 100.0f);
    const float sy = static_cast<float>(Screen::Height()) / (GameConstants::BaseScreenHeight * 100.0f);
    const float m = std::min(sx, sy);
    float raise = 0.0f;
    // A screen size of zero makes m zero, and the first test then keeps the ratios from being
    // divided by it. A screen that is wider than the base shape leaves the raise at 0.
    if (m > 0.0f && sy / m > sx / m) {
        int extra = static_cast<int>(std::ceil((sy / m - sx / m) * Screen::BaseHeight));
        // An even number of rows splits into two whole halves: 161 becomes 162, so the raise is 81
        // whole pixels.
        if (extra % 2 != 0)
            ++extra;
        raise = static_cast<float>(extra) * 0.5f / 100.0f;
    }
    if (_topPanel)
        _topPanel->YPositionOffset = raise;
    if (_loadOutWidget) {
        // Shift is given only the difference from the last raise, so that repeated resizes do not
        // add up: going from 0.8 to 0.5 moves the tab by -0.3. The top panel's offset above is
        // absolute and needs no such memory.
        _loadOutWidget->Shift(raise - _loadOutTabRaise);
        _loadOutTabRaise = raise;
    }

    // The bar fills the strip that a notch leaves at the left edge; a screen without one has no room for it.
    if (Screen::SafeArea().x <= 0.0f)
        _isGameProgressBarAllowed = false;
    else
        _gameProgressBarMaxFillRatio = UIAnchor::CalcScreenHeight() * 0.25f;
    // Nothing in this method raises the flag again, so once it has been cleared a later resize
    // keeps the group off.
    if (_gameProgressBarGroup)
        _gameProgressBarGroup->SetActive(_isGameProgressBarAllowed);
}

// Passes a change of gold on to the buttons and rings first, then advances the count-up, the
// consumable cooldown, the input and, once the battle has started, the wave column and the
// notifications.
void GameUIManager::Update() {
    GameManager* const battle = GameManager::Instance.Get();
    // SetGold only raises this flag, so several changes within one frame cost a single pass over
    // the buttons, with the latest total.
    if (_goldChanged) {
        // Restarting the timer here, ahead of UpdateGoldText, lets the count-up begin in this same
        // frame.
        _goldChangeTimer = 0.0f;
        for (const Ref<BuildButton>& button : _availableButtons) {
            if (button)
                button->UpdateGold(_gold);
        }
        if (_buildMenu)
            _buildMenu->UpdateGold(_gold);
        if (_subBuildMenu)
            _subBuildMenu->UpdateGold(_gold);
        if (_trapMenu)
            _trapMenu->UpdateGold(_gold);
        _goldChanged = false;
    }
    UpdateGoldText();
    if (battle && battle->GetConsumableSkill()) {
        const float progress = battle->GetConsumableSkill()->Progress();
        for (const Ref<BuildButton>& button : _consumableButtons) {
            if (button)
                button->SetCooldown(progress);
        }
    }
    Process_BackKey();
    UpdatePauseHold();
    // Before the start the wave column and the notifications are not advanced at all.
    if (_isGameStarted) {
        UpdateWaveColumn();
        if (_notificationManager && battle) {
            const Vector2 view = _finalCamera ? _finalCamera->Owner().LocalPosition() : Vector2{};
            _notificationManager->UpdateNotifications(battle->PlayingTime(), view);
        }
    }
}

void GameUIManager::UpdateGoldText() {
    // The timer is left just past the limit when a count-up ends, which stops the text from being
    // rebuilt every frame until the next change.
    if (_goldChangeTimer > _goldChangeTime)
        return;
    // Unscaled time keeps the count-up at the same pace in a pause, slow motion or double speed.
    _goldChangeTimer += Time::UnscaledDelta();
    float p = _goldChangeTimer / _goldChangeTime;
    if (p > GoldCountUpSnap)
        p = 1.0f;
    // Going from 100 to 300, the text reads 200 after 0.125 of the 0.25 seconds. From 0.2375
    // seconds on, p is 1 and it reads 300. The same formula counts down when gold is spent.
    const float shown =
        static_cast<float>(_goldCurrentText) + p * static_cast<float>(_gold - _goldCurrentText);
    if (_goldMesh)
        _goldMesh->SetText(std::to_string(static_cast<int>(shown)));
}

void GameUIManager::SetGold(int gold) {
    // The count-up starts from the previous total, not from the number on screen: if 250 arrives
    // while the text is still climbing from 100 to 200, it goes on from 200.
    _goldCurrentText = _gold;
    _gold = gold;
    _goldChanged = true;
}

void GameUIManager::SetLife(int life) {
    _life = life;
    if (_lifeMesh)
        _lifeMesh->SetText(std::to_string(life));
}

void GameUIManager::SetKillStreak(int streak) {
    _killStreak = streak;
    if (_killStreakMesh)
        _killStreakMesh->SetText(std::to_string(streak));
}

void GameUIManager::UpdateExperienceText(int value) {
    _experience = value;
    if (!_experienceMesh)
        return;
    // The division drops the remainder: 999999 is written in full, while 1234567 becomes 1,234k.
    if (value > LargestPlainExperience)
        _experienceMesh->SetText(GroupedNumber(value / 1000) + "k");
    else
        _experienceMesh->SetText(GroupedNumber(value));
}

void GameUIManager::SetFreeBarricadeBuildButtonVisibility(bool flag) {
    if (flag)
        ShowFreeBarricadeButton();
    else if (_freeBarricadeBuildButton)
        _freeBarricadeBuildButton->Owner().SetActive(false);
}

void GameUIManager::SetFreeBarricadeCount(int count) {
    // The count alone decides whether the button shows: 0 or less hides it, and 1 or more sets it
    // up again through ShowFreeBarricadeButton.
    SetFreeBarricadeBuildButtonVisibility(count > 0);
    if (_freeBarricadeCountTextMesh)
        _freeBarricadeCountTextMesh->SetText(std::to_string(count));
}

void GameUIManager::ShowFreeBarricadeButton() {
    if (!_freeBarricadeBuildButton)
        return;
    BuildButton& button = *_freeBarricadeBuildButton;
    button.Owner().SetActive(true);
    // A free barricade costs nothing, so the button shows its count and no price.
    button.IsFreeBarricadeButton = true;
    button.SetType(TrapType::Barricade);
    button.SetPriceVisibility(false);
    button.SetGameUIManager(this);
}

void GameUIManager::UpdateSpeedButtons() {
    // The toggle follows the clock and not the click, so it reads off before the start and
    // whenever the scale is below 2, as in slow motion.
    if (_speedButton)
        _speedButton->SetOn(_isGameStarted && Time::Scale() >= 2.0f);
}

void GameUIManager::ShowMessage(std::string_view message, Color color, MessageType type) {
    if constexpr (GameConstants::IsCinematicMode)
        return;
    // Dropping the oldest before adding keeps the record at 16 at most; the seventeenth message
    // pushes out the first.
    if (_messages.size() >= RecordedMessageCount)
        _messages.erase(_messages.begin());
    _messages.push_back({std::string(message), color, type});
    // The enum's order is the order of the text lines: Info is 0, Warning 1 and KillStreak 2.
    // Count is 3, which lies outside the array, so such a message is recorded but not shown. A new
    // type needs its own line in _messageTexts.
    const auto line = static_cast<size_t>(type);
    if (line < _messageTexts.size() && _messageTexts[line])
        _messageTexts[line]->ShowMessage(message, color);
}

void GameUIManager::FlashConsumableButtons() {
    // Counted even when there is no button to flash, so the counter tells how often a flash was
    // asked for.
    ++_consumableFlashCount;
    for (const Ref<BuildButton>& button : _consumableButtons) {
        if (button)
            button->Flash();
    }
}

void GameUIManager::OnNextWaveCall() {
    if (_nextWaveMessage)
        _nextWaveMessage->Init();
}

void GameUIManager::ShowGameOver(bool victory, int gem, int gainedEXP, int lastEXP, bool isFirstClear) {
    // The first result stands: later calls, from here or from the endless variant, change neither
    // the record nor the window.
    if (_hasResult)
        return;
    _hasResult = true;
    _result = {
        .isVictory = victory, .gem = gem, .exp = gainedEXP, .lastEXP = lastEXP, .isFirstClear = isFirstClear};
    if (_gameOverMenu)
        _gameOverMenu->Show(victory, gem, gainedEXP, lastEXP, isFirstClear);
}

void GameUIManager::ShowGameOverEndlessMode(int gainedEXP, int lastEXP) {
    if (_hasResult)
        return;
    _hasResult = true;
    // An endless run is recorded as a victory; gem and isFirstClear are not named and keep their
    // defaults of 0 and false.
    _result = {.isVictory = true, .isEndless = true, .exp = gainedEXP, .lastEXP = lastEXP};
    if (_gameOverMenu)
        _gameOverMenu->ShowEndlessMode(gainedEXP, lastEXP);
}

void GameUIManager::TogglePauseText() {
    TogglePauseText(!_isPauseTextVisible);
}

void GameUIManager::TogglePauseText(bool flag) {
    _isPauseTextVisible = flag;
    if (_pauseText)
        _pauseText->SetActive(flag);
}

void GameUIManager::SetGameProgressBarVisibility(bool isVisible) {
    // Hiding also withdraws the permission, and this method does not give it back, so a later call
    // with true leaves the group off.
    if (!isVisible)
        _isGameProgressBarAllowed = false;
    if (_gameProgressBarGroup)
        _gameProgressBarGroup->SetActive(isVisible && _isGameProgressBarAllowed);
}

bool GameUIManager::IsBottomPanelVisible() const {
    return _bottomPanel && _bottomPanel->IsVisible();
}

bool GameUIManager::IsMoveRangeExtended() const {
    // Only the build ring and the trap ring count here; an open sub-build menu does not widen the
    // range.
    return (_buildMenu && _buildMenu->IsVisible()) || (_trapMenu && _trapMenu->IsVisible());
}

int GameUIManager::ShowTooltip(TrapType type, Vector3 globalPos) {
    // With no panel there is no view to name, so the answer is -1, as in the other overloads.
    if (!_waveTooltip)
        return -1;
    return _waveTooltip->Show(type, globalPos, Tooltip::HAnchor::Center, Tooltip::VAnchor::Bottom);
}

int GameUIManager::ShowTooltip(ConsumableTrapType type, Vector3 globalPos) {
    if (!_waveTooltip)
        return -1;
    return _waveTooltip->Show(type, globalPos, Tooltip::HAnchor::Center, Tooltip::VAnchor::Bottom);
}

int GameUIManager::ShowTooltip(const WaveData& data, int waveIndex, bool isBlinking) {
    if (!_waveTooltip)
        return -1;
    // A panel at (-5, 3) puts the tooltip at (-4.2, 2) on the panel's own depth, as the offset's z
    // is 0. Without a panel the offset itself serves as the world position.
    Vector3 position = WaveTooltipOffset;
    if (_leftPanelTransform) {
        const Object& panel = *_leftPanelTransform;
        position =
            Vector3{panel.WorldPosition().x, panel.WorldPosition().y, panel.WorldZ()} + WaveTooltipOffset;
    }
    return _waveTooltip->Show(data, waveIndex, isBlinking, position, Tooltip::HAnchor::Center,
                              Tooltip::VAnchor::Bottom);
}

int GameUIManager::ShowTooltip(std::string_view title, std::string_view desc, Vector3 globalPos,
                               bool autoWidth) {
    if (!_waveTooltip)
        return -1;
    return _waveTooltip->Show(title, desc, globalPos, Tooltip::HAnchor::Center, Tooltip::VAnchor::Bottom,
                              autoWidth);
}

bool GameUIManager::HideTooltip(int viewIndex) {
    // The display's own shows go to the wave panel, the rings' to the other one; a view index belongs to one.
    bool isHidden = false;
    if (_tooltip)
        isHidden = _tooltip->Hide(viewIndex);
    // Hide stands to the left of the "or" so that it is called even when the first panel has
    // already answered true; the other way round it would be skipped.
    if (_waveTooltip)
        isHidden = _waveTooltip->Hide(viewIndex) || isHidden;
    return isHidden;
}

bool GameUIManager::HideWaveTooltip() {
    // The route preview is cleared whether or not a panel exists or is visible. ForceHide takes no
    // view index, so this closes the panel whichever show opened it.
    if (GameManager::Instance)
        GameManager::Instance->CursorPreviewWaveData = nullptr;
    return _waveTooltip && _waveTooltip->ForceHide();
}

Object* GameUIManager::HudObject() const {
    // Looked up by name at each call, so renaming the child in the scene breaks the lookup.
    return Owner().Find("HUD");
}

} // namespace kestrune
