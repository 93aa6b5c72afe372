#include "BenchBattle.h"

#include <benchmark/benchmark.h>

namespace kestrune {
namespace {

// One whole frame of a battle without drawing: the units walk the maze, the traps fire at them, the effects
// fly, and those that die or get through are replaced, so that as many live all the time. Frames of 1/60 s,
// so that some have a physics step and some none. At most 4 x BarePhysics with 500 units, and at most 5 x
// the same with 125.
void BattleFrame(benchmark::State& state) {
    BenchBattle::Battle battle(static_cast<int>(state.range(0)));
    if (const std::string missing = battle.SetUp(); !missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    for ([[maybe_unused]] auto iteration : state)
        battle.Step();
    state.counters["spawned"] = {static_cast<double>(battle.spawned), benchmark::Counter::kAvgIterations};
    state.counters["arrived"] = {static_cast<double>(battle.arrived), benchmark::Counter::kAvgIterations};
}
// A fixed run, so that every measurement covers the same frames of the same battle.
constexpr int MeasuredFrames = 1200;
BENCHMARK(BattleFrame)->Arg(500)->Arg(125)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrune
