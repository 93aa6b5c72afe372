// Measures what each trap that a deck can hold does for its gold: one trap at a time beside a straight
// corridor, at each of its tiers, against the same stream of walkers. See docs/BALANCE.md.
#include "core/data/DataManager.h"
#include "engine/data/Enum.h"
#include "platform/base/Log.h"
#include "trapdamage/Report.h"
#include "trapdamage/Trial.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace kestrune::trapdamage {
namespace {

constexpr float QuickSeconds = 30.0f;

struct Options {
    std::vector<std::string> traps;
    std::vector<int> tiers;
    float seconds = 90.0f;
    int seeds = 3;
    bool quick = false;
    bool requireDamage = false;
};

// Traps that push or throw enemies, whose worth lies in where they send them. The frost fan only slows.
bool MovesEnemies(TrapType type) {
    return type == TrapType::Push || type == TrapType::Spring;
}

// Every trap that a deck holds has tiers and is built from its own button; the map's own machinery has none.
std::vector<TrapType> DeckTraps() {
    std::vector<TrapType> traps;
    for (const auto& [type, data] : DataManager::TrapDatas()) {
        if (!data.Tiers.empty() && data.ParentTrap == TrapType::Count)
            traps.push_back(type);
    }
    return traps;
}

std::vector<TrapType> ChosenTraps(const Options& options) {
    if (options.traps.empty())
        return DeckTraps();
    std::vector<TrapType> traps;
    for (const std::string& name : options.traps) {
        const std::optional<TrapType> type = ParseEnum<TrapType>(name);
        if (!type || !DataManager::GetTrapData(*type))
            throw std::runtime_error(fmt::format("there is no trap \"{}\"", name));
        traps.push_back(*type);
    }
    return traps;
}

std::vector<int> ChosenTiers(const Options& options, const TrapData& data) {
    std::vector<int> tiers{0};
    for (const auto& [tier, tierData] : data.Tiers)
        tiers.push_back(tier);
    if (options.quick && options.tiers.empty())
        return {0};
    if (options.tiers.empty())
        return tiers;
    std::vector<int> chosen;
    for (const int tier : options.tiers) {
        if (std::ranges::find(tiers, tier) != tiers.end())
            chosen.push_back(tier);
    }
    return chosen;
}

// The trial on seeds 1 to `seeds`, averaged.
Outcome Mean(Range& range, const Trial& trial, int seeds) {
    Outcome mean;
    float crossings = 0.0f;
    for (int seed = 1; seed <= seeds; ++seed) {
        const Outcome outcome = range.Run(trial, static_cast<uint64_t>(seed));
        mean.gold = outcome.gold;
        mean.damage += outcome.damage;
        mean.kills += outcome.kills;
        mean.spawned += outcome.spawned;
        mean.arrivals += outcome.arrivals;
        mean.harvested += outcome.harvested;
        // A seed on which nobody got through says nothing of the time it takes.
        if (outcome.crossing > 0.0f) {
            mean.crossing += outcome.crossing;
            crossings += 1.0f;
        }
    }
    const auto count = static_cast<float>(seeds);
    mean.damage /= count;
    mean.kills /= count;
    mean.spawned /= count;
    mean.arrivals /= count;
    mean.harvested /= count;
    mean.crossing = crossings > 0.0f ? mean.crossing / crossings : 0.0f;
    return mean;
}

int Measure(const Options& options) {
    const float seconds = options.quick ? QuickSeconds : options.seconds;
    const int seeds = options.quick ? 1 : std::max(1, options.seeds);
    Range range;
    const Outcome empty = Mean(range, {.seconds = seconds}, seeds);
    std::vector<Row> rows;
    for (const TrapType type : ChosenTraps(options)) {
        for (const int tier : ChosenTiers(options, *DataManager::GetTrapData(type))) {
            const Trial trial{.trap = type, .tier = tier, .seconds = seconds};
            Row row{.trap = type, .tier = tier, .alone = Mean(range, trial, seeds)};
            // A harvester does no harm itself: it is paid for what others kill.
            if (type == TrapType::Harvester) {
                Trial beside = trial;
                beside.withKiller = true;
                row.beside = Mean(range, beside, seeds);
            }
            if (MovesEnemies(type)) {
                Trial overLava = trial;
                overLava.overLava = true;
                row.overLava = Mean(range, overLava, seeds);
            }
            rows.push_back(row);
        }
    }
    std::fputs(Table(empty, rows, seconds, seeds).c_str(), stdout);

    if (!Log::TakeErrors().empty()) {
        std::fputs("the game logged an error\n", stderr);
        return 1;
    }
    const bool isHarmless =
        std::ranges::any_of(rows, [](const Row& row) { return row.alone.damage <= 0.0f; });
    if (options.requireDamage && (rows.empty() || isHarmless)) {
        std::fputs("a trap did no harm to the stream\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace
} // namespace kestrune::trapdamage

int main(int argc, char** argv) try {
    kestrune::trapdamage::Options options;
    CLI::App app("Measures each trap's damage per gold beside a straight corridor");
    app.add_option("--trap", options.traps, "A trap kind to measure; every deck trap when none is given");
    app.add_option("--tier", options.tiers, "A tier to measure; every tier of the trap when none is given");
    app.add_option("--seconds", options.seconds, "Battle time of each trial")->capture_default_str();
    app.add_option("--seeds", options.seeds, "Each figure is the mean of the trials on seeds 1 to this")
        ->capture_default_str();
    app.add_flag("--quick", options.quick, "A short trial of tier 0 only, on one seed");
    app.add_flag("--require-damage", options.requireDamage, "Fails unless every trap measured did harm");
    CLI11_PARSE(app, argc, argv);
    return kestrune::trapdamage::Measure(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "trapdamage: %s\n", error.what());
    return 1;
}
