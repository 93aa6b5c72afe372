/*
 * Carries a battle from its first wave to its saved result. NextWave starts the battle on its
 * first call and afterwards calls waves early through Coroutine_NextWave. A battle is scored
 * either by Coroutine_ShowVictory or, with the endless rune, by EndBattleAtZeroLife; both add the
 * stage's base experience, read the old record and only then call SaveGameResult, which may
 * overwrite that record. SaveGameResult does nothing unless _isVictory is set, so whoever starts
 * the victory routine must have set it before the routine's wait is over.
 */
#include "battle/GameManager.h"

#include "battle/effects/EffectManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/waves/SpawnManager.h"
#include "combat/traps/Trap.h"
#include "combat/traps/Trap_Spawner.h"
#include "combat/units/DynamicObstacleManager.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/services/AchievementManager.h"
#include "core/services/LeaderboardManager.h"
#include "core/text/TextManager.h"
#include "engine/scene/Time.h"
#include "map/Field.h"
#include "map/paths/RouteInfo.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/rings/BuildMenu.h"
#include "ui/hud/rings/TrapMenu.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr int EarlyCallGold = 50;
constexpr float VictoryDelay = 3.0f;
// A clear with all three gems scores a little more.
constexpr float ThreeGemFactor = 1.1f;
// The smoke round the next-wave button when a wave is called early.
constexpr int SmokePuffCount = 16;
constexpr Vector2 SmokePuffSpread{0.25f, 0.15f};
constexpr float SmokePuffMinForce = 0.3f;
constexpr float SmokePuffMaxForce = 0.5f;
constexpr int SmokePuffOrder = 200;
constexpr float SmokePuffScale = 0.6f;
// A remembered rally tile that no map has.
constexpr int NoRallyPoint = -1;

const Color White{1.0f, 1.0f, 1.0f, 1.0f};

bool IsRuneOn(DifficultyType rune) {
    return UserProfile::StageProfile()->_difficultyState[rune];
}

// Custom maps keep their records apart from the other stages. The result may be null, which
// callers treat as a stage without a clear.
const StageClearInfo* ClearRecord(const StageData& stage) {
    const UserGameProfile& profile = *UserProfile::GameProfile();
    return stage.IsCustomMap() ? profile.GetCustomStageClearInfo(stage.UniqueID)
                               : profile.GetStageClearInfo(stage.UniqueID);
}

// The amount comes from the DataManager's entry for the selected stage's id; with no stage
// selected or no such entry it is 0.
int BaseEXP() {
    const StageData* const stage = UserProfile::SelectedStageData;
    const StageData* const record = stage ? DataManager::GetStageData(stage->UniqueID) : nullptr;
    return record ? record->BaseEXP : 0;
}

} // namespace

// Returns false only when an early call is refused; the first call starts the battle and returns
// true.
bool GameManager::NextWave() {
    GameConstants::PlaySFX("warcry");
    if (_isGameStarted) {
        // One early call to a countdown: another while the first is still running it down would pay and
        // count a second time for the same wave.
        if (!_spawnManager->WaveSkipEnabled() || _spawnManager->_shouldFastForwardToNextWave)
            return false;
        StartRoutine("Coroutine_NextWave", Coroutine_NextWave());
        return true;
    }
    _isGameStarted = true;
    // Taken once, at the start of the battle, so traps built or sold during the waves do not
    // change what the next restore offers.
    RememberLayout();
    Sound::PlayMusic("StageBGM");
    if (_uiManager)
        _uiManager->GameStart();
    TutorialManager::HideTutorial(TutorialType::Start);
    if (_uiManager)
        _uiManager->ShowMessage(fmt::format("{} 1", TextManager::GetLocalizedText("@UI_Wave")), White,
                                GameUIManager::MessageType::Info);
    _spawnManager->StartSpawn();
    return true;
}

