#pragma once

#include "engine/scene/Ref.h"
#include "map/Grid.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrune {

class Tile;

using Tiles = std::vector<Ref<Tile>>;

// The way of one stream of enemies: from its entrance cells, perhaps through a checkpoint, to its exits.
struct RouteInfo {
    static constexpr int None = -1;

    // The next route's index.
    static inline int UID = 0;
    static void Clear() { UID = 0; }

    RouteInfo() : Index(UID++) {}
    explicit RouteInfo(int index) : Index(index) {}

    bool HasCheckPoint() const { return CheckPointID != None; }

    int Index;
    int StartPointID = None;
    int CheckPointID = None;
    int FinishPointID = None;
    Tiles StartingPoints;
    Tiles FinishPoints;
};

// A cell that a route's units reach before they turn to the exits, and the region that they keep to on the
// way there. When barricades cut the cell off, another cell of the region takes its place.
class CheckPointInfo {
public:
    // `raw` is the region's grid from the level file. The route must outlive this.
    CheckPointInfo(const std::vector<std::string>& raw, const RouteInfo& route);

    bool ContainsTile(int row, int col) const { return _containedTiles.ValueOr({row, col}, false); }

    // Null while the entrances reach no cell of the region. The route then leads straight to its exits, and
    // its units count the checkpoint as passed.
    Tile* CurrentCheckPoint() const;
    void UpdateCheckPoint();

private:
    Grid<bool> _containedTiles;
    // Cells rather than tiles, since a pit replaces the tiles that it covers.
    Cell _originalCheckPoint;
    std::optional<Cell> _currentCheckPoint;
    const RouteInfo* _route;
};

} // namespace kestrune
