#include "app/GameKinds.h"
#include "core/data/DataManager.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/Template.h"
#include "map/Field.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <array>

namespace kestrune {
namespace {

// The passages are two cells wide, so that the smoothing has lines of sight to follow. The lava in the middle
// gives fliers other ways than walkers.
// clang-format off
constexpr std::array Maze{
    "111111111111111111111111111111",
    "A00100100000000000000000000071",
    "A00100100000000000000000000001",
    "100100100111111100111111111111",
    "100100000000000100100000000001",
    "100100000000000100100000000001",
    "100100100111200200200111100001",
    "B00100100000000000000000100001",
    "100100100000000000000000100001",
    "100111100111200200211111100001",
    "C00000000100000000200000000001",
    "C00000000100000000200000000001",
    "111100100100200200200100100001",
    "100000100100000000000100100001",
    "100000100100000000000100100001",
    "100111100111100100111100100001",
    "D00000000100000000000000000001",
    "D00000000100000000000000000001",
    "100000000100000000000000000081",
    "111111111111111111111111111111",
};
// clang-format on

// A region over the given lines of the maze, counted from the top, with its checkpoint in the first of them.
FieldData::Rows Region(size_t firstLine, size_t lastLine, size_t checkpointColumn) {
    FieldData::Rows rows(Maze.begin(), Maze.end());
    for (size_t line = 0; line < rows.size(); ++line)
        rows[line].assign(rows[line].size(),
                          line >= firstLine && line <= lastLine ? '0' : Symbol::OutsideRegion);
    rows[firstLine][checkpointColumn] = Symbol::Checkpoint;
    return rows;
}

// What placing a barricade costs: every field of four routes recomputed and smoothed. At most 8 x
// BarePhysics.
void Reroute(benchmark::State& state) {
    const platform::TemporaryFolder data;
    Engine engine(
        {.assetFolders = {platform::Files::ExecutableDirectory() + "/../assets"}, .dataFolder = data.Path()});
    AddGameKinds(ComponentKinds::Get());
    DataManager::Init();
    RouteInfo::Clear();

    FieldData level;
    level.Field.assign(Maze.begin(), Maze.end());
    level.Routes = {{"A", "8"}, {"B", "1", "8"}, {"C", "2", "7"}, {"D", "7"}};
    level.Checkpoints[1] = Region(1, 12, 19);
    level.Checkpoints[2] = Region(7, 18, 22);
    Field& field = *Template::Load("Prefab/Terrain/Field").Instantiate().Get<Field>();
    field.Init(level);
    if (!field.GetCheckpointInfo(1).CurrentCheckPoint() || !field.GetCheckpointInfo(2).CurrentCheckPoint())
        state.SkipWithError("a route has no checkpoint, and so a stage less to compute");

    for ([[maybe_unused]] auto iteration : state)
        field.UpdateFlowField(true, true);
}
BENCHMARK(Reroute)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrune
