/*
 * Builds a battle from the stage, level and wave chosen in the user profile, then keeps its clock,
 * gold, life and experience and tests for victory. Start loads the shared data and runs the
 * set-up, which builds the map first because later steps read from it; a missing level or broken
 * data leads back to the stage map. _isSetUp is raised at the end of a full set-up, and Update and
 * LateUpdate do nothing without it. The economy setters store a new total and pass it to the
 * display if there is one, and life at zero or less also ends the battle. The debug spawner at the
 * end is a routine steered by a flag, a unit kind and an interval.
 */
#include "battle/GameManager.h"

#include "battle/tutorial/TutorialManager.h"
#include "battle/waves/SpawnManager.h"
#include "combat/traps/Trap.h"
#include "combat/traps/consumables/ConsumableSkill.h"
#include "combat/units/DynamicObstacleManager.h"
#include "combat/units/Formula.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/settings/OptionManager.h"
#include "engine/controls/ProgressBar.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "map/Field.h"
#include "map/terrain/LavaBackground.h"
#include "platform/base/Log.h"
#include "ui/hud/GameUIManager.h"

#include <cmath>
#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr int BaseLife = 20;
constexpr int BreezeLife = 40;
// Below the map the view may go a little further, for the build bar.
constexpr float CameraDownOffset = 0.12f;
constexpr float BreezeSpawnIntervalFactor = 1.3f;
constexpr float ScytheSpawnIntervalFactor = 0.9f;
constexpr float NilGoldFactor = 0.9f;
// The victory rules: no trap has acted for this long, or no enemy has been alive for this long.
constexpr float TrapIdleVictoryTime = 40.0f;
constexpr float EnemyAbsentVictoryTime = 20.0f;
// Also the shortest interval that DecreaseSpawnInterval can leave when it starts from the default
// of 1.
constexpr float ManualSpawningIntervalStep = 0.5f;

// Without a stage profile every rune counts as off.
bool IsRuneOn(DifficultyType rune) {
    const UserStageProfile* const stage = UserProfile::StageProfile();
    return stage && stage->_difficultyState[rune];
}

// Level 1 is the starting level and gives nothing: with an IntValue of 2, level 4 adds 2 * (4 - 1)
// = 6. A type without data adds 0.
int AccountUpgradeBonus(ScalableUpgradeType type) {
    const ScalableUpgradeData* const data = DataManager::GetScalableUpgradeData(type);
    if (!data)
        return 0;
    return data->IntValue * (UserProfile::UpgradeProfile()->GetUpgradeLevel(type) - 1);
}

} // namespace

GameManager::~GameManager() = default;

void GameManager::Describe(Fields& fields) {
    fields.Add("_field", _field);
    fields.Add("_lava", _lava);
    fields.Add("_cameraManager", _cameraManager);
    fields.Add("_uiManager", _uiManager);
    fields.Add("_spawnManager", _spawnManager);
    fields.Add("_callNextWaveButton", _callNextWaveButton);
    fields.Add("_killstreakProgressBar", _killstreakProgressBar);
    fields.Add("_beamPrefab", _beamPrefab);
    fields.Add("_bloomFilter", _bloomFilter);
    fields.Add("_liquid", _liquid);
}

void GameManager::Start() {
    Instance = this;
    OptionManager::Init();
    DataManager::Init();
    UserProfile::Init();
    Formula::Init();
    if (UserProfile::SelectedLevelName().empty()) {
        LeaveForStageMap();
        return;
    }
    // A stage's level or wave file that does not hold what it should is told and the battle left, for the
    // map may be a player's own.
    try {
        SetUpBattle();
        // Reached when SetUpBattle has returned without throwing, so a half-built battle is not
        // updated.
        _isSetUp = true;
    } catch (const DataError& error) {
        Log::Error(error.what());
        LeaveForStageMap();
    }
}

void GameManager::LeaveForStageMap() {
    // Nothing else of the battle may act, neither in this frame nor later, on what was never built.
    Instance = nullptr;
    _isSetUp = false;
    SetEnabled(false);
    StopAllRoutines();
    if (_spawnManager) {
        _spawnManager->StopAllRoutines();
        _spawnManager->Owner().SetActive(false);
    }
    if (_uiManager)
        _uiManager->Owner().SetActive(false);
    World::LoadScene("Stage");
}

