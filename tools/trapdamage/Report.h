#pragma once

#include "core/types/TrapTypes.h"
#include "trapdamage/Trial.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrune::trapdamage {

// One trap at one tier and what it did; for a harvester, also what it was paid beside a killer, and for a
// trap that moves enemies, what it did over lava.
struct Row {
    TrapType trap = TrapType::Count;
    int tier = 0;
    Outcome alone;
    std::optional<Outcome> beside;
    std::optional<Outcome> overLava;
};

// A Markdown table, so that it can go into a note as it stands. `empty` is the corridor without a trap, the
// yardstick of the delay; every figure is the mean over `seeds` seeds.
std::string Table(const Outcome& empty, const std::vector<Row>& rows, float seconds, int seeds);

} // namespace kestrune::trapdamage
