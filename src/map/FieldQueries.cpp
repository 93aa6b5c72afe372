/*
 * Answers questions about the grid: which cell a point is in, what surrounds a cell and which
 * piece to draw there. Most neighbour queries go through Is, which looks up the tile and applies a
 * small test, and the drawing states gather such answers into bit masks or quarter turns. The
 * order of the step arrays therefore fixes the meaning of the bits and turns, and changing it
 * changes what is drawn. The map is left unchanged; results go into return values or containers
 * the caller passes in.
 */
#include "map/Field.h"

#include "combat/traps/circuits/Trap_Circuit.h"

#include <span>

namespace kestrune {
namespace {

// Relies on NeighborSteps listing the four sides first and the diagonals last, as GetNeighborList
// does when it takes the first four.
constexpr std::span<const Cell> CornerSteps = std::span(NeighborSteps).last<4>();
// Counter-clockwise, so that each step is a quarter turn on from the one before.
constexpr std::array FromLeft{Cell::Left, Cell::Below, Cell::Right, Cell::Above};
// The same turn order begun from above, so bit 0 of the lava masks stands for another side than
// bit 0 of the circuit mask.
constexpr std::array FromAbove{Cell::Above, Cell::Left, Cell::Below, Cell::Right};

// The type is captured by value, so the test can be kept after this call has returned.
constexpr auto OfType(TileType type) {
    return [type](const Tile& tile) { return tile.Type() == type; };
}

bool IsLinked(const Tile& tile) {
    return tile.NeedWallLink();
}

// One bit for each of the steps, set where the neighbour passes the test.
int SideMask(Cell cell, const auto& steps, const auto& test) {
    int mask = 0;
    for (size_t i = 0; i < std::size(steps); ++i)
        mask |= test(cell + steps[i]) ? 1 << i : 0;
    return mask;
}

// One bit for each corner between a step and the next, set where both sides pass the test and the corner
// does not.
int CornerMask(Cell cell, const std::array<Cell, 4>& steps, const auto& test) {
    int mask = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        // The last step pairs with the first. With FromLeft, index 0 checks left and below against
        // the lower left cell, and index 3 checks above and left against the upper left one.
        const Cell next = steps[(i + 1) % steps.size()];
        mask |= test(cell + steps[i]) && test(cell + next) && !test(cell + steps[i] + next) ? 1 << i : 0;
    }
    return mask;
}

int CutTowardZero(float tiles) {
    // Also what is not a number ends up outside every map.
    constexpr float FarOutside = 1e6f;
    return std::abs(tiles) < FarOutside ? static_cast<int>(tiles) : -1;
}

} // namespace

Vector2 Field::WorldSize() const {
    return {static_cast<float>(Width()) * GameConstants::TileWidth,
            static_cast<float>(Height()) * GameConstants::TileHeight};
}

Cell Field::CellAt(float x, float y) {
    // Row comes from y and column from x: a point 2.5 tiles right and 1.2 tiles up is in row 1,
    // column 2.
    return {CutTowardZero(y / GameConstants::TileHeight), CutTowardZero(x / GameConstants::TileWidth)};
}

// The half tile makes this the centre of the cell, so for cells on the map CellAt leads back to
// the same row and column.
Vector2 Field::GetTilePosition(int row, int col) {
    return {(static_cast<float>(col) + 0.5f) * GameConstants::TileWidth,
            (static_cast<float>(row) + 0.5f) * GameConstants::TileHeight};
}

// The middle of two opposite corner tiles. Columns 2 to 5 have centres at 2.5 and 5.5 tiles, which
// gives 4. If either corner is off the grid the result is the zero vector.
Vector2 Field::GetCenterOfRect(int left, int top, int right, int bottom) const {
    const Tile* const first = GetTile(top, left);
    const Tile* const second = GetTile(bottom, right);
    return first && second ? (first->Position() + second->Position()) * 0.5f : Vector2{};
}

