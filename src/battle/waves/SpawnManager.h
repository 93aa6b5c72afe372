#pragma once

#include "battle/waves/WaveData.h"
#include "engine/math/Random.h"
#include "engine/scene/Object.h"

#include <optional>

namespace kestrune {

class Field;
class GameManager;
class GameUIManager;
class Unit;
struct RouteInfo;

// The battle's wave spawner: it reads the stage's waves, shows where the next one will enter, and from the
// first press of the start button plays them in order with a countdown of at least 15 s between them.
// Every wait is in scaled time.
class SpawnManager : public Component {
public:
    void Update() override;

    void Init(GameManager& gameManager);
    // The endless run's counterpart, which makes its waves as it goes.
    void InitEndless(GameManager& gameManager);
    void StartSpawn();
    // Cuts the countdown short.
    void NextWave() { _shouldFastForwardToNextWave = true; }
    void Stop();
    Unit* SpawnUnit(UnitType type, int route);
    void BossNotification(int routeIndex);

    const StageWaveData& StageData() const { return _stageData; }
    int WaveCount() const { return static_cast<int>(_stageData.Waves.size()); }
    int CurrentWave() const { return _currentWave; }
    float InterWaveTime() const { return _interWaveTime; }
    bool WaveSkipEnabled() const { return _waveSkipEnabled; }
    bool IsSpawnFinished() const { return _isSpawnFinished; }
    int VisibleWave() const { return _visibleWave; }
    float VisibleWaveTime() const { return _visibleWaveTime + _visibleSpawnInterval; }
    Unit* CurrentBoss() const { return _currentBoss.Get(); }

    // How much harder the endless run's wave of that number is than the first waves of a stage.
    static float getDifficultyFactor(int waveNumber);

    bool _isEndlessMode = false;
    bool _shouldFastForwardToNextWave = false;

private:
    bool IsBossGone() const { return !_currentBoss; }
    void AnnounceWave(int waveCount);
    // Runs the countdown between two waves on by a frame, unless an early call asks for the fast run: its
    // routine is then started and handed back to be awaited.
    std::optional<RoutineHandle> CountDown();
    // The routes of the coming wave, each once, in the order its groups name them.
    void CollectPreviewRoutes(std::vector<const RouteInfo*>& groundRoutes,
                              std::vector<const RouteInfo*>& flyingRoutes) const;

    // The endless run's generator: every draw comes from the one sequence seeded by the map's title, in a
    // fixed order, so that a map always brings the same waves.
    std::deque<WaveData> generateEndlessWaveData(int count);
    // A whole wave of that number, with its route sets.
    WaveData MakeEndlessWave(int waveNumber);
    void AddEndlessWave();
    std::vector<SpawnData> generateEndlessWave(int waveNumber);
    SpawnData generateRegularGroup(int waveNumber, float factor);
    UnitType drawRegularType(float factor);
    std::vector<int> generateRandomRoute(int waveNumber);
    static SpawnData generateSpawnGroup(UnitType type, int count, float interval, std::vector<int> routeList);
    void AnnounceEndlessWave();
    // From min up to but without max.
    float RandomRange(float min, float max);
    // From min to max - 1; min when the range is empty.
    int RandomRange(int min, int max);

    Routine Coroutine_Spawn();
    Routine Coroutine_SpawnEndlessMode();
    Routine Coroutine_FastForwardToNextWave();
    Routine Coroutine_SpawnPathWisp();
    Routine Coroutine_SpawnWave(std::vector<SpawnData> groups);
    Routine Coroutine_SpawnBossWave(std::vector<SpawnData> groups);
    Routine Coroutine_SpawnOffset(SpawnData group);
    Routine Coroutine_Spawn(SpawnData group, bool isBossWave);
    Routine Coroutine_SpawnTypes(SpawnData group);
    Routine Coroutine_SpawnPathWisps(std::vector<const RouteInfo*> routes, bool isFlying);

    Ref<GameManager> _gameManager;
    Ref<Field> _field;
    Ref<GameUIManager> _uiManager;
    StageWaveData _stageData;
    int _currentWave = 0;
    float _interWaveTime = 0.0f;
    bool _waveSkipEnabled = false;
    bool _isSpawnFinished = false;
    const std::vector<SpawnData>* _nextWaveSpawnData = nullptr;
    float _spawnIntervalMultiplier = 1.0f;
    int _visibleWave = 0;
    float _visibleWaveTime = 0.0f;
    float _visibleSpawnInterval = 0.0f;
    float _lastSpawnInterval = 0.0f;
    bool _isGameStarted = false;
    Ref<Unit> _currentBoss;
    bool _isFastForwarding = false;
    std::optional<RandomGenerator> _endlessRandomGenerator;
};

} // namespace kestrune
