#pragma once

#include "core/types/MapTypes.h"
#include "engine/data/OrderedMap.h"

#include <string>
#include <vector>

namespace kestrune {

class Fields;
class JsonReader;

struct TileInfo {
    std::string Name;
    // The sprite may be drawn turned by any quarter turn.
    bool RotationEnabled = false;

    void Describe(Fields& fields);
};

// The look of a map: the sprites of its terrain and its liquid. Most look-ups answer a random one of the
// listed variants, so that repeated tiles do not look alike.
struct TilesetData {
    using Variants = std::vector<std::string>;

    // Stands for the small piece that is drawn over an inner corner.
    static constexpr int CornerWallState = -1;

    // The first is the common floor.
    std::vector<TileInfo> FloorTiles;
    OrderedMap<int, Variants> GateTiles;
    OrderedMap<int, Variants> EntranceTiles;
    OrderedMap<std::string, Variants> WallTiles;
    OrderedMap<std::string, Variants> SpikedWallTiles;
    OrderedMap<std::string, Variants> AbyssTiles;
    Variants ObstacleTiles;
    OrderedMap<std::string, Variants> RailTiles;
    OrderedMap<std::string, std::string> FluidTiles;

    // The common floor half of the time, else one of the others.
    const TileInfo& GetFloorTileName() const;
    // A size that the tileset lacks takes the sprites of size 1.
    const std::string& GetGateTileName(int size) const;
    const std::string& GetEntranceTileName(int size) const;
    // For a state of GameConstants::CalcWallState, or CornerWallState.
    const std::string& GetWallTileName(int wallState) const;
    const std::string& GetSpikedWallTileName(int wallState) const;
    const std::string& GetAbyssTileName(bool isEdge) const;
    // Null when the tileset has no such piece.
    const std::string* GetAbyssCornerTileName() const;
    const std::string& GetObstacleTileName() const;
    const std::string& GetRailTileName(bool isCurve) const;
    const std::string& GetStationTileName(RailType type) const;

    // An empty base name means a map without a liquid.
    const std::string& GetFluidBaseTextureName() const { return FluidTiles.At("basetexture"); }
    const std::string& GetFluidOverlayTextureName() const { return FluidTiles.At("overlaytexture"); }
    bool IsFluidLuminous() const { return FluidTiles.At("isluminous") == "true"; }
    const std::string& GetFluidSplashEffectName() const { return FluidTiles.At("splasheffect"); }

    void Describe(Fields& fields);
    // Fails for whatever a map would ask this tileset for in vain.
    void Check(JsonReader& reader) const;
};

} // namespace kestrune
