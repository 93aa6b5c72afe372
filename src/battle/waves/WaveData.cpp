/*
 * Turns the JSON of a wave file into StageWaveData, and refuses a file that lacks what the battle
 * needs. Parse checks the raw shape first, lets the codec fill the records through their Describe
 * methods, and then checks the unit kinds, which can only be judged once they are read. Last it
 * builds the route sets: each wave collects those of its groups, and the stage then merges the
 * sets of its waves. WaveLength stands apart from this and estimates a wave's length from its
 * groups.
 */
#include "battle/waves/WaveData.h"

#include "engine/data/Fields.h"

#include <algorithm>
#include <fmt/core.h>

namespace kestrune {
namespace {

// The one kind that the route sets count as flying.
constexpr UnitType FlyingKind = UnitType::Copter;

// `Count` is refused by name because a Type that was not filled in still holds it; the index test
// refuses values with no entry in the name table.
bool IsKnownKind(UnitType type) {
    return type != UnitType::Count && ToIndex(type) < EnumNames<UnitType>.size();
}

// A wave file comes from the stage's own folder as often as from ours, so keys that the records do not know
// are passed over; what the records need is checked here, with the place of the first fault.
void CheckShape(const Json& content, const std::string& source) {
    // Always throws, so each check below may rely on the ones before it, as when the list is
    // dereferenced to see whether it is empty.
    const auto fail = [&](const std::string& place, std::string_view problem) {
        throw DataError(fmt::format("{}: {}: {}", source, place, problem));
    };
    if (!content.AsMembers())
        fail("the file", "it holds no object");
    const Json* const waves = content.Find("waves");
    if (!waves || !waves->AsItems())
        fail("waves", "the list of waves is missing");
    if (waves->AsItems()->empty())
        fail("waves", "the list of waves is empty");
    // Places count from 0, so the third wave is reported as "waves/2". A spawn list must be there
    // but may be empty.
    for (size_t i = 0; i < waves->AsItems()->size(); ++i) {
        const Json& wave = (*waves->AsItems())[i];
        const Json* const spawns = wave.AsMembers() ? wave.Find("spawn") : nullptr;
        if (!spawns || !spawns->AsItems())
            fail(fmt::format("waves/{}", i), "the wave has no list \"spawn\"");
    }
}

// Kinds that read as `Count` are ones the file names wrongly: a number out of range, an unknown name, or
// none.
void CheckKinds(const StageWaveData& data, const std::string& source) {
    for (size_t w = 0; w < data.Waves.size(); ++w) {
        const WaveData& wave = data.Waves[w];
        for (size_t g = 0; g < wave.Spawns.size(); ++g) {
            const SpawnData& group = wave.Spawns[g];
            // An offset group spawns its single `Type`, so its `types` are not looked at. A
            // sequential group with `types` is the reverse: its `Type` may stay `Count`.
            const bool usesTypes = group.Types && !group.IsOffsetGroup();
            const bool isKnown =
                usesTypes ? std::ranges::all_of(*group.Types, IsKnownKind) : IsKnownKind(group.Type);
            if (!isKnown)
                throw DataError(fmt::format("{}: waves/{}/spawn/{}: {}", source, w, g,
                                            usesTypes ? "\"types\" names an unknown unit kind"
                                                      : "the group names no known unit kind"));
        }
    }
}

} // namespace

void SpawnData::Describe(Fields& fields) {
    fields.Add("interval", Interval);
    fields.Add("timeOffset", TimeOffset);
    fields.Add("type", Type);
    fields.Add("types", Types);
    fields.Add("typeInterval", TypeInterval);
    fields.Add("route", Route);
    fields.Add("routes", Routes);
    fields.Add("count", Count);
}

void WaveData::Describe(Fields& fields) {
    fields.Add("wave", Wave);
    fields.Add("postDelay", PostDelay);
    fields.Add("spawn", Spawns);
    fields.Add("boss", Boss);
    fields.Add("boss_route", BossRoute);
}

void WaveData::GenerateRouteCache() {
    // Starting from empty sets lets this run again after Spawns has changed without keeping routes
    // that no group uses now.
    LandUnitRoutes.clear();
    FlyingUnitRoutes.clear();
    for (const SpawnData& group : Spawns) {
        bool hasFlying = false;
        bool hasGround = false;
        // A mixed group puts its routes in both sets: a Copter and a Thief on routes 0 and 2 add 0
        // and 2 to each. An empty `Types` sets neither flag and adds nothing.
        if (group.Types) {
            hasFlying = std::ranges::any_of(*group.Types, [](UnitType type) { return type == FlyingKind; });
            hasGround = std::ranges::any_of(*group.Types, [](UnitType type) { return type != FlyingKind; });
        } else {
            hasFlying = group.Type == FlyingKind;
            hasGround = !hasFlying;
        }
        // `Routes` replaces `Route` altogether, so `Route` adds nothing once the list is present.
        const std::vector<int> routes = group.Routes ? *group.Routes : std::vector<int>{group.Route};
        for (const int route : routes) {
            if (hasGround)
                LandUnitRoutes.insert(route);
            if (hasFlying)
                FlyingUnitRoutes.insert(route);
        }
    }
}

float WaveData::WaveLength() const {
    float sum = 0.0f;
    float latest = 0.0f;
    for (const SpawnData& group : Spawns) {
        // Offset groups run beside the sequential ones, so they lengthen the wave only when the
        // latest starts after the sum: a sum of 9 and an offset of 12 give 12.
        if (group.IsOffsetGroup()) {
            latest = std::max(latest, group.TimeOffset);
            continue;
        }
        const float typeCount = group.Types ? static_cast<float>(group.Types->size()) : 0.0f;
        const float count = static_cast<float>(group.Count);
        // With Count 3, Interval 2 and two types 0.5 apart, a group takes (2 + 0.5 * 2) * 3 = 9. A
        // Count of 1 or less is one repetition; with types it adds their intervals alone, here 1.
        if (group.Count > 1)
            sum += group.Types ? (group.Interval + group.TypeInterval * typeCount) * count
                               : group.Interval * count;
        else
            sum += group.Types ? group.TypeInterval * typeCount : group.Interval;
    }
    return std::max(sum, latest);
}

void StageWaveData::Describe(Fields& fields) {
    fields.Add("waves", Waves);
}

void StageWaveData::GenerateRouteCache() {
    // Reads the sets of the waves, not their groups, so each wave's own GenerateRouteCache has to
    // run first; a wave added later shows up here only after both have run again.
    LandUnitRoutes.clear();
    FlyingUnitRoutes.clear();
    for (const WaveData& wave : Waves) {
        LandUnitRoutes.insert(wave.LandUnitRoutes.begin(), wave.LandUnitRoutes.end());
        FlyingUnitRoutes.insert(wave.FlyingUnitRoutes.begin(), wave.FlyingUnitRoutes.end());
    }
}

StageWaveData StageWaveData::Parse(std::string_view text, const std::string& source) {
    return Parse(Json::Parse(text, source), source);
}

StageWaveData StageWaveData::Parse(const Json& content, const std::string& source) {
    CheckShape(content, source);
    StageWaveData data;
    JsonReader reader(source, Strictness::Lenient);
    Codec<StageWaveData>::Read(content, data, reader);
    CheckKinds(data, source);
    // As the reader's after-read hooks would: every wave first, then the whole file.
    for (WaveData& wave : data.Waves)
        wave.GenerateRouteCache();
    data.GenerateRouteCache();
    return data;
}

} // namespace kestrune
