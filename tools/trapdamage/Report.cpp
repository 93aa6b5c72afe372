/*
 * Turns averaged trial outcomes into one Markdown text: a sentence on the empty corridor, then a
 * table line per row. Helpers build the derived cells, and nothing here keeps state or writes
 * output.
 */
#include "trapdamage/Report.h"

#include "engine/data/Enum.h"

#include <fmt/core.h>

namespace kestrune::trapdamage {
namespace {

// Damage 300 for 200 gold gives 150; an outcome without gold gives 0 instead of dividing by zero.
float PerHundredGold(const Outcome& outcome) {
    return outcome.gold > 0 ? 100.0f * outcome.damage / static_cast<float>(outcome.gold) : 0.0f;
}

// How much longer an enemy that got through took to cross than in the empty corridor; a dash when nobody got
// through.
std::string Delay(const Outcome& outcome, const Outcome& empty) {
    if (outcome.crossing <= 0.0f)
        return "-";
    // The plus sign shows on gains too: 14.5 s against 12.0 s reads +2.5, and a faster crossing
    // reads negative.
    return fmt::format("{:+.1f}", outcome.crossing - empty.crossing);
}

// Lava figures win if a row holds both extras; with neither, the cell stays empty. A pipe or line
// break in this text would split the table row.
std::string Besides(const Row& row) {
    if (row.overLava) {
        return fmt::format("over lava {:.0f} ({:.0f} per 100 gold), {:.0f} kills", row.overLava->damage,
                           PerHundredGold(*row.overLava), row.overLava->kills);
    }
    if (!row.beside)
        return {};
    return fmt::format("souls pay ${:.0f} beside a {} {} that kills {:.0f}", row.beside->harvested,
                       EnumName(KillerType), KillerTier, row.beside->kills);
}

} // namespace

std::string Table(const Outcome& empty, const std::vector<Row>& rows, float seconds, int seeds) {
    std::string text =
        fmt::format("A warrior and a knight by turns, one a second, for {:.0f} s: {:.0f} walkers. The empty "
                    "corridor lets {:.0f} "
                    "through, {:.1f} s each from gate to portal. Each figure is the mean of {} seeds.\n\n",
                    seconds, empty.spawned, empty.arrivals, empty.crossing, seeds);
    text += "| trap | tier | gold | damage | per 100 gold | kills | through | delay s | besides damage |\n";
    text += "|---|---:|---:|---:|---:|---:|---:|---:|---|\n";
    for (const Row& row : rows) {
        // These nine cells must keep the header's order.
        text += fmt::format("| {} | {} | {} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | {} | {} |\n",
                            EnumName(row.trap), row.tier, row.alone.gold, row.alone.damage,
                            PerHundredGold(row.alone), row.alone.kills, row.alone.arrivals,
                            Delay(row.alone, empty), Besides(row));
    }
    return text;
}

} // namespace kestrune::trapdamage
