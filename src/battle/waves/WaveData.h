#pragma once

#include "core/types/UnitTypes.h"
#include "engine/data/Fields.h"
#include "platform/base/Json.h"

#include <deque>
#include <optional>
#include <set>
#include <vector>

namespace kestrune {

// One group of a wave: a run of repetitions, or one unit after an offset.
struct SpawnData {
    // The wait after each repetition.
    float Interval = 0.0f;
    // Below 0 a sequential group; else one unit of `Type` on `Route` after waiting this long.
    float TimeOffset = -1.0f;
    UnitType Type = UnitType::Count;
    // When present, each repetition spawns these one after another instead of `Type`.
    std::optional<std::vector<UnitType>> Types;
    float TypeInterval = 0.0f;
    int Route = 0;
    // When present, every spawn happens once on each of these instead of on `Route`.
    std::optional<std::vector<int>> Routes;
    // Below 1 counts as 1.
    int Count = 0;

    void Describe(Fields& fields);
    bool IsOffsetGroup() const { return TimeOffset >= 0.0f; }
};

// One wave of a wave file.
struct WaveData {
    // Carried, not used.
    int Wave = 0;
    // The countdown after the wave; never shorter than 15 s.
    float PostDelay = 0.0f;
    std::vector<SpawnData> Spawns;
    // `Boss_Robot` makes it a boss wave; nothing else does.
    UnitType Boss = UnitType::Count;
    int BossRoute = 0;
    // Routes that its ground and its flying units use.
    std::set<int> LandUnitRoutes;
    std::set<int> FlyingUnitRoutes;

    void Describe(Fields& fields);
    void GenerateRouteCache();
    bool IsBossWave() const { return Boss == UnitType::Boss_Robot; }
    // The estimated length of its spawning, in the file's seconds.
    float WaveLength() const;
};

// A whole wave file.
struct StageWaveData {
    // A deque, since an endless run adds waves while the wave bars and the spawner hold references to the
    // earlier ones.
    std::deque<WaveData> Waves;
    std::set<int> LandUnitRoutes;
    std::set<int> FlyingUnitRoutes;

    void Describe(Fields& fields);
    void GenerateRouteCache();

    // Reads and checks a wave file's text; throws a DataError that names `source` and what is wrong.
    static StageWaveData Parse(std::string_view text, const std::string& source);
    static StageWaveData Parse(const Json& content, const std::string& source);
};

} // namespace kestrune