int Field::GetRouteIndex(int startPointID, int finishPointID) const {
    for (const auto& [index, route] : _routeInfos) {
        if (route.StartPointID == startPointID && route.FinishPointID == finishPointID)
            return index;
    }
    return RouteInfo::None;
}

// Appends without clearing, so a caller can gather several searches in one list.
void Field::GetNeighborList(std::vector<Tile*>& resultList, int row, int col, bool isFlying,
                            bool includeDiagonal) const {
    for (const Cell step : std::span(NeighborSteps).first(includeDiagonal ? 8 : 4)) {
        if (Tile* const tile = GetTile(Cell{row, col} + step); tile && tile->IsPassable(isFlying))
            resultList.push_back(tile);
    }
}

std::vector<Tile*> Field::GetNeighborWallList(int row, int col) const {
    std::vector<Tile*> walls;
    for (const Cell step : SideSteps) {
        // Spiked walls are a type of their own and are not included.
        if (Tile* const tile = GetTile(Cell{row, col} + step); tile && tile->Type() == TileType::Wall)
            walls.push_back(tile);
    }
    return walls;
}

bool Field::CheckTileType(int row, int col, TileType type) const {
    return Is({row, col}, OfType(type));
}

// True if at least one of the eight neighbours is available; the cell itself is not asked.
bool Field::IsRallyPointAvailable(int row, int col) const {
    const auto isAvailable = [](const Tile& tile) { return tile.IsRallyPointAvailable(); };
    return SideMask({row, col}, NeighborSteps, [&](Cell cell) { return Is(cell, isAvailable); }) != 0;
}

// A breadth-first search in which the group doubles as the queue. The start is added even if its
// hash is already in the set, so a caller sharing one set between calls should skip tiles it has
// seen.
std::vector<Tile*> Field::GetSameTileGroup(Tile* startTile, std::unordered_set<int>* checkedTiles) const {
    if (!startTile)
        return {};
    std::unordered_set<int> ownSet;
    std::unordered_set<int>& checked = checkedTiles ? *checkedTiles : ownSet;
    std::vector<Tile*> group{startTile};
    checked.insert(startTile->Hash());
    // Indexed because push_back may reallocate the vector and would invalidate iterators.
    for (size_t i = 0; i < group.size(); ++i) {
        for (const Cell step : {Cell::Left, Cell::Above, Cell::Right, Cell::Below}) {
            Tile* const tile = GetTile(group[i]->GetCell() + step);
            // The insert both tests and marks the tile, and it comes last so that tiles of another
            // type are not marked as checked.
            if (tile && tile->Type() == startTile->Type() && checked.insert(tile->Hash()).second)
                group.push_back(tile);
        }
    }
    return group;
}

// Cells off the grid count as not open, so the map's edge closes a side just as a wall does. The
// corners matter only once all four sides are closed.
Field::Enclosure Field::IsBlocked(int row, int col) const {
    const auto isOpen = [this](Cell cell) {
        return Is(cell, [](const Tile& tile) { return tile.IsOpen(); });
    };
    const bool onAllSides = SideMask({row, col}, SideSteps, isOpen) == 0;
    return {onAllSides, onAllSides && SideMask({row, col}, CornerSteps, isOpen) == 0};
}

int Field::GetWallSimpleState(int row, int col) const {
    // With walls to the left and above, bits 0 and 3 are set and the mask is 9.
    return SideMask({row, col}, SideSteps, [this](Cell cell) {
        return Is(cell, OfType(TileType::Wall)) || Is(cell, OfType(TileType::SpikedWall));
    });
}

int Field::GetWallCornerState(int row, int col) const {
    return CornerMask({row, col}, FromLeft, [this](Cell cell) { return Is(cell, IsLinked); });
}

int Field::GetLavaState(int row, int col) const {
    return SideMask({row, col}, FromAbove, [this](Cell cell) { return Is(cell, OfType(TileType::Lava)); });
}

int Field::GetLavaCornerState(int row, int col) const {
    return CornerMask({row, col}, FromAbove, [this](Cell cell) { return Is(cell, OfType(TileType::Lava)); });
}

