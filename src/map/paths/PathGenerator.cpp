/*
 * Searches outwards from the start, lowest estimated total first, and returns a chain of nodes
 * linked by their parents. FindPath reads the static field that StartGame sets; with none set,
 * PassableTile finds no tile and the result is null.
 */
#include "map/paths/PathGenerator.h"

#include "core/GameConstants.h"
#include "map/tiles/Tile.h"

#include <cstdlib>

namespace kestrune {
namespace {

constexpr int StraightCost = 10;
constexpr int DiagonalCost = 14;
// From the upper left, clockwise.
constexpr std::array<Cell, 8> Steps{{{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}}};

struct IsCheaper {
    bool operator()(const PathGenerator::Path& a, const PathGenerator::Path& b) const {
        return a->gCost + a->hCost < b->gCost + b->hCost;
    }
};

} // namespace

int PathGenerator::CalcManhattenValue(int row, int col, int endRow, int endCol) {
    return (std::abs(row - endRow) + std::abs(col - endCol)) * StraightCost;
}

Tile* PathGenerator::PassableTile(Cell cell) {
    // A negative index turns into a huge one here, so the upper bound alone rejects it.
    const auto row = static_cast<size_t>(cell.row);
    const auto col = static_cast<size_t>(cell.col);
    Tile* const tile = row < _field.size() && col < _field[row].size() ? _field[row][col].Get() : nullptr;
    return tile && tile->_isPassable ? tile : nullptr;
}

PathGenerator::Path PathGenerator::FindPath(int startRow, int startCol, int endRow, int endCol) {
    const auto makeNode = [=](Cell cell, int gCost, Path parent) {
        const int hCost = CalcManhattenValue(cell.row, cell.col, endRow, endCol);
        return std::make_shared<PathInfo>(
            PathInfo{cell.row, cell.col, PassableTile(cell), gCost, hCost, std::move(parent)});
    };
    if (!PassableTile({startRow, startCol}))
        return nullptr;

    PQueue<Path, IsCheaper> open;
    Grid<bool> closed(GameConstants::RowLength, GameConstants::ColLength);
    for (Path current = makeNode({startRow, startCol}, 0, nullptr); current;) {
        const Cell cell{current->row, current->col};
        for (const Cell step : Steps) {
            const Cell next = cell + step;
            // A cell off the grid counts as closed, which keeps the search inside it.
            if (closed.ValueOr(next, true) || !PassableTile(next))
                continue;
            Path node = makeNode(
                next, current->gCost + (step.row != 0 && step.col != 0 ? DiagonalCost : StraightCost),
                current);
            // Ends at the first node made for the end cell, without queueing it. An impassable end
            // never gets this far, so the search runs dry and gives null.
            if (next == Cell{endRow, endCol})
                return node;
            open.Enqueue(std::move(node));
        }
        // The start is not tested against this grid as its neighbours are, so it may lie outside.
        if (closed.Contains(cell))
            closed[cell] = true;
        // A cell may be queued from several parents; copies that come up after it was closed are
        // dropped. An empty heap yields null, which ends both loops.
        do
            current = open.Dequeue();
        while (current && closed[{current->row, current->col}]);
    }
    return nullptr;
}

} // namespace kestrune
