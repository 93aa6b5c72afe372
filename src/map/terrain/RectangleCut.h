#pragma once

#include "map/Grid.h"

#include <vector>

namespace kestrune {

struct CellRect {
    // The lower left cell.
    Cell corner;
    int height = 0;
    int width = 0;

    int Area() const { return height * width; }
    bool operator==(const CellRect&) const = default;
};

// Covers the set cells with rectangles by cutting out the largest that is left, again and again. Of equal
// ones, that whose top row is lowest goes first.
std::vector<CellRect> CutIntoRectangles(Grid<bool> cells);

} // namespace kestrune
