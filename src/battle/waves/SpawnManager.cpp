/*
 * Plays a stage's waves with coroutines that share a few members. Init parses the wave file,
 * checks it against the map and starts the route preview; StartSpawn, called after it, starts the
 * main routine, which alternates between a countdown and a wave. _interWaveTime above zero means a
 * countdown is running, _currentWave is the 0-based wave played or awaited, and a non-null
 * _nextWaveSpawnData keeps the preview wisps coming. Spawning passes through SpawnUnit, which
 * counts the living enemies. The endless run reuses the countdown, the wave routine and the
 * preview.
 */
#include "battle/waves/SpawnManager.h"

#include "battle/GameManager.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/text/TextManager.h"
#include "engine/scene/Time.h"
#include "engine/sound/Sound.h"
#include "map/Field.h"
#include "map/PrefabManager.h"
#include "map/level/StageFile.h"
#include "map/paths/PathWisp.h"
#include "ui/hud/GameUIManager.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

// The shortest countdown between two waves, whatever the file says.
constexpr float MinimumPostDelay = 15.0f;
// How fast an early call runs the countdown down: the speed grows by this much each second.
constexpr float FastForwardAcceleration = 30.0f;
constexpr float PathWispInterval = 0.3f;
constexpr float PathWispCyclePause = 3.0f;

const Color White{1.0f, 1.0f, 1.0f, 1.0f};
const Color Red{1.0f, 0.0f, 0.0f, 1.0f};

// Every route that a wave may send a unit along, and every kind it makes, must be one the map and the
// templates know: a fault found at the start names the file, where one found mid-battle would end it.
void CheckAgainstMap(const StageWaveData& data, const Field& field, const std::string& source) {
    // Both checks throw DataError with the source and a 0-based place, so the third group of the
    // first wave is reported as waves/0/spawn/2.
    const auto checkRoute = [&](int route, const std::string& place) {
        if (!field.RouteInfos().contains(route))
            throw DataError(fmt::format("{}: {}: the map has no route {}", source, place, route));
    };
    const auto checkKind = [&](UnitType type, const std::string& place) {
        // Without a PrefabManager instance there are no templates to ask, so kinds pass unchecked
        // while routes are still tested.
        if (PrefabManager::Instance && !PrefabManager::GetUnitPrefab(type))
            throw DataError(fmt::format("{}: {}: there is no unit \"{}\"", source, place, EnumName(type)));
    };
    for (size_t w = 0; w < data.Waves.size(); ++w) {
        const WaveData& wave = data.Waves[w];
        if (wave.IsBossWave()) {
            checkRoute(wave.BossRoute, fmt::format("waves/{}/boss_route", w));
            checkKind(wave.Boss, fmt::format("waves/{}/boss", w));
        }
        for (size_t g = 0; g < wave.Spawns.size(); ++g) {
            const SpawnData& group = wave.Spawns[g];
            const std::string place = fmt::format("waves/{}/spawn/{}", w, g);
            checkRoute(group.Route, place);
            for (const int route : group.Routes.value_or(std::vector<int>{}))
                checkRoute(route, place);
            // Mirrors what the spawn routines use: Coroutine_SpawnOffset brings group.Type alone,
            // while in other groups a Types list replaces Type. Change this condition together
            // with those routines.
            if (group.Types && !group.IsOffsetGroup()) {
                for (const UnitType type : *group.Types)
                    checkKind(type, place);
            } else {
                checkKind(group.Type, place);
            }
        }
    }
}

} // namespace

// Fills the gap between spawns in the displayed wave time. The routines add an interval to
// _visibleWaveTime only once its wait is over, so this counter runs meanwhile, capped at
// _lastSpawnInterval, and SpawnUnit sets it back to zero. During a countdown CountDown moves
// _visibleWaveTime itself, so the counter must stay at zero or time would be counted twice.
void SpawnManager::Update() {
    if (_isGameStarted && _interWaveTime <= 0.0f)
        _visibleSpawnInterval = std::min(_visibleSpawnInterval + Time::Delta(), _lastSpawnInterval);
    else
        _visibleSpawnInterval = 0.0f;
}