void GameManager::SetUpBattle() {
    const StageData* const stage = UserProfile::SelectedStageData;
    Sound::PlayMusic("SetupBGM");
    BuildMap();
    SetUpLava();

    // The stage's allowance and the map's own add up: 2 from the stage and 1 from the map give 3.
    // Without a stage the map's count stands alone.
    SetFreeBarricadeCount((stage ? stage->FreeBarricadeCount : 0) + _field->FreeBarricadeCount());
    if (_freeBarricadeCount > 0 && _uiManager)
        _uiManager->SetFreeBarricadeBuildButtonVisibility(true);

    _sacrificialPitInfos.clear();
    // The position in the field's list becomes the pit's index, so both lists must keep the same
    // order.
    for (size_t i = 0; i < _field->SacrificialPitDatas().size(); ++i)
        _sacrificialPitInfos.emplace_back(_field->SacrificialPitDatas()[i], static_cast<int>(i));

    AliveEnemyUnitCount = 0;
    CalcLifeAndGold();

    if (_cameraManager) {
        _cameraManager->SetScreenSize(_field->WorldSize(), 0.0f, CameraDownOffset, 0.0f, 0.0f);
        _cameraManager->MoveToCenter();
    }
    SetUpConsumable();
    // The manual spawning flag is off by default, so this routine ends at its first check, one
    // frame later, unless the flag was switched on by then.
    StartRoutine("Coroutine_ManualSpawning", Coroutine_ManualSpawning());
    StartRoutine("Coroutine_SpawnCursorPathWisp", Coroutine_SpawnCursorPathWisp());
    ShowStageTutorial();
    // Runes go before the waves, so the spawn interval and gold multipliers are already final when
    // the spawn manager is given this object.
    ApplyRunes();
    InitWaves();
    SetBloomState(OptionManager::UseBloomFilter());
    SetLiquidState(OptionManager::ShowLiquid());
    // Both times are static and outlive a battle, while _playingTime starts again at 0. A leftover
    // of 300 would make the idle time negative for the first 300 seconds and hold back both
    // time-based victory rules.
    Trap::LastActivateTime = 0.0f;
    Unit::LastActivateTime = 0.0f;
    Application::SetSleepTimeout(SleepTimeout::NeverSleep);
}

void GameManager::BuildMap() {
    const StageData* const stage = UserProfile::SelectedStageData;
    const std::string levelName = UserProfile::SelectedLevelName();
    _isCustomMap = stage && stage->IsCustomMap();
    if (_isCustomMap)
        _field->Init(stage->RootFolder, levelName);
    else
        _field->Init(levelName);
}

void GameManager::SetUpLava() {
    _isLavaExists = false;
    if (!_lava)
        return;
    _lava->ShowUnder(*_field);
    // ShowUnder decides whether this map shows lava; the object's active state is read back as the
    // answer. SetLiquidState does nothing while the flag is false, so this must run before it.
    _isLavaExists = _lava->Owner().IsActiveSelf();
}

void GameManager::SetUpConsumable() {
    UserStageProfile& profile = *UserProfile::StageProfile();
    // A reference into the profile: every change to it below also changes the player's stored
    // choice.
    ConsumableTrapType& chosen = profile.ConsumableDeck;
    // A release version drops a choice that has no data or is still locked; other versions keep
    // it, so locked consumables can be tried.
    if (chosen != ConsumableTrapType::Count && GameConstants::IsReleaseVersion) {
        const ConsumableTrapData* const data = DataManager::GetConsumableTrapData(chosen);
        if (!data || !data->UnlockCondition.IsUnlocked())
            chosen = ConsumableTrapType::Count;
    }
    if (chosen != ConsumableTrapType::Count)
        _consumableSkill = std::make_unique<ConsumableSkill>(chosen);
    // The stage that explains consumables hands one to a player who has none.
    constexpr std::string_view ConsumableStage = "LostRoyals";
    const StageData* const stage = UserProfile::SelectedStageData;
    // Tested after the lock check, so a player whose locked choice was just dropped gets the gift
    // too.
    if (chosen == ConsumableTrapType::Count && stage && stage->UniqueID == ConsumableStage &&
        !UserProfile::GameProfile()->IsStageCleared(ConsumableStage)) {
        chosen = ConsumableTrapType::Snare;
        _consumableSkill = std::make_unique<ConsumableSkill>(ConsumableTrapType::Snare);
    }
}

void GameManager::ShowStageTutorial() {
    const StageData* const stage = UserProfile::SelectedStageData;
    if (!stage)
        return;
    const std::string& id = stage->UniqueID;
    if (id == "FirstBlood") {
        Object* const hud = _uiManager ? _uiManager->Owner().Find("HUD") : nullptr;
        TutorialManager::ShowTutorial(TutorialType::WelcomeMessage1, hud);
    } else if (id == "Crossroads" || id == "Slit") {
        TutorialManager::ShowTutorial(TutorialType::Boulder);
    } else if (id == "LostRoyals") {
        TutorialManager::ShowTutorial(TutorialType::ConsumableDesc);
    } else if (id == "Arena") {
        TutorialManager::ShowTutorial(TutorialType::SpawnerDesc);
    }
}

