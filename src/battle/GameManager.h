#pragma once

#include "battle/CameraManager.h"
#include "combat/traps/consumables/ConsumableSkill.h"
#include "core/types/CampaignTypes.h"
#include "core/types/CombatTypes.h"
#include "core/types/MapTypes.h"
#include "core/types/TrapTypes.h"
#include "core/types/UnitTypes.h"
#include "engine/sound/Sound.h"
#include "map/level/FieldData.h"

#include <memory>
#include <vector>

namespace kestrune {

class Camera;
class ConsumableTrap;
class Field;
class GameUIManager;
class LavaBackground;
class ProgressBar;
class SpawnManager;
class Template;
class Tile;
class Trap;
struct TrapInstallInfo;
struct WaveData;

// The requests that GameManager::SetTimeScale accepts; nothing else sets the time scale in a battle.
enum class TimeActionType { Pause, Unpause, ChangeGameSpeed, StartSlowMotion, EndSlowMotion, GameEnd };

// The hub of the battle scene: it builds the battle, owns its economy, clock, victory test and time scale,
// and carries out what the head-up display and the map input ask for. Its sources are by subject:
// GameManager.cpp (start, state, economy), GameManagerTime.cpp, GameManagerResult.cpp,
// GameManagerDeaths.cpp, GameManagerBuilding.cpp and GameManagerWisps.cpp.
class GameManager : public Component {
public:
    // One sacrificial pit of the map, counting the enemies that still have to fall into it.
    class SacrificialPitInfo {
    public:
        SacrificialPitInfo(const SacrificialPitData& data, int index);

        int Index() const { return _index; }
        int Count() const { return _counter; }
        void SetCount(int value);
        // At least 1.
        int MaxCount() const;
        int EffectID() const { return _data.EffectID; }
        bool IsReady() const { return _counter <= 0; }
        bool IsAvailable() const { return _isAvailable; }
        Vector2 Center() const { return _center; }
        // True when this fall filled the pit.
        bool Sacrifice(UnitType unit);
        void Use();

    private:
        int _index = 0;
        int _counter = 0;
        SacrificialPitData _data;
        bool _isAvailable = true;
        Ref<Object> _readyIndicator;
        Vector2 _center;
    };

    // None outside a battle.
    static inline Ref<GameManager> Instance;

    ~GameManager() override;

    void Describe(Fields& fields) override;
    // The battle's set-up.
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool isPaused) override;

    // Economy. Each write goes on to the head-up display.
    int Gold() const { return _gold; }
    void SetGold(int gold);
    int Life() const { return _life; }
    // At 0 or less the battle is lost, or an endless run ends.
    void SetLife(int life);
    int EXP() const { return _earnedEXP; }
    void SetEXP(int exp);
    bool IsGameOver() const { return _life <= 0; }
    int FreeBarricadeCount() const { return _freeBarricadeCount; }
    void SetFreeBarricadeCount(int count);
    int AliveEnemyUnitCount = 0;
    int KillStreak() const { return _killStreak; }
    void SetKillStreak(int streak);

    float PlayingTime() const { return _playingTime; }
    ConsumableSkill* GetConsumableSkill() const { return _consumableSkill.get(); }
    bool IsGameStarted() const { return _isGameStarted; }
    bool IsVictory() const { return _isVictory; }
    bool IsPaused() const { return _isPaused; }
    bool IsLoadOutEnabled() const { return _isLoadOutEnabled; }
    bool IsCustomMap() const { return _isCustomMap; }
    bool PlayerHasOpenedLoadoutMenu() const { return _playerHasOpenedLoadoutMenu; }
    // True also hides the display's restore button.
    void SetPlayerHasOpenedLoadoutMenu(bool opened);
    // This battle's flags for the stage-clear achievements: a door took an unprotected hit; the player rolled
    // a boulder.
    bool IsDoorHit() const { return _isDoorHit; }
    void MarkDoorHit() { _isDoorHit = true; }
    bool IsBoulderUsed() const { return _isBoulderUsed; }
    void MarkBoulderUsed() { _isBoulderUsed = true; }
    float SpawnIntervalMultiplier() const { return _spawnIntervalMultiplier; }
    float GoldMultiplier() const { return _goldMultiplier; }
    float DifficultyFactor() const { return _difficultyFactor; }
    void SetDifficultyFactor(float factor) { _difficultyFactor = factor; }
    int CurrentWave() const;
    const WaveData* CursorPreviewWaveData = nullptr;
    const std::vector<SacrificialPitInfo>& SacrificialPitInfos() const { return _sacrificialPitInfos; }
    std::vector<SacrificialPitInfo>& SacrificialPitInfos() { return _sacrificialPitInfos; }
    SpawnManager* GetSpawnManager() const { return _spawnManager.Get(); }
    Field* GetField() const { return _field.Get(); }
    GameUIManager* UIManager() const { return _uiManager.Get(); }
    CameraManager* GetCameraManager() const { return _cameraManager.Get(); }

    // Start, state and economy.
    void CalcLifeAndGold();
    // Hides the load-out for the rest of the battle: the first purchase, tier upgrade, consumable or restore.
    // Gold spent then is no longer part of the start that the mastery window may recompute.
    void CloseLoadOut();
    void SetBloomState(bool state);
    void SetLiquidState(bool state);
    // While waves are still coming, adds to the battle's experience and answers true.
    bool IncreaseExpUsingSlotMachine(int amount);
    bool IsHealthbarEnabled() const { return _isHealthbarEnabled; }
    void ShakeCamera(float magnitude);

