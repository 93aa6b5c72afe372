/*
 * Chooses the sprites of a map's tiles and verifies that a tileset can supply them. Describe ties
 * the file's keys to the tables, and Check, run once after reading, demands the keys that the
 * look-ups later ask for. A look-up turns its argument into such a key and draws one of the
 * variants at random, so two equal calls may differ and a caller that wants a stable picture must
 * keep the answer. The returned references point into the tileset itself.
 */
#include "core/data/TilesetData.h"

#include "engine/data/Fields.h"
#include "engine/math/Random.h"

#include <fmt/core.h>

#include <array>

namespace kestrune {
namespace {

using Variants = TilesetData::Variants;

// By wall state, from CornerWallState on. The number in a key counts the open sides.
constexpr std::array<std::string_view, 7> WallKeys{"corner", "4", "3", "2_corner", "2_wall", "1", "fill"};

std::string_view WallKey(int wallState) {
    // The subtraction shifts the states to start at index 0: -1 gives "corner", 0 gives "4" and 5
    // gives "fill". A state outside -1 to 5 makes at() throw, as a negative difference turns into
    // a huge index.
    return WallKeys.at(static_cast<size_t>(wallState - TilesetData::CornerWallState));
}

// The list must not be empty, since there is no index to draw then.
const std::string& Pick(const Variants& variants) {
    return variants.at(static_cast<size_t>(Random::Range(0, static_cast<int>(variants.size()))));
}

const std::string& PickBySize(const OrderedMap<int, Variants>& table, int size) {
    return Pick(table.At(table.Contains(size) ? size : 1));
}

// Every one of `keys` is there, and has content unless it is `mayBeEmpty`.
void RequireKeys(JsonReader& reader, std::string_view name, const auto& table, const auto& keys,
                 bool mayBeEmpty = false) {
    const JsonReader::Step step(reader, name);
    for (const auto& key : keys) {
        // The null test has to come first, as a missing key leaves no entry to ask for emptiness.
        if (const auto* entry = table.Find(key); !entry || (entry->empty() && !mayBeEmpty))
            reader.Fail(fmt::format("\"{}\" is missing or empty", key));
    }
}

} // namespace

void TileInfo::Describe(Fields& fields) {
    fields.Add("name", Name);
    fields.Add("rotationEnabled", RotationEnabled);
}

// Check repeats these names in its messages, so rename a key in both places.
void TilesetData::Describe(Fields& fields) {
    fields.Add("floor", FloorTiles);
    fields.Add("gate", GateTiles);
    fields.Add("entrance", EntranceTiles);
    fields.Add("wall", WallTiles);
    fields.Add("spikedwall", SpikedWallTiles);
    fields.Add("abyss", AbyssTiles);
    fields.Add("obstacle", ObstacleTiles);
    fields.Add("rail", RailTiles);
    fields.Add("fluid", FluidTiles);
}

void TilesetData::Check(JsonReader& reader) const {
    // These two are plain lists without keys, so RequireKeys does not fit them.
    if (FloorTiles.empty() || ObstacleTiles.empty())
        reader.Fail("\"floor\" and \"obstacle\" each need a sprite");
    // Size 1 is the one that PickBySize falls back to for gates and entrances, so it has to exist.
    RequireKeys(reader, "gate", GateTiles, std::array{1});
    RequireKeys(reader, "entrance", EntranceTiles, std::array{1});
    RequireKeys(reader, "wall", WallTiles, WallKeys);
    // A spiked wall is always open to one side.
    RequireKeys(reader, "spikedwall", SpikedWallTiles, std::array{"1"});
    RequireKeys(reader, "abyss", AbyssTiles, std::array{"edge", "fill"});
    // The key must exist because GetAbyssCornerTileName asks for it with At, but an empty list is
    // allowed and answered with null. This needs a call of its own, as `mayBeEmpty` covers all
    // keys of a call.
    RequireKeys(reader, "abyss", AbyssTiles, std::array{"corner"}, true);
    RequireKeys(reader, "rail", RailTiles, std::array{"curve", "straight", "enterstation", "exitstation"});
    RequireKeys(reader, "fluid", FluidTiles,
                std::array{"basetexture", "overlaytexture", "isluminous", "splasheffect"}, true);
}

const TileInfo& TilesetData::GetFloorTileName() const {
    // A single floor must always count as common, because there is no index from 1 on to draw.
    // With five floors the first takes half of the tiles and the other four share the rest.
    const bool isCommon = Random::Range(0.0f, 1.0f) < 0.5f || FloorTiles.size() == 1;
    return FloorTiles.at(
        isCommon ? 0 : static_cast<size_t>(Random::Range(1, static_cast<int>(FloorTiles.size()))));
}

const std::string& TilesetData::GetGateTileName(int size) const {
    return PickBySize(GateTiles, size);
}

const std::string& TilesetData::GetEntranceTileName(int size) const {
    return PickBySize(EntranceTiles, size);
}

const std::string& TilesetData::GetWallTileName(int wallState) const {
    return Pick(WallTiles.At(WallKey(wallState)));
}

const std::string& TilesetData::GetSpikedWallTileName(int wallState) const {
    // Check guarantees just the key "1", which is state 4; other states work only if the tileset
    // lists them.
    return Pick(SpikedWallTiles.At(WallKey(wallState)));
}

const std::string& TilesetData::GetAbyssTileName(bool isEdge) const {
    return Pick(AbyssTiles.At(isEdge ? "edge" : "fill"));
}

const std::string* TilesetData::GetAbyssCornerTileName() const {
    const Variants& corners = AbyssTiles.At("corner");
    // Pick cannot draw from an empty list, so that case is answered first.
    return corners.empty() ? nullptr : &Pick(corners);
}

const std::string& TilesetData::GetObstacleTileName() const {
    return Pick(ObstacleTiles);
}

const std::string& TilesetData::GetRailTileName(bool isCurve) const {
    return Pick(RailTiles.At(isCurve ? "curve" : "straight"));
}

const std::string& TilesetData::GetStationTileName(RailType type) const {
    // Any type other than Enter gets the exit sprite.
    return Pick(RailTiles.At(type == RailType::Enter ? "enterstation" : "exitstation"));
}

} // namespace kestrune