// The factors multiply, so Breeze and Scythe together give 1.3 * 0.9 = 1.17. A second call would
// apply them again; set-up calls this once.
void GameManager::ApplyRunes() {
    if (IsRuneOn(DifficultyType::Breeze))
        _spawnIntervalMultiplier *= BreezeSpawnIntervalFactor;
    if (IsRuneOn(DifficultyType::Scythe))
        _spawnIntervalMultiplier *= ScytheSpawnIntervalFactor;
    if (IsRuneOn(DifficultyType::Nil))
        _goldMultiplier *= NilGoldFactor;
}

void GameManager::InitWaves() {
    // A stage without a wave name has no wave list to play, so it runs endless even with the rune
    // off.
    const bool isEndless = IsEndlessByRune() || UserProfile::SelectedWaveName().empty();
    if (isEndless) {
        _spawnManager->InitEndless(*this);
        if (_uiManager)
            _uiManager->SetGameProgressBarVisibility(false);
    } else {
        _spawnManager->Init(*this);
    }
}

bool GameManager::IsEndlessByRune() const {
    return IsRuneOn(DifficultyType::Infinity) ||
           (!UserProfile::EditingMapName.empty() && UserProfile::ForceInfiniteMode);
}

// Works out both totals from scratch and overwrites the current ones, so a call after gold was
// spent would give it back.
void GameManager::CalcLifeAndGold() {
    SetLife(IsRuneOn(DifficultyType::Breeze) ? BreezeLife : BaseLife);
    SetLife(_life + AccountUpgradeBonus(ScalableUpgradeType::LifeBonus));
    // Comes after the upgrade bonus, so this rune leaves exactly 1 life whatever was added before.
    if (IsRuneOn(DifficultyType::Blood))
        SetLife(1);
    int levelBonus = GameConstants::GoldBonusPerLevel * (UserProfile::GameProfile()->Level() - 1);
    // Purity halves the level bonus and rounds down: 15 becomes 7.55, then 7. The small 0.05
    // cannot lift a half to the next whole number.
    if (IsRuneOn(DifficultyType::Purity))
        levelBonus = static_cast<int>(std::floor(static_cast<float>(levelBonus) * 0.5f + 0.05f));
    SetGold((_field ? _field->StartGold() : 0) + levelBonus);
    SetGold(_gold + AccountUpgradeBonus(ScalableUpgradeType::GoldBonus));
}

void GameManager::Update() {
    if (!_isSetUp)
        return;
    _playingTime += Time::Delta();
    if (_isGameStarted && _consumableSkill)
        _consumableSkill->Update(Time::Delta());
    CheckVictory();
    UpdateKillStreak();
    if (_reservedBuildTrapType != TrapType::Count) {
        if (_uiManager)
            _uiManager->OnClickBuildButton(_reservedBuildTrapType);
        // Cleared after one use, even without a display, so the button is not pressed again in
        // each frame.
        _reservedBuildTrapType = TrapType::Count;
    }
}

void GameManager::LateUpdate() {
    if (_isSetUp)
        DynamicObstacleManager::ClearUnitPosition();
}

void GameManager::CheckVictory() {
    if (IsGameOver() || _isVictory || !_isGameStarted || !_spawnManager->IsSpawnFinished())
        return;
    // Once spawning has finished, any one of three things wins: no enemy left, idle traps, or no
    // enemy activity. With the last trap action at 100, the battle is won just after 140 even if
    // the count still shows enemies.
    const bool isTrapIdle = _playingTime - Trap::LastActivateTime > TrapIdleVictoryTime;
    const bool isEnemyAbsent = _playingTime - Unit::LastActivateTime > EnemyAbsentVictoryTime;
    if (!isTrapIdle && !isEnemyAbsent && AliveEnemyUnitCount > 0)
        return;
    SetTimeScale(TimeActionType::GameEnd);
    // Keeps CheckVictory from starting the victory routine again in the next frame.
    _isVictory = true;
    StartRoutine("Coroutine_ShowVictory", Coroutine_ShowVictory());
}

void GameManager::SetGold(int gold) {
    _gold = gold;
    if (_uiManager)
        _uiManager->SetGold(gold);
}