    // Building, consumables, the last layout and the pits.
    Trap* InstallTrap(int row, int col, TrapType type, Direction direction);
    ConsumableTrap* InstallConsumableTrap(int row, int col, ConsumableTrapType type);
    bool UseConsumableSkill(int row, int col, ConsumableTrapType type);
    void SetConsumableSkill(ConsumableTrapType type);
    void RestoreLastSetup();
    bool IsRestoreAvailable() const;
    // Whether the kind may be built on the tile as the build ring offers it: a free tile of the right
    // terrain, with a face for a wall trap that looks out, and a barricade only where it cuts off no route.
    bool DoesTrapFit(const Tile& tile, TrapType type) const;
    // The kind whose build mode the display takes up again in the next frame; Count for none.
    TrapType ReservedBuildTrapType() const { return _reservedBuildTrapType; }
    // Null for an index outside the list.
    SacrificialPitInfo* GetSacrificialPitInfo(int index);
    void ActivateSacrificalPit(int index);
    void Beam(Vector2 targetPosition);

    // Route previews.
    void SpawnHighlightPathWisp(const Tile& tile);

    // Time.
    // The player's pause toggle holds the battle still, apart from the pause menu's pause.
    bool IsTacticallyPaused() const;
    void SetTimeScale(TimeActionType actionType, float value = 1.0f);
    // The pause menu's pause.
    void PauseGame(bool pause);
    // The tactical pause toggle.
    void PauseGameWithoutMenu();

    // Waves called, victory, defeat.
    // The first call starts the battle; later ones call the next wave early while that is allowed.
    bool NextWave();
    void SetCallNextWaveButtonVisibility(bool visibility);
    void SaveGameResult();
    // Leaving the battle.
    void FinishGame();
    void SkipWave() {}
    void InstantWin() {}

    // Every dying unit reports here once.
    void OnUnitDead(UnitType type, SideType side, Vector2 position, UnitDeathReason reason,
                    int sacrificialPitIndex, int combo);

    // Debug spawning; nothing in the game calls these.
    void ToggleManualSpawning();
    void NextUnitType();
    void PrevUnitType();
    void IncreaseSpawnInterval();
    void DecreaseSpawnInterval();
    void ToggleHealthBarVisibility();

private:
    // Throws a DataError for a stage whose level or wave file is broken.
    void SetUpBattle();
    void LeaveForStageMap();
    void BuildMap();
    void SetUpLava();
    void SetUpConsumable();
    void ShowStageTutorial();
    void ApplyRunes();
    void InitWaves();
    void CheckVictory();
    void UpdateKillStreak();
    void EndKillStreak();
    void EndBattleAtZeroLife();
    void KillEveryUnit();
    void RememberLayout();
    bool IsEndlessByRune() const;

    Routine Coroutine_NextWave();
    Routine Coroutine_ShowVictory();
    Routine Coroutine_SetTimeScale(float target, float duration);
    Routine Coroutine_ManualSpawning();
    Routine Coroutine_SpawnCursorPathWisp();
    Routine Coroutine_SpawnHighlightPathWisp(std::vector<int> landRoutes, std::vector<int> flyingRoutes);
    void HideRestoreButton();
    void RestoreTrap(const TrapInstallInfo& info);
    void RestoreTiers(Trap& trap, int tier);

    Ref<Field> _field;
    Ref<LavaBackground> _lava;
    bool _isLavaExists = false;
    Ref<CameraManager> _cameraManager;
    Ref<GameUIManager> _uiManager;
    Ref<SpawnManager> _spawnManager;
    Ref<Object> _callNextWaveButton;
    int _life = 20;
    int _gold = 0;
    int _builtTrapCount = 0;
    int _consumableUseCount = 0;
    int _freeBarricadeCount = 0;
    bool _isGameStarted = false;
    float _playingTime = 0.0f;
    bool _isHealthbarEnabled = true;
    std::unique_ptr<ConsumableSkill> _consumableSkill;
    int _earnedEXP = 0;
    bool _isVictory = false;
    bool _isLoadOutEnabled = true;
    bool _playerHasOpenedLoadoutMenu = false;
    Ref<ProgressBar> _killstreakProgressBar;
    int _killStreak = 0;
    float _lastKillTime = 0.0f;
    bool _isBarricadeBuilt = false;
    bool _isDoorHit = false;
    bool _isBoulderUsed = false;
    int _rushCount = 0;
    float _spawnIntervalMultiplier = 1.0f;
    float _goldMultiplier = 1.0f;
    float _difficultyFactor = 1.0f;
    std::vector<SacrificialPitInfo> _sacrificialPitInfos;
    bool _isCustomMap = false;
    TrapType _reservedBuildTrapType = TrapType::Count;
    bool _isManualWaveActive = false;
    float _manualSpawningIntervalBetweenUnits = 1.0f;
    UnitType _manualSpawningUnitType = UnitType::Peasant;
    bool _isPaused = false;
    const Template* _beamPrefab = nullptr;
    Ref<Camera> _bloomFilter;
    Ref<Object> _liquid;
    bool _usingSlowMotion = false;
    float _lastGameSpeed = 1.0f;
    // The battle was built; without a stage nothing of it runs.
    bool _isSetUp = false;
    SoundLoop _nextWaveLoop;
};

} // namespace kestrune