// Replaces the stored layout that RestoreLastSetup reads. The restore buys traps in list order, so
// when gold runs short the scan by rows and columns decides which ones come back.
void GameManager::RememberLayout() {
    std::vector<TrapInstallInfo> layout;
    const auto remember = [&](const Tile& tile, const Trap* trap) {
        // A prebuilt trap is not the player's purchase; with a record of it, the restore would try
        // to buy it.
        if (!trap || trap->IsPrebuilt)
            return;
        // A kind without a rally tile, or a spawner that has none yet, gets none back from the restore.
        TrapInstallInfo info{.Type = trap->Type(),
                             .Row = tile.Row(),
                             .Col = tile.Col(),
                             .RallyPointRow = NoRallyPoint,
                             .RallyPointCol = NoRallyPoint,
                             .Direction = trap->Direction(),
                             .Tier = trap->Tier()};
        if (const auto* spawner = dynamic_cast<const Trap_Spawner*>(trap);
            spawner && spawner->_rallyPointTile) {
            info.RallyPointRow = spawner->_rallyPointTile->Row();
            info.RallyPointCol = spawner->_rallyPointTile->Col();
        }
        layout.push_back(info);
    };
    for (int row = 0; row < _field->Height(); ++row) {
        for (int col = 0; col < _field->Width(); ++col) {
            const Tile* const tile = _field->GetTile(row, col);
            if (!tile)
                continue;
            // Listed before the other trap of the same tile, so the restore also handles it first.
            remember(*tile, tile->_trapInstallableBarricade.Get());
            remember(*tile, tile->_installedTrap.Get());
        }
    }
    UserProfile::StageProfile()->TrapInstallInfos = std::move(layout);
}

Routine GameManager::Coroutine_NextWave() {
    if (_consumableSkill)
        _consumableSkill->Update(_spawnManager->InterWaveTime());
    SetGold(_gold + EarlyCallGold);
    GameConstants::PlaySFX("metal_lock");
    if (_uiManager)
        _uiManager->OnNextWaveCall();
    _spawnManager->NextWave();
    _nextWaveLoop = Sound::PlayLoop("UI_StageIconRise", Owner());

    if (_callNextWaveButton) {
        EffectManager::SpawnUISmokeBurst(_callNextWaveButton->LocalPosition(), SmokePuffSpread,
                                         SmokePuffCount, SmokePuffMinForce, SmokePuffMaxForce, SmokePuffOrder,
                                         SmokePuffScale);
    }

    ++_rushCount;
    // The first wave comes from StartSpawn and cannot be rushed. With 10 waves, the ninth early
    // call makes 9 + 1 = 10 and earns the achievement.
    if (_spawnManager->WaveCount() == _rushCount + 1)
        AchievementManager::SetAchievement(AchievementType::Impatient);
    // The same flag makes NextWave refuse another early call, so the looping sound lasts as long
    // as that refusal.
    while (_spawnManager->_shouldFastForwardToNextWave)
        co_await NextFrame();
    _nextWaveLoop.Stop();
    GameConstants::PlaySFX("coinpickup2");
}

// Showing plays the sound and the flash at each call, even if the button is already visible;
// hiding does neither.
void GameManager::SetCallNextWaveButtonVisibility(bool visibility) {
    if (!_callNextWaveButton)
        return;
    if (!visibility) {
        _callNextWaveButton->SetActive(false);
        return;
    }
    GameConstants::PlaySFX("shaker");
    _callNextWaveButton->SetActive(true);
    EffectManager::SpawnUIFlasher(_callNextWaveButton->LocalPosition(), 239);
}

Routine GameManager::Coroutine_ShowVictory() {
    if (_uiManager) {
        if (_uiManager->_trapMenu && _uiManager->_trapMenu->IsVisible())
            _uiManager->_trapMenu->Hide(false);
        if (_uiManager->_buildMenu && _uiManager->_buildMenu->IsVisible())
            _uiManager->_buildMenu->Hide(false);
        _uiManager->HideWaveTooltip();
    }
    // Units may still reach the portal during this wait. The gems are worked out from _life
    // afterwards, so those losses count.
    co_await Wait(VictoryDelay);

    SetEXP(_earnedEXP + BaseEXP());
    const StageData* const stage = UserProfile::SelectedStageData;
    const StageClearInfo* const record = stage ? ClearRecord(*stage) : nullptr;
    const int lastEXP = record ? record->MaxEXP : 0;
    // Both values are copied out before SaveGameResult, which may change the record behind the
    // pointer. A record without gems still counts as not cleared.
    const bool isFirstClear = !record || record->Gem == 0;
    SaveGameResult();
    if (_uiManager)
        _uiManager->ShowGameOver(true, GameConstants::CalcGemCount(_life), _earnedEXP, lastEXP, isFirstClear);
    GameConstants::PlaySFX("victory");
    Sound::PlayMusic("Victory");
    AchievementManager::OnStageClear(_life, UserProfile::StageProfile()->_difficultyState, _isBarricadeBuilt,
                                     _isDoorHit, _isBoulderUsed, _builtTrapCount, _consumableUseCount);
}