void SpawnManager::Init(GameManager& gameManager) {
    _isEndlessMode = false;
    _gameManager = &gameManager;
    _field = gameManager.GetField();
    _uiManager = gameManager.UIManager();
    _spawnIntervalMultiplier = gameManager.SpawnIntervalMultiplier();

    const kestrune::StageData* const stage = UserProfile::SelectedStageData;
    const std::string waveName = UserProfile::SelectedWaveName();
    const StageFile file = stage && stage->IsCustomMap() ? StageFile::FromFolder(stage->RootFolder, waveName)
                                                         : StageFile::FromAssets("Wave/", waveName);
    // Parsed into a local and moved over only after the check, so an exception from either step
    // leaves _stageData as it was.
    StageWaveData data = StageWaveData::Parse(file.content, file.source);
    if (_field)
        CheckAgainstMap(data, *_field, file.source);
    _stageData = std::move(data);

    if (_uiManager)
        _uiManager->SetStageInfo(_stageData);
    // The pointer goes into _stageData, so it must be set after the move above. An empty wave list
    // makes at() throw std::out_of_range.
    _nextWaveSpawnData = &_stageData.Waves.at(static_cast<size_t>(_currentWave)).Spawns;
    StartRoutine("Coroutine_SpawnPathWisp", Coroutine_SpawnPathWisp());
}

void SpawnManager::StartSpawn() {
    _isGameStarted = true;
    if (_isEndlessMode)
        StartRoutine("Coroutine_SpawnEndlessMode", Coroutine_SpawnEndlessMode());
    else
        StartRoutine("Coroutine_Spawn", Coroutine_Spawn());
}

void SpawnManager::Stop() {
    StopAllRoutines();
    // The stopped routine can no longer reach its own end, so the flag is set here for it.
    _isSpawnFinished = true;
}

Unit* SpawnManager::SpawnUnit(UnitType type, int route) {
    Unit* const unit = _field ? _field->SpawnUnit(type, route) : nullptr;
    // Only a unit that was made can die and count itself out again.
    if (unit && _gameManager)
        ++_gameManager->AliveEnemyUnitCount;
    // Reset even when no unit was made, because the caller's interval starts anew either way.
    _visibleSpawnInterval = 0.0f;
    return unit;
}

void SpawnManager::BossNotification(int routeIndex) {
    if (_field) {
        if (CameraManager* const camera = _gameManager ? _gameManager->GetCameraManager() : nullptr)
            camera->FocusPoint(_field->GetEntranceTileWithRouteIndex(routeIndex).Position());
    }
    if (_uiManager)
        _uiManager->ShowMessage(TextManager::GetLocalizedText("@UI_BossEnter"), Red,
                                GameUIManager::MessageType::Warning);
    Sound::PlayMusic("BossBGM");
}

// A returned handle must be awaited by the caller: the fast run then does all the counting, and
// _interWaveTime is zero or less when it is done. With no handle, one normal frame has been
// counted.
std::optional<RoutineHandle> SpawnManager::CountDown() {
    if (_shouldFastForwardToNextWave && !_isFastForwarding) {
        if (_gameManager)
            _gameManager->SetCallNextWaveButtonVisibility(false);
        return StartRoutine("Coroutine_FastForwardToNextWave", Coroutine_FastForwardToNextWave());
    }
    _interWaveTime -= Time::Delta();
    _visibleWaveTime += Time::Delta();
    return std::nullopt;
}

Routine SpawnManager::Coroutine_Spawn() {
    co_await NextFrame();
    const int waveCount = WaveCount();
    // Ends the preview of the first wave. _interWaveTime starts at zero, so that wave plays at
    // once, without a countdown or a call to AnnounceWave.
    _nextWaveSpawnData = nullptr;
    while (true) {
        if (_currentWave >= waveCount) {
            _isSpawnFinished = true;
            co_return;
        }
        if (_interWaveTime > 0.0f) {
            if (const std::optional<RoutineHandle> fastForward = CountDown())
                co_await *fastForward;
            if (_interWaveTime <= 0.0f)
                AnnounceWave(waveCount);
            co_await NextFrame();
            continue;
        }

        const WaveData& wave = _stageData.Waves[static_cast<size_t>(_currentWave)];
        // Offset groups go first and are awaited one after another, so their offsets add up: with
        // a multiplier of 1, offsets of 2 and 3 seconds spawn at 2 and 5 seconds. The boss and the
        // sequential groups follow after the last of them.
        for (const SpawnData& group : wave.Spawns) {
            if (!group.IsOffsetGroup())
                continue;
            auto offset = Coroutine_SpawnOffset(group);
            co_await std::move(offset);
        }
        if (!wave.IsBossWave()) {
            auto groups = Coroutine_SpawnWave(wave.Spawns);
            co_await std::move(groups);
        } else {
            BossNotification(wave.BossRoute);
            _currentBoss = SpawnUnit(wave.Boss, wave.BossRoute);
            // If the boss could not be made, its groups are skipped, since Coroutine_SpawnBossWave
            // takes a missing boss for a dead one.
            if (_currentBoss) {
                auto groups = Coroutine_SpawnBossWave(wave.Spawns);
                co_await std::move(groups);
            }
        }

        // A delay of 5 in the file becomes 15, one of 20 stays. A positive value is what sends the
        // loop into its countdown branch on the next pass.
        _interWaveTime = std::max(wave.PostDelay, MinimumPostDelay);
        ++_currentWave;
        if (_currentWave < waveCount) {
            _waveSkipEnabled = true;
            _nextWaveSpawnData = &_stageData.Waves[static_cast<size_t>(_currentWave)].Spawns;
            if (_uiManager)
                _uiManager->SetWaveSkip(true);
        }
        co_await NextFrame();
    }
}

