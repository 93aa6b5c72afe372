#pragma once

#include "BenchMaze.h"
#include "app/GameKinds.h"
#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/waves/SpawnManager.h"
#include "combat/traps/Trap.h"
#include "combat/traps/Trap_Spawner.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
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

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The battle that the frame benchmarks measure: the real battle scene on the shared maze, with traps on floor
// and walls and a crowd of walkers kept at a fixed size, so that those that die or reach a portal are
// replaced.
namespace kestrune::BenchBattle {

// The shared maze as a level file.
inline std::string Level() {
    std::string field;
    for (const char* row : BenchMaze)
        field += std::string(field.empty() ? "" : ", ") + '"' + row + '"';
    return R"({"title": "Bench Maze", "route": [["A", "8"], ["B", "8"], ["C", "7"], ["D", "7"]], "field": [)" +
           field + "]}";
}
// A wave that never comes: the benchmark brings its units itself.
inline constexpr std::string_view Waves = R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 100000}]}]})";

inline constexpr int TrapCount = 60;
inline constexpr int RouteCount = 4;
inline constexpr std::array WalkerKinds{UnitType::Peasant, UnitType::Adventurer, UnitType::Thief,
                                        UnitType::Knight};
inline constexpr std::array FloorTraps{TrapType::Spike,     TrapType::Tar,      TrapType::Spring,
                                       TrapType::Barricade, TrapType::Grind,    TrapType::Spin,
                                       TrapType::Blackhole, TrapType::Lightning};
inline constexpr std::array WallTraps{
    TrapType::Dart,      TrapType::Bolt,         TrapType::Inferno,        TrapType::Wind,
    TrapType::Push,      TrapType::Harpoon,      TrapType::Spawner_Demon,  TrapType::Spawner_Necromancer,
    TrapType::Harvester, TrapType::Hex,          TrapType::Slot,           TrapType::Blade,
    TrapType::Circuit,   TrapType::Circuit_Wire, TrapType::Circuit_Button, TrapType::Circuit_Delay};
// Long enough for the crowd to spread over the maze.
inline constexpr int WarmUpFrames = 600;
inline constexpr float FrameTime = 1.0f / 60.0f;

// Every kind that the benchmark needs has its template.
inline bool HasTemplates() {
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
inline std::optional<Direction> OpenSide(const Field& field, int row, int col) {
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
inline int InstallTraps(Field& field) {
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
            if (const std::optional<Direction> side = OpenSide(field, row, col)) {
                trap = field.InstallTrap(row, col, WallTraps[installed % WallTraps.size()], *side, false);
                // A den's squad gathers on the floor that it faces.
                if (auto* const den = dynamic_cast<Trap_Spawner*>(trap))
                    den->OnClickAction(tile->Position() +
                                       GameConstants::DirectionVector(*side) * GameConstants::TileWidth);
            }
        } else if (tile->Type() == TileType::Floor) {
            trap = field.InstallTrap(row, col, FloorTraps[installed % FloorTraps.size()], Direction::Down,
                                     false);
        }
        installed += trap ? 1 : 0;
    }
    return installed;
}

// The running battle. `settings` says whether it has a window of its own.
class Battle {
public:
    explicit Battle(int walkerCount, EngineSettings settings = {})
        : _engine(WithFolders(settings, _data)), _walkerCount(walkerCount) {
        AddGameKinds(ComponentKinds::Get());
        DataManager::Init();
        UserProfile::Init();
        platform::Files::Write(_stageFolder.Path() + "/maze.json", Level());
        platform::Files::Write(_stageFolder.Path() + "/waves.json", Waves);
        _stage = {.UniqueID = "BenchMaze",
                  .Level = "maze.json",
                  .Wave = "waves.json",
                  .RootFolder = _stageFolder.Path()};
        UserProfile::SelectedStageData = &_stage;
        SceneChange::ClearSceneState();
        World::LoadScene("GamePlay");
        _engine.RunFrame(FrameTime);
    }
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;
    ~Battle() { UserProfile::SelectedStageData = nullptr; }

    // Empty when the battle runs; else what is missing.
    std::string SetUp() {
        _manager = GameManager::Instance.Get();
        if (!_manager || !HasTemplates())
            return "the battle or a template of its units and traps is missing";
        EffectManager::Instance->SetParticleLevel(EffectManager::ParticleLevel_High);
        _manager->SetLife(EnoughLife);
        if (InstallTraps(*_manager->GetField()) < TrapCount)
            return "the maze has no room for every trap";
        _manager->NextWave();
        for (int frame = 0; frame < WarmUpFrames; ++frame)
            Step();
        spawned = 0;
        arrived = 0;
        return {};
    }

    // Tops the crowd up and runs one frame.
    void Step() {
        SpawnManager& spawner = *_manager->GetSpawnManager();
        while (_manager->AliveEnemyUnitCount < _walkerCount) {
            spawner.SpawnUnit(WalkerKinds[spawned % WalkerKinds.size()], spawned % RouteCount);
            ++spawned;
        }
        arrived += EnoughLife - _manager->Life();
        _manager->SetLife(EnoughLife);
        _engine.RunFrame(FrameTime);
    }

    Engine& GetEngine() { return _engine; }

    // Those that came in the place of the dead and of those that reached a portal.
    int spawned = 0;
    int arrived = 0;

private:
    static constexpr int EnoughLife = 1 << 30;

    static EngineSettings WithFolders(EngineSettings settings, const platform::TemporaryFolder& data) {
        settings.assetFolders = {platform::Files::ExecutableDirectory() + "/../assets"};
        settings.dataFolder = data.Path();
        return settings;
    }

    platform::TemporaryFolder _data;
    platform::TemporaryFolder _stageFolder;
    Engine _engine;
    int _walkerCount;
    StageData _stage;
    GameManager* _manager = nullptr;
};

} // namespace kestrune::BenchBattle