// Without the endless rune this is a defeat, and nothing is saved. With it, running out of lives
// is the normal end of the run and is scored like a victory.
void GameManager::EndBattleAtZeroLife() {
    PauseGame(true);
    if (!IsEndlessByRune()) {
        if (_uiManager)
            _uiManager->ShowGameOver(false, 0, 0, 0, false);
        return;
    }
    if (_isVictory)
        return;
    // Lets SaveGameResult through and also makes a second call return above, before the base
    // experience is added again.
    _isVictory = true;
    SetEXP(_earnedEXP + BaseEXP());
    const StageData* const stage = UserProfile::SelectedStageData;
    const StageClearInfo* const record = stage ? ClearRecord(*stage) : nullptr;
    const int lastEXP = record ? record->MaxEndlessEXP : 0;
    SaveGameResult();
    if (_uiManager)
        _uiManager->ShowGameOverEndlessMode(_earnedEXP, lastEXP);
}

void GameManager::SaveGameResult() {
    const StageData* const stage = UserProfile::SelectedStageData;
    if (!_isVictory || !stage)
        return;
    UserGameProfile& profile = *UserProfile::GameProfile();
    const UserStageProfile& stageProfile = *UserProfile::StageProfile();
    const int gem = GameConstants::CalcGemCount(_life);
    const StageClearInfo* const record = ClearRecord(*stage);
    // The first clear's bonus goes with the first result that has gems, which is what makes a stage
    // cleared; paid for a result without any, it would be paid again at the real first clear.
    const int gemBonus = (!record || record->Gem == 0) && gem > 0 ? stage->GemBonus : 0;

    bool isEndless = false;
    int runeCount = 0;
    for (size_t i = 0; i < ToIndex(DifficultyType::Count); ++i) {
        const auto rune = static_cast<DifficultyType>(i);
        if (rune == DifficultyType::Breeze || !stageProfile._difficultyState[rune])
            continue;
        if (rune == DifficultyType::Infinity)
            isEndless = true;
        else
            ++runeCount;
    }
    // Breeze is never counted, and an endless run records no runes at all. Breeze with two
    // ordinary runes gives 2; with Infinity added it gives 0.
    const int clearRuneCount = isEndless ? 0 : runeCount;
    const bool isInfinity = IsRuneOn(DifficultyType::Infinity);
    const float ratio = stageProfile.CalcExpRatio();

    if (stage->IsCustomMap()) {
        // A test run of a custom map leaves no record. Custom maps in general add nothing to the
        // profile's total experience or gems.
        if (!UserProfile::IsTestingCustomMap()) {
            const int exp = static_cast<int>(ratio * static_cast<float>(_earnedEXP) + 0.5f);
            profile.SetCustomStageClearInfo(stage->UniqueID, gem, exp, clearRuneCount, isInfinity);
        }
    } else {
        const float factor = !isEndless && gem == 3 ? ThreeGemFactor : 1.0f;
        // Rounded to the nearest whole. With 1000 earned, a ratio of 1.5 and three gems outside
        // endless mode, the result is 1.1 * 1500 = 1650.
        const int exp = static_cast<int>(factor * (ratio * static_cast<float>(_earnedEXP)) + 0.5f);
        const UserGameProfile::Gains gains =
            profile.SetStageClearInfo(stage->UniqueID, gem, exp, clearRuneCount, isInfinity);
        // The totals grow by the returned gains, not by the whole result, so a replay that gains
        // nothing adds nothing. The total must be updated before the leaderboard report below,
        // which reads it back.
        profile.SetEXP(profile.EXP() + gains.exp);
        profile.Gem += gemBonus + gains.gem;
        if (gains.exp > 0) {
            LeaderboardManager::ReportTotalScore(profile.EXP());
            LeaderboardManager::ReportScore(stage->UniqueID, exp);
        }
    }
    UserProfile::Instance->Save();
}

// Resets state that is reached through static calls and so does not end with this object:
// obstacles, routes, the time scale and the sound. Otherwise a pause or a changed speed could
// carry over into what runs next.
void GameManager::FinishGame() {
    DynamicObstacleManager::Clear();
    RouteInfo::Clear();
    Time::SetScale(1.0f);
    Sound::Unpause();
    Sound::StopAll();
}

} // namespace kestrune