// Runs when a countdown ends, with _currentWave already moved on to the coming wave. In a stage of
// 10 waves, index 9 gives the final-wave text and index 4 gives number 5.
void SpawnManager::AnnounceWave(int waveCount) {
    const std::string message =
        _currentWave + 1 == waveCount
            ? TextManager::GetLocalizedText("@UI_FinalWave")
            : fmt::format("{} {}", TextManager::GetLocalizedText("@UI_Wave"), _currentWave + 1);
    if (_uiManager)
        _uiManager->ShowMessage(message, White, GameUIManager::MessageType::Info);
    _nextWaveSpawnData = nullptr;
    _waveSkipEnabled = false;
    if (_uiManager)
        _uiManager->SetWaveSkip(false);
    ++_visibleWave;
    _visibleWaveTime = 0.0f;
}

// Covers about t + 15t² seconds of countdown in t seconds, so a full 15 seconds are gone in
// roughly one. Each step is also added to _visibleWaveTime, which keeps the displayed time in line
// with the countdown. Both flags are cleared at the end so that the next countdown starts at
// normal speed.
Routine SpawnManager::Coroutine_FastForwardToNextWave() {
    _isFastForwarding = true;
    float speed = 1.0f;
    while (_interWaveTime > 0.0f) {
        speed += FastForwardAcceleration * Time::Delta();
        const float step = Time::Delta() * speed;
        _interWaveTime -= step;
        _visibleWaveTime += step;
        co_await NextFrame();
    }
    _shouldFastForwardToNextWave = false;
    _isFastForwarding = false;
}

// Takes the groups by value because a coroutine outlives the call that made it: the copy lives in
// its frame, whatever happens to the wave list during the waits.
Routine SpawnManager::Coroutine_SpawnWave(std::vector<SpawnData> groups) {
    for (const SpawnData& group : groups) {
        if (group.IsOffsetGroup())
            continue;
        auto spawn = Coroutine_Spawn(group, false);
        co_await std::move(spawn);
    }
}

// Repeats the wave's sequential groups until _currentBoss is empty, which is tested before each
// round here and after each repetition in Coroutine_Spawn.
Routine SpawnManager::Coroutine_SpawnBossWave(std::vector<SpawnData> groups) {
    while (!IsBossGone()) {
        bool hasWaited = false;
        for (const SpawnData& group : groups) {
            if (group.IsOffsetGroup())
                continue;
            auto spawn = Coroutine_Spawn(group, true);
            co_await std::move(spawn);
            hasWaited = true;
        }
        // A boss wave without sequential groups would otherwise go round within one frame for ever.
        if (!hasWaited)
            co_await NextFrame();
    }
}

Routine SpawnManager::Coroutine_SpawnOffset(SpawnData group) {
    co_await Wait(group.TimeOffset * _spawnIntervalMultiplier);
    SpawnUnit(group.Type, group.Route);
}

Routine SpawnManager::Coroutine_Spawn(SpawnData group, bool isBossWave) {
    // A count of 0 or 1 still spawns once; the endless generator's divisions can yield 0.
    const int repetitions = group.Count < 2 ? 1 : group.Count;
    for (int i = 0; i < repetitions; ++i) {
        // Types takes precedence over Routes, and Routes over the single Route. With both lists
        // set, each type goes down each route: 2 repetitions of 3 types on 2 routes make 12 units.
        if (group.Types) {
            auto types = Coroutine_SpawnTypes(group);
            co_await std::move(types);
        } else if (group.Routes) {
            for (const int route : *group.Routes)
                SpawnUnit(group.Type, route);
        } else {
            SpawnUnit(group.Type, group.Route);
        }
        const float interval = group.Interval * _spawnIntervalMultiplier;
        _lastSpawnInterval = interval;
        co_await Wait(interval);
        _visibleWaveTime += interval;
        if (isBossWave && IsBossGone())
            co_return;
    }
}