int Field::GetCircuitState(int row, int col) const {
    const auto isWired = [](const Tile& tile) {
        return tile._installedTrap && tile._installedTrap->As<Trap_Circuit>();
    };
    return SideMask({row, col}, FromLeft, [&](Cell cell) { return Is(cell, isWired); });
}

WallState Field::GetWallState(int row, int col) const {
    // Here the outside counts as linked, so a wall at the edge is drawn as running on past the
    // map. The wall masks above treat the outside as no wall.
    const auto links = [&](Cell step) { return Is(Cell{row, col} + step, IsLinked, true); };
    return GameConstants::CalcWallState(links(Cell::Below), links(Cell::Right), links(Cell::Above),
                                        links(Cell::Left));
}

bool Field::GetSacrificialPitState(int row, int col) const {
    const auto isPit = [&](Cell step) {
        return Is(Cell{row, col} + step, [](const Tile& tile) { return tile._sacrificialPitIndex != -1; });
    };
    // A pit of two by two cells has one such cell, its lower left. The indices are not compared,
    // so a larger pit has several.
    return isPit({}) && isPit(Cell::Right) && isPit(Cell::Above) && isPit(Cell::Above + Cell::Right);
}

Field::Piece Field::GetPortalState(int row, int col) const {
    bool isAlone = true;
    Cell lean;
    for (const Cell step : NeighborSteps) {
        if (Is(Cell{row, col} + step, OfType(TileType::Portal))) {
            isAlone = false;
            lean = lean + step;
        }
    }
    // Opposite neighbours cancel out, so a sum of zero means either no portal around or an even
    // ring of them, as in the middle of three by three.
    if (lean == Cell{})
        return {isAlone ? 1 : 3, 0};
    // In a block of two by two, the lower left cell leans to row 2, column 2 and gets two turns;
    // the lower right gets three, the upper left one and the upper right none.
    return {2, (lean.row > 0 ? 2 : 0) + (lean.row * lean.col < 0 ? 1 : 0)};
}

// The cell at one end of a line of entrances carries the gate of the whole line.
Field::Piece Field::IsGateTile(int row, int col) const {
    const Cell cell{row, col};
    const auto isEntrance = [](const Tile& tile) { return tile._isStartingPoint; };
    const auto isPlainFloor = [](const Tile& tile) {
        return tile.Type() == TileType::Floor && !tile._isStartingPoint;
    };
    Piece gate{-1, 0};
    for (size_t turn = 0; turn < FromLeft.size(); ++turn) {
        const Cell step = FromLeft[turn];
        // Each turn takes one side as the front, which must be plain floor, and the line is
        // followed along the other axis.
        if (!Is(cell + FromLeft[(turn + 1) % FromLeft.size()], isPlainFloor))
            continue;
        // Another entrance further along means that this cell is not the end of the line, and the
        // search stops for all sides.
        if (Is(cell + step, isEntrance))
            return {-1, 0};
        int run = 1;
        // For entrances in columns 4 to 6 with floor below, column 4 has none to its left and
        // counts to the right, giving size 3 and no turns.
        for (Cell next = cell - step; Is(next, isEntrance); next = next - step)
            ++run;
        if (run > gate.size)
            gate = {run, static_cast<int>(turn)};
    }
    return gate;
}

Field::RailPiece Field::GetRailState(int row, int col) const {
    const auto isRail = [&](Cell step) {
        return Is(Cell{row, col} + step, [](const Tile& tile) { return tile.IsRail(); });
    };
    for (size_t turn = 0; turn < FromLeft.size(); ++turn) {
        // Curves are tried first, since any two adjoining sides make one; where three rails meet,
        // the first pair from left and below onwards wins.
        if (isRail(FromLeft[turn]) && isRail(FromLeft[(turn + 1) % FromLeft.size()]))
            return {true, static_cast<int>(turn)};
    }
    // A straight piece without a turn runs up and down, which is also the answer for a rail with
    // no neighbours.
    return {false, isRail(Cell::Left) || isRail(Cell::Right) ? 1 : 0};
}

} // namespace kestrune