void GameManager::SetLife(int life) {
    // Stored before the end is handled, so IsGameOver already answers true inside
    // EndBattleAtZeroLife.
    _life = life;
    if (_uiManager)
        _uiManager->SetLife(life);
    if (life <= 0)
        EndBattleAtZeroLife();
}

void GameManager::SetEXP(int exp) {
    _earnedEXP = exp;
    if (_uiManager)
        _uiManager->UpdateExperienceText(exp);
}

void GameManager::SetFreeBarricadeCount(int count) {
    _freeBarricadeCount = count;
    if (_uiManager)
        _uiManager->SetFreeBarricadeCount(count);
}

int GameManager::CurrentWave() const {
    return _spawnManager ? _spawnManager->CurrentWave() : 0;
}

void GameManager::SetBloomState(bool state) {
    if (_bloomFilter && _bloomFilter->HasBloom() != state)
        _bloomFilter->SetBloom(state);
}

void GameManager::SetLiquidState(bool state) {
    if (_isLavaExists && _liquid && _liquid->IsActiveSelf() != state)
        _liquid->SetActive(state);
}

bool GameManager::IncreaseExpUsingSlotMachine(int amount) {
    // Refused once the last wave has spawned; the caller learns from false that nothing was added.
    if (_spawnManager->IsSpawnFinished())
        return false;
    SetEXP(_earnedEXP + amount);
    return true;
}

void GameManager::ShakeCamera(float magnitude) {
    if (_cameraManager)
        _cameraManager->ShakeCamera(magnitude);
}

void GameManager::ToggleManualSpawning() {
    _isManualWaveActive = !_isManualWaveActive;
    Log::Debug(_isManualWaveActive ? "Manual spawning enabled." : "Manual spawning disabled.");
    // The running routine is stopped first, so two never spawn side by side, and a new one counts
    // from zero.
    StopRoutine("Coroutine_ManualSpawning");
    if (_isManualWaveActive)
        StartRoutine("Coroutine_ManualSpawning", Coroutine_ManualSpawning());
}

void GameManager::NextUnitType() {
    // May step onto Count itself, one past the last kind, where the spawner pauses.
    if (_manualSpawningUnitType < UnitType::Count)
        _manualSpawningUnitType = static_cast<UnitType>(ToIndex(_manualSpawningUnitType) + 1);
    Log::Debug(fmt::format("Manual spawning unit type set to {}.", ToIndex(_manualSpawningUnitType)));
}

void GameManager::PrevUnitType() {
    // Never below the first kind: there is no kind before it to spawn.
    if (ToIndex(_manualSpawningUnitType) > 0)
        _manualSpawningUnitType = static_cast<UnitType>(ToIndex(_manualSpawningUnitType) - 1);
    Log::Debug(fmt::format("Manual spawning unit type set to {}.", ToIndex(_manualSpawningUnitType)));
}

void GameManager::IncreaseSpawnInterval() {
    _manualSpawningIntervalBetweenUnits += ManualSpawningIntervalStep;
    Log::Debug(fmt::format("Manual spawning interval between units set to {}.",
                           _manualSpawningIntervalBetweenUnits));
}

void GameManager::DecreaseSpawnInterval() {
    // Strictly greater, so the interval cannot reach zero: 1.0 goes to 0.5 and then stays there.
    if (_manualSpawningIntervalBetweenUnits > ManualSpawningIntervalStep)
        _manualSpawningIntervalBetweenUnits -= ManualSpawningIntervalStep;
    Log::Debug(fmt::format("Manual spawning interval between units set to {}.",
                           _manualSpawningIntervalBetweenUnits));
}

void GameManager::ToggleHealthBarVisibility() {
    // Reads the flag before it flips, so the text names the state about to begin.
    Log::Debug(_isHealthbarEnabled ? "Unit Healthbar: Off" : "Unit Healthbar: On");
    _isHealthbarEnabled = !_isHealthbarEnabled;
}

Routine GameManager::Coroutine_ManualSpawning() {
    float elapsed = 0.0f;
    co_await NextFrame();
    while (_isManualWaveActive) {
        elapsed += Time::Delta();
        // Stepped up past the last kind, there is nothing to spawn.
        if (elapsed >= _manualSpawningIntervalBetweenUnits && _manualSpawningUnitType < UnitType::Count) {
            // The surplus is dropped, not carried over: at an interval of 0.5 and frames of 0.2,
            // units come every 0.6. While the kind is Count the time keeps growing, so stepping
            // back to a real kind spawns at once if the interval has passed.
            elapsed = 0.0f;
            _field->SpawnUnit(_manualSpawningUnitType, 0);
        }
        co_await NextFrame();
    }
}

} // namespace kestrune