Routine SpawnManager::Coroutine_SpawnTypes(SpawnData group) {
    for (const UnitType type : *group.Types) {
        if (group.Routes) {
            for (const int route : *group.Routes) {
                // A boss knight listed as an ordinary type gets the boss notice for each route.
                // _currentBoss is not set here, so he does not keep a boss wave going.
                if (type == UnitType::Boss_Knight)
                    BossNotification(route);
                SpawnUnit(type, route);
            }
        } else {
            SpawnUnit(type, group.Route);
        }
        _lastSpawnInterval = group.Interval * _spawnIntervalMultiplier;
        const float typeInterval = group.TypeInterval * _spawnIntervalMultiplier;
        co_await Wait(typeInterval);
        _visibleWaveTime += typeInterval;
    }
}

Routine SpawnManager::Coroutine_SpawnPathWisp() {
    if (GameConstants::IsCinematicMode)
        co_return;
    while (true) {
        while (!_nextWaveSpawnData)
            co_await NextFrame();
        std::vector<const RouteInfo*> groundRoutes;
        std::vector<const RouteInfo*> flyingRoutes;
        CollectPreviewRoutes(groundRoutes, flyingRoutes);
        // The pointer is tested only between cycles, so a cycle under way when a wave starts still
        // runs to its end. The routes are gathered once per preview.
        while (_nextWaveSpawnData) {
            if (!groundRoutes.empty()) {
                auto wisps = Coroutine_SpawnPathWisps(groundRoutes, false);
                co_await std::move(wisps);
            }
            if (!flyingRoutes.empty()) {
                auto wisps = Coroutine_SpawnPathWisps(flyingRoutes, true);
                co_await std::move(wisps);
            }
            // Needed when both lists are empty: without it this loop would spin without ever
            // yielding the frame.
            co_await NextFrame();
        }
        co_await NextFrame();
    }
}

void SpawnManager::CollectPreviewRoutes(std::vector<const RouteInfo*>& groundRoutes,
                                        std::vector<const RouteInfo*>& flyingRoutes) const {
    if (!_field || _currentWave >= WaveCount())
        return;
    const WaveData& wave = _stageData.Waves[static_cast<size_t>(_currentWave)];
    // In the order in which the wave's groups first name them.
    const auto add = [&](std::vector<const RouteInfo*>& list, int route) {
        const RouteInfo* const info = &_field->GetRouteInfo(route);
        // Compares addresses, so a route named by several groups is listed once: groups on routes
        // 0, 2 and 0 give 0, 2. A route used by both land and flying units enters both lists.
        if (std::ranges::find(list, info) == list.end())
            list.push_back(info);
    };
    for (const SpawnData& group : wave.Spawns) {
        for (const int route : group.Routes.value_or(std::vector<int>{group.Route})) {
            if (wave.LandUnitRoutes.contains(route))
                add(groundRoutes, route);
            if (wave.FlyingUnitRoutes.contains(route))
                add(flyingRoutes, route);
        }
    }
}

Routine SpawnManager::Coroutine_SpawnPathWisps(std::vector<const RouteInfo*> routes, bool isFlying) {
    const PathWispType type = isFlying ? PathWispType::Flying : PathWispType::Normal;
    for (const RouteInfo* const route : routes) {
        for (const Ref<Tile>& start : route->StartingPoints) {
            const Template* const prefab = PrefabManager::GetPathWispPrefab(type);
            if (prefab && start) {
                if (PathWisp* const wisp = prefab->Instantiate().Get<PathWisp>())
                    wisp->Init(start->Row(), start->Col(), route->Index, type, isFlying);
            }
            // Waits even where no wisp was made, which keeps the rhythm even. Three starting tiles
            // take 0.9 seconds, plus the closing pause of 3. The spawn interval multiplier does
            // not apply here.
            co_await Wait(PathWispInterval);
        }
    }
    co_await Wait(PathWispCyclePause);
}

} // namespace kestrune
