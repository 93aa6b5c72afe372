#pragma once

#include "engine/drawing/PictureList.h"
#include "engine/drawing/StaticBatch.h"

#include <vector>

namespace kestrune {

// A grid whose cells each show one picture of a sheet, or nothing. Cell (0, 0) has its bottom left corner on
// the object, a picture's pivot lies on its cell's centre, and the grid grows with the cells that are set.
class TileMap : public StaticBatch {
public:
    static constexpr int Empty = -1;

    // Also "sheet", and "cellSize" in pixels.
    void Describe(Fields& fields) override;
    void Check(const JsonReader& reader) const override;

    // An index into the sheet, or Empty. It shows after the next Rebuild. Throws for a negative column or row
    // and for an index that the sheet lacks.
    void SetCell(int column, int row, int index);
    // Empty outside the grid.
    int Cell(int column, int row) const;
    void Rebuild();

private:
    PictureList _sheet;
    Vector2 _cellSize;
    std::vector<std::vector<int>> _rows;
};

} // namespace kestrune
