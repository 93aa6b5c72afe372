#include "trapdamage/Trial.h"

#include "app/GameKinds.h"
#include "battle/GameManager.h"
#include "battle/waves/SpawnManager.h"
#include "combat/traps/Trap.h"
#include "combat/traps/Trap_Harvester.h"
#include "combat/traps/Trap_Spawner.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "engine/data/Enum.h"
#include "engine/math/Random.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/World.h"
#include "map/Field.h"
#include "platform/files/Files.h"
#include "trapdamage/Ledger.h"
#include "ui/transitions/SceneChange.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace kestrune::trapdamage {
namespace {

constexpr float FrameTime = 1.0f / 60.0f;
// The same stream for every trap: a warrior and a knight by turns, one a second, all on the one route.
constexpr std::array StreamKinds{UnitType::Warrior, UnitType::Knight};
constexpr int FramesBetweenWalkers = 60;
// Enough for any build and for the portal's toll, so that neither gold nor lives end a trial.
constexpr int EnoughGold = 1 << 24;
constexpr int EnoughLife = 1 << 30;

GameManager& Battle() {
    if (!GameManager::Instance)
        throw std::runtime_error("the battle scene did not start");
    return *GameManager::Instance;
}

// The tiers that the trap ring passes through on its way to `tier`, from the first upgrade on.
std::vector<int> TierPath(TrapType type, const TrapData& data, int tier) {
    std::vector<int> path;
    for (int step = tier; step > 0;) {
        const TrapTierData* const tierData = data.Tiers.Find(step);
        if (!tierData)
            throw std::runtime_error(fmt::format("{} has no tier {}", EnumName(type), step));
        path.push_back(step);
        step = tierData->ParentTier;
    }
    std::ranges::reverse(path);
    return path;
}

// A wall trap in the end wall looks back along the corridor, and a floor trap that throws throws back that
// way, towards the gate. Over lava both face down, into it.
Direction Facing(const TrapData& data, bool overLava) {
    if (!data.UseDirection || overLava)
        return Direction::Down;
    return Direction::Left;
}

Cell Place(const TrapData& data, bool overLava) {
    if (overLava)
        return {.row = data.InstallOnWall ? SideWallRow : CorridorRow, .col = LavaCol};
    return {.row = CorridorRow, .col = data.InstallOnWall ? EndWallCol : FloorTrapCol};
}

} // namespace

Range::Range() {
    StartEngine(0);
    DataManager::Init();
    UserProfile::Init();
}

void Range::StartEngine(uint64_t seed) {
    // The old engine goes first: there is one of each service at a time.
    _engine.reset();
    _engine.emplace(EngineSettings{.assetFolders = {platform::Files::ExecutableDirectory() + "/../assets"},
                                   .dataFolder = _data.Path(),
                                   .seed = seed});
    AddGameKinds(ComponentKinds::Get());
}

Range::~Range() {
    UserProfile::SelectedStageData = nullptr;
}

void Range::Open(uint64_t seed, bool overLava) {
    // A fresh engine, so that no clock, pool or physics step of an earlier trial carries over into this one.
    StartEngine(seed);
    Random::Seed(seed);
    const std::string level = overLava ? "lava.json" : "corridor.json";
    platform::Files::Write(_stageFolder.PathOf(level), Level(overLava));
    platform::Files::Write(_stageFolder.PathOf("waves.json"), Waves);
    _stage = {.UniqueID = "MeasuringCorridor",
              .Level = level,
              .Wave = "waves.json",
              .RootFolder = _stageFolder.Path()};
    UserProfile::SelectedStageData = &_stage;
    SceneChange::ClearSceneState();
    World::LoadScene("GamePlay");
    _engine->RunFrame(FrameTime);
    Battle().SetGold(EnoughGold);
    Battle().SetLife(EnoughLife);
}

int Range::Build(const Trial& trial) {
    const TrapData* const data = DataManager::GetTrapData(trial.trap);
    if (!data)
        throw std::runtime_error(fmt::format("no trap {}", EnumName(trial.trap)));
    const int gold =
        Raise(trial.trap, Place(*data, trial.overLava), Facing(*data, trial.overLava), trial.tier);
    if (trial.withKiller)
        Raise(KillerType, {.row = CorridorRow, .col = KillerCol}, Direction::Down, KillerTier);
    return gold;
}

int Range::Raise(TrapType type, Cell cell, Direction direction, int tier) {
    GameManager& battle = Battle();
    const TrapData& data = *DataManager::GetTrapData(type);
    const Tile* const tile = battle.GetField()->GetTile(cell.row, cell.col);
    if (!tile || !battle.DoesTrapFit(*tile, type))
        throw std::runtime_error(fmt::format("{} does not fit beside the corridor", EnumName(type)));

    int gold = DataManager::GetTrapPrice(type);
    Trap* const trap = battle.InstallTrap(cell.row, cell.col, type, direction);
    if (!trap)
        throw std::runtime_error(fmt::format("the battle refused {}", EnumName(type)));
    // A den's squad gathers on the corridor in front of it.
    if (auto* const den = dynamic_cast<Trap_Spawner*>(trap))
        den->OnClickAction(Field::GetTilePosition(CorridorRow, EndWallCol - 1));
    // As the trap ring raises it, the upgrade's price asked before the tier is set.
    for (const int step : TierPath(type, data, tier)) {
        gold += DataManager::GetTrapUpgradePrice(type, step);
        trap->SetTier(step);
        if (step >= GameConstants::TrapLastTier)
            battle.GetField()->AddFinalTierTrapCount(type, 1);
    }
    return gold;
}

void Range::Step() {
    Battle().SetLife(EnoughLife);
    _engine->RunFrame(FrameTime);
}

Outcome Range::Run(const Trial& trial, uint64_t seed) {
    Open(seed, trial.overLava);
    Outcome outcome;
    if (trial.trap != TrapType::Count)
        outcome.gold = Build(trial);
    // Let the trap settle into its first frame before the battle starts.
    Step();
    Battle().NextWave();

    // The middles of the two cells of the gate and of the portal.
    const Vector2 halfCell{0.0f, GameConstants::TileWidth / 2.0f};
    const Ledger::Ends ends{.gate = Field::GetTilePosition(CorridorRow, GateCol) + halfCell,
                            .exit = Field::GetTilePosition(ExitRow, ExitCol) + halfCell};
    Ledger ledger;
    SpawnManager& spawner = *Battle().GetSpawnManager();
    const int frames = static_cast<int>(trial.seconds / FrameTime);
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % FramesBetweenWalkers == 0) {
            const int walker = frame / FramesBetweenWalkers;
            spawner.SpawnUnit(StreamKinds[static_cast<size_t>(walker) % StreamKinds.size()], 0);
            outcome.spawned += 1.0f;
        }
        Step();
        ledger.Poll(ends, static_cast<float>(frame) * FrameTime);
    }

    outcome.damage = ledger.Damage();
    outcome.kills = static_cast<float>(ledger.Kills());
    outcome.arrivals = static_cast<float>(ledger.Arrivals());
    if (ledger.Crossings() > 0)
        outcome.crossing = ledger.CrossingTime() / static_cast<float>(ledger.Crossings());
    for (const Trap_Harvester* const harvester : World::FindAll<Trap_Harvester>())
        outcome.harvested += static_cast<float>(harvester->TotalEarnedGold());
    return outcome;
}

} // namespace kestrune::trapdamage
