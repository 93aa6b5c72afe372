#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kestrune {

// A cell of the map, or the step from one cell to another. Row 0 is the bottom row.
struct Cell {
    int row = 0;
    int col = 0;

    static const Cell Left;
    static const Cell Right;
    static const Cell Below;
    static const Cell Above;

    constexpr bool operator==(const Cell&) const = default;
};

inline constexpr Cell Cell::Left{0, -1};
inline constexpr Cell Cell::Right{0, 1};
inline constexpr Cell Cell::Below{-1, 0};
inline constexpr Cell Cell::Above{1, 0};

constexpr Cell operator+(Cell a, Cell b) {
    return {a.row + b.row, a.col + b.col};
}
constexpr Cell operator-(Cell a, Cell b) {
    return {a.row - b.row, a.col - b.col};
}

// The order in which the map lists a cell's neighbours: the four sides, then the four corners.
inline constexpr Cell SideSteps[]{Cell::Left, Cell::Right, Cell::Below, Cell::Above};
inline constexpr Cell NeighborSteps[]{Cell::Left, Cell::Right, Cell::Below, Cell::Above,
                                      {-1, -1},   {-1, 1},     {1, -1},     {1, 1}};

// Visits rows from the bottom up, each from left to right.
void ForEachCell(int height, int width, auto&& visit) {
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col)
            visit(Cell{row, col});
    }
}

// One value for each cell of a map.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int height, int width, const T& value = {})
        : _height(height), _width(width), _slots(static_cast<size_t>(height * width), Slot{value}) {}

    int Height() const { return _height; }
    int Width() const { return _width; }
    bool Contains(Cell cell) const {
        return cell.row >= 0 && cell.row < _height && cell.col >= 0 && cell.col < _width;
    }

    // The cell must be inside.
    T& operator[](Cell cell) { return _slots[IndexOf(cell)].value; }
    const T& operator[](Cell cell) const { return _slots[IndexOf(cell)].value; }
    T ValueOr(Cell cell, const T& outside) const { return Contains(cell) ? (*this)[cell] : outside; }

    void Fill(const T& value) { std::fill(_slots.begin(), _slots.end(), Slot{value}); }
    void ForEachCell(auto&& visit) const { kestrune::ForEachCell(_height, _width, visit); }

private:
    // Keeps a grid of bool from being packed into bits.
    struct Slot {
        T value;
    };

    size_t IndexOf(Cell cell) const { return static_cast<size_t>(cell.row * _width + cell.col); }

    int _height = 0;
    int _width = 0;
    std::vector<Slot> _slots;
};

} // namespace kestrune
