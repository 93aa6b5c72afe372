/*
 * Keeps a grid of sheet indices and turns it into the pieces of the batch it derives from. SetCell
 * changes only the grid; Rebuild drops all pieces and adds one for each filled cell, from row 0
 * up.
 */
#include "engine/drawing/TileMap.h"

#include "engine/math/Math.h"

#include <fmt/core.h>

#include <stdexcept>

namespace kestrune {
namespace {

// Every new place up to the index gets the filler, so setting column 3 of an empty row leaves 0 to
// 2 filled in as well. The reference holds only until the list next grows.
template <class T>
T& GrowTo(std::vector<T>& list, int index, const T& filler) {
    const auto place = static_cast<size_t>(index);
    if (place >= list.size())
        list.resize(place + 1, filler);
    return list[place];
}

} // namespace

void TileMap::Describe(Fields& fields) {
    StaticBatch::Describe(fields);
    fields.Add("sheet", _sheet);
    fields.Add("cellSize", _cellSize);
}

void TileMap::Check(const JsonReader& reader) const {
    if (_sheet.empty() || _cellSize.x <= 0.0f || _cellSize.y <= 0.0f)
        reader.Fail("needs a \"sheet\" and a \"cellSize\"");
}

void TileMap::SetCell(int column, int row, int index) {
    if (column < 0 || row < 0 || index < Empty || index >= std::ssize(_sheet))
        throw std::out_of_range(fmt::format("cell ({}, {}) cannot show picture {}", column, row, index));
    // The inner call adds rows without cells and the outer one lengthens this row alone. Rows
    // therefore differ in length, and Cell has to check the column against its own row.
    GrowTo(GrowTo(_rows, row, {}), column, Empty) = index;
}

int TileMap::Cell(int column, int row) const {
    if (row < 0 || row >= std::ssize(_rows))
        return Empty;
    const std::vector<int>& cells = _rows[static_cast<size_t>(row)];
    return column < 0 || column >= std::ssize(cells) ? Empty : cells[static_cast<size_t>(column)];
}

void TileMap::Rebuild() {
    Clear();
    const Vector2 step = _cellSize / PixelsPerUnit;
    for (size_t row = 0; row < _rows.size(); ++row) {
        for (size_t column = 0; column < _rows[row].size(); ++column) {
            // The half leads to the cell's centre: with cells 50 pixels wide at 100 pixels a unit,
            // column 2 lies at 2.5 * 0.5 = 1.25.
            const Vector2 center{(static_cast<float>(column) + 0.5f) * step.x,
                                 (static_cast<float>(row) + 0.5f) * step.y};
            if (const int index = _rows[row][column]; index != Empty)
                Add(_sheet[static_cast<size_t>(index)], center);
        }
    }
}

} // namespace kestrune
