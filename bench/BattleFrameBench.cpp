#include "BenchMaze.h"
#include "app/GameKinds.h"
#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/waves/SpawnManager.h"
#include "combat/traps/Trap.h"
#include "combat/units/Unit.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/World.h"
#include "map/Field.h"
#include "map/PrefabManager.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "ui/transitions/SceneChange.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace kestrune {
namespace {

// The shared maze as a level file.
std::string Level() {
    std::string field;
    for (const char* row : BenchMaze)
        field += std::string(field.empty() ? "" : ", ") + '"' + row + '"';
    return R"({"title": "Bench Maze", "route": [["A", "8"], ["B", "8"], ["C", "7"], ["D", "7"]], "field": [)" +
           field + "]}";
}
// A wave that never comes: the benchmark brings its units itself.
constexpr std::string_view Waves = R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 100000}]}]})";

constexpr int TrapCount = 60;
constexpr int RouteCount = 4;
constexpr std::array WalkerKinds{UnitType::Peasant, UnitType::Adventurer, UnitType::Thief, UnitType::Knight};
constexpr std::array FloorTraps{TrapType::Spike, TrapType::Tar, TrapType::Spring};
constexpr std::array WallTraps{TrapType::Dart, TrapType::Bolt, TrapType::Inferno};

// Every kind that the benchmark needs has its template.
bool HasTemplates() {
    for (const UnitType kind : WalkerKinds) {
        if (!PrefabManager::GetUnitPrefab(kind))
            return false;
    }
    for (const TrapType kind : FloorTraps) {
        if (!PrefabManager::GetTrapPrefab(kind))
            return false;
    }
    for (const TrapType kind : WallTraps) {
        if (!PrefabManager::GetTrapPrefab(kind))
            return false;
    }
    return true;
}

// A floor's neighbour that a wall trap could face, if it has one.
std::optional<Direction> OpenSide(const Field& field, int row, int col) {
    constexpr std::array<std::pair<Direction, Cell>, 4> Sides{{{Direction::Down, {-1, 0}},
                                                               {Direction::Left, {0, -1}},
                                                               {Direction::Up, {1, 0}},
                                                               {Direction::Right, {0, 1}}}};
    for (const auto& [direction, step] : Sides) {
        const Tile* const tile = field.GetTile(row + step.row, col + step.col);
        if (tile && tile->IsPassable(false))
            return direction;
    }
    return std::nullopt;
}

// Traps spread over the maze, on floor and on walls beside it, in a fixed order; answers how many.
int InstallTraps(Field& field) {
    int installed = 0;
    for (int i = 0; installed < TrapCount && i < field.Width() * field.Height() * 7; ++i) {
        // Steps through the cells in a scattered but repeatable order.
        const int cell = (i * 37) % (field.Width() * field.Height());
        const int row = cell / field.Width();
        const int col = cell % field.Width();
        const Tile* const tile = field.GetTile(row, col);
        if (!tile || !tile->IsBuildEnabled())
            continue;
        Trap* trap = nullptr;
        if (tile->Type() == TileType::Wall) {
            if (const std::optional<Direction> side = OpenSide(field, row, col))
                trap = field.InstallTrap(row, col, WallTraps[installed % WallTraps.size()], *side, false);
        } else if (tile->Type() == TileType::Floor) {
            trap = field.InstallTrap(row, col, FloorTraps[installed % FloorTraps.size()], Direction::Down,
                                     false);
        }
        installed += trap ? 1 : 0;
    }
    return installed;
}

// One whole frame of a battle without drawing: the units walk the maze, the traps fire at them, the effects
// fly, and those that die or get through are replaced, so that as many live all the time. Frames of 1/60 s,
// so that some have a physics step and some none. At most 4 x BarePhysics with 500 units, and at most 5 x
// the same with 125.
void BattleFrame(benchmark::State& state) {
    const platform::TemporaryFolder data;
    const platform::TemporaryFolder stageFolder;
    Engine engine(
        {.assetFolders = {platform::Files::ExecutableDirectory() + "/../assets"}, .dataFolder = data.Path()});
    AddGameKinds(ComponentKinds::Get());
    DataManager::Init();
    UserProfile::Init();
    platform::Files::Write(stageFolder.Path() + "/maze.json", Level());
    platform::Files::Write(stageFolder.Path() + "/waves.json", Waves);
    StageData stage{.UniqueID = "BenchMaze",
                    .Level = "maze.json",
                    .Wave = "waves.json",
                    .RootFolder = stageFolder.Path()};
    UserProfile::SelectedStageData = &stage;
    SceneChange::ClearSceneState();
    World::LoadScene("GamePlay");
    engine.RunFrame(1.0f / 60.0f);

    GameManager* const battle = GameManager::Instance.Get();
    if (!battle || !HasTemplates()) {
        state.SkipWithError("the battle or a template of its units and traps is missing");
        return;
    }
    EffectManager::Instance->SetParticleLevel(EffectManager::ParticleLevel_High);
    constexpr int EnoughLife = 1 << 30;
    battle->SetLife(EnoughLife);
    if (InstallTraps(*battle->GetField()) < TrapCount) {
        state.SkipWithError("the maze has no room for every trap");
        return;
    }
    battle->NextWave();

    const int walkerCount = static_cast<int>(state.range(0));
    SpawnManager& spawner = *battle->GetSpawnManager();
    int spawned = 0;
    int arrived = 0;
    const auto refill = [&] {
        while (battle->AliveEnemyUnitCount < walkerCount) {
            spawner.SpawnUnit(WalkerKinds[spawned % WalkerKinds.size()], spawned % RouteCount);
            ++spawned;
        }
        arrived += EnoughLife - battle->Life();
        battle->SetLife(EnoughLife);
    };
    // Into the steady state, where the crowd is spread over the maze.
    for (int frame = 0; frame < 600; ++frame) {
        refill();
        engine.RunFrame(1.0f / 60.0f);
    }
    spawned = 0;
    arrived = 0;
    for ([[maybe_unused]] auto iteration : state) {
        refill();
        engine.RunFrame(1.0f / 60.0f);
    }
    // Those that came in the place of the dead and of those that reached a portal.
    state.counters["spawned"] = {static_cast<double>(spawned), benchmark::Counter::kAvgIterations};
    state.counters["arrived"] = {static_cast<double>(arrived), benchmark::Counter::kAvgIterations};
    UserProfile::SelectedStageData = nullptr;
}
// A fixed run, so that every measurement covers the same frames of the same battle.
constexpr int MeasuredFrames = 1200;
BENCHMARK(BattleFrame)->Arg(500)->Arg(125)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrune
