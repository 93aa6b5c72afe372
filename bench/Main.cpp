#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

// Speed is judged by ratios between the benchmarks of one run, and a machine shared with others is slower for
// a while now and then. So every benchmark is measured several times, the measurements of all of them are run
// in a shuffled order, so that a slow spell falls on each alike rather than on one, and the table shows their
// mean, median and spread: the ratios are those of the medians. Flags given on the command line come after
// these and win, so `--benchmark_repetitions=1` gives single measurements again.
int main(int argc, char** argv) {
    static std::array<std::string, 3> defaults{"--benchmark_repetitions=5",
                                               "--benchmark_enable_random_interleaving=true",
                                               "--benchmark_display_aggregates_only=true"};
    std::vector<char*> arguments{argv[0]};
    for (std::string& flag : defaults)
        arguments.push_back(flag.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
