#pragma once

#include "core/data/CampaignData.h"
#include "core/types/MapTypes.h"
#include "core/types/TrapTypes.h"
#include "engine/Engine.h"
#include "map/Grid.h"
#include "platform/files/TemporaryFolder.h"
#include "trapdamage/Corridor.h"

#include <cstdint>
#include <optional>

namespace kestrune::trapdamage {

// One measurement: a trap of a kind and tier, or none, beside the corridor, for a fixed time of battle.
struct Trial {
    // Count for an empty corridor, the yardstick of the crossing time.
    TrapType trap = TrapType::Count;
    int tier = 0;
    // A strong killer in front of the trap, for a trap that is paid only for what another kills.
    bool withKiller = false;
    // Above the lava, facing it.
    bool overLava = false;
    float seconds = 90.0f;
};

// What a trial measured, or the mean of several trials; counts are real numbers for the sake of the mean.
struct Outcome {
    // The build price and the upgrade prices up to the tier, as the battle asks them with no mastery.
    int gold = 0;
    float damage = 0.0f;
    float kills = 0.0f;
    float spawned = 0.0f;
    float arrivals = 0.0f;
    // Seconds a walker that got through spent from the gate to the portal, on average; 0 when none did.
    float crossing = 0.0f;
    // What a soul harvester was paid.
    float harvested = 0.0f;
};

// The real battle scene on the measuring corridor, loaded anew for each trial within one engine.
class Range {
public:
    Range();
    Range(const Range&) = delete;
    Range& operator=(const Range&) = delete;
    ~Range();

    // Every draw of the trial comes from `seed`, whatever ran before it. Throws a std::runtime_error where
    // the battle or the build is refused.
    Outcome Run(const Trial& trial, uint64_t seed);

private:
    void StartEngine(uint64_t seed);
    void Open(uint64_t seed, bool overLava);
    // The trap of the trial and its killer; answers the gold that the battle asked for the trap.
    int Build(const Trial& trial);
    // A trap raised along its tier tree; answers the gold that the battle asked.
    int Raise(TrapType type, Cell cell, Direction direction, int tier);
    void Step();

    platform::TemporaryFolder _data;
    platform::TemporaryFolder _stageFolder;
    std::optional<Engine> _engine;
    StageData _stage;
};

} // namespace kestrune::trapdamage
