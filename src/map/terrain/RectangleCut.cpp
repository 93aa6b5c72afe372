/*
 * Cuts a grid of set cells into rectangles, the largest first. FindLargest goes up row by row and
 * keeps for each column the run of set cells that ends there, from which findMax gets the best
 * rectangle under that row. The cut clears its cells and searches the whole grid again until
 * nothing is set.
 */
#include "map/terrain/RectangleCut.h"

namespace kestrune {
namespace {

// The largest rectangle whose top lies in `row`; `heights` counts the set cells from that row down.
CellRect findMax(const std::vector<int>& heights, int row) {
    struct Bar {
        int start;
        int height;
    };
    std::vector<Bar> rising;
    CellRect best;
    const auto width = static_cast<int>(heights.size());
    // One column past the end closes every bar that is still open.
    for (int col = 0; col <= width; ++col) {
        const int height = col < width ? heights[static_cast<size_t>(col)] : 0;
        int start = col;
        // With heights 2, 3, 1 in row 4, column 2 closes the bar of 3 with area 3, then the bar of
        // 2 with area 2 * 2 = 4 and its corner at row 3, column 0. The bar of 1 takes over that
        // start, since the closed bars were higher.
        for (; !rising.empty() && rising.back().height > height; rising.pop_back()) {
            const Bar bar = rising.back();
            const CellRect candidate{{row - bar.height + 1, bar.start}, bar.height, col - bar.start};
            if (candidate.Area() > best.Area())
                best = candidate;
            start = bar.start;
        }
        // An equal height pushes nothing: the open bar simply runs on.
        if (rising.empty() || rising.back().height < height)
            rising.push_back({start, height});
    }
    return best;
}

CellRect FindLargest(const Grid<bool>& cells) {
    std::vector<int> heights(static_cast<size_t>(cells.Width()));
    CellRect best;
    for (int row = 0; row < cells.Height(); ++row) {
        for (int col = 0; col < cells.Width(); ++col) {
            int& height = heights[static_cast<size_t>(col)];
            height = cells[{row, col}] ? height + 1 : 0;
        }
        if (const CellRect candidate = findMax(heights, row); candidate.Area() > best.Area())
            best = candidate;
    }
    return best;
}

} // namespace

std::vector<CellRect> CutIntoRectangles(Grid<bool> cells) {
    std::vector<CellRect> pieces;
    for (CellRect piece = FindLargest(cells); piece.Area() > 0; piece = FindLargest(cells)) {
        ForEachCell(piece.height, piece.width, [&](Cell cell) { cells[piece.corner + cell] = false; });
        pieces.push_back(piece);
    }
    return pieces;
}

} // namespace kestrune
