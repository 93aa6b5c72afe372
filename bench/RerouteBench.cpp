#include "BenchMaze.h"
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

// A region over the given lines of the maze, counted from the top, with its checkpoint in the first of them.
FieldData::Rows Region(size_t firstLine, size_t lastLine, size_t checkpointColumn) {
    FieldData::Rows rows(BenchMaze.begin(), BenchMaze.end());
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
    level.Field.assign(BenchMaze.begin(), BenchMaze.end());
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
