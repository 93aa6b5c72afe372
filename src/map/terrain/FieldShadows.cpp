/*
 * Chooses the shadow picture for each cell and writes it into a tile map. ShadowAt packs three
 * neighbours into a state from 0 to 7, which picks a floor shadow directly or, on lava, leads
 * together with the banks to an entry of a larger table. The pictures depend on neighbouring
 * tiles, so a changed tile shows its new shadow only after another UpdateShadow.
 */
#include "map/Field.h"

#include "engine/drawing/TileMap.h"

namespace kestrune {
namespace {

// A cell's state says which neighbours cast a shadow onto it; the light comes from the top left.
constexpr int FromLeft = 1;
constexpr int FromAbove = 2;
constexpr int FromCorner = 4;

// Indexes into the shadow sheet.
constexpr int WallShadow = 4;
// Indexed by the state: left and corner make 1 + 4 = 5, which gives picture 6. States 3 and 7
// share picture 5, since the corner adds nothing once left and above both cast.
constexpr std::array FloorShadows{TileMap::Empty, 0, 2, 5, 1, 6, 3, 5};
constexpr std::array<std::array<int, 20>, 2> LavaShadowTable{{
    {35, 34, 23, 17, 25, 22, 31, 28, 26, 21, 29, 36, 33, 20, 32, 24, 27, 18, 19, 30},
    {52, 40, 49, 54, 55, 53, 38, 45, 50, 48, 56, TileMap::Empty, 51, 42, 41, 43, 46, 37, 44, 39},
}};

// Four columns of the table: both sides are banks, only the first, only the second, neither.
size_t ByBanks(size_t firstColumn, bool first, bool second) {
    // ByBanks(8, false, true) is 8 + 2 + 0 = 10, the third column of its group.
    return firstColumn + (first ? 0 : 2) + (second ? 0 : 1);
}

} // namespace

int Field::GetLavaShadowIndex(int state, int type, bool shadowLeft, bool shadowUp, bool shadowRight,
                              bool shadowDown) {
    const auto& shadows = LavaShadowTable.at(static_cast<size_t>(type));
    switch (state) {
    case FromLeft:
        return shadows[shadowDown ? 0 : 1];
    case FromAbove:
        return shadows[shadowRight ? 2 : 3];
    case FromLeft | FromAbove:
    case FromLeft | FromAbove | FromCorner:
        return shadows[ByBanks(4, shadowDown, shadowRight)];
    case FromCorner:
        return shadows[ByBanks(8, shadowLeft, shadowUp)];
    case FromLeft | FromCorner:
        return shadows[ByBanks(12, shadowDown, shadowUp)];
    case FromAbove | FromCorner:
        return shadows[ByBanks(16, shadowLeft, shadowRight)];
    default:
        // Of the states that ShadowAt builds, only 0 gets here: no neighbour casts a shadow.
        return TileMap::Empty;
    }
}

int Field::ShadowAt(Cell cell, int lavaShadowType) const {
    const auto casts = [&](Cell step) {
        return Is(cell + step, [](const Tile& tile) { return tile.HasShadow(); });
    };
    const auto isBank = [&](Cell step) {
        return !CheckTileType(cell.row + step.row, cell.col + step.col, TileType::Lava);
    };
    const int state = (casts(Cell::Left) ? FromLeft : 0) | (casts(Cell::Above) ? FromAbove : 0) |
                      (casts(Cell::Left + Cell::Above) ? FromCorner : 0);
    switch (_tiles[cell]->Type()) {
    case TileType::Wall:
        return WallShadow;
    case TileType::Lava:
        return GetLavaShadowIndex(state, lavaShadowType, isBank(Cell::Left), isBank(Cell::Above),
                                  isBank(Cell::Right), isBank(Cell::Below));
    default:
        return FloorShadows[static_cast<size_t>(state)];
    }
}

void Field::UpdateShadow() {
    // Selects the row of LavaShadowTable for the whole map.
    const int lavaShadowType = _fieldData.Tileset == "dungeon" || _fieldData.Tileset == "prison" ? 1 : 0;
    // The top row gets none.
    ForEachCell(Height() - 1, Width(),
                [&](Cell cell) { _tilemap->SetCell(cell.col, cell.row, ShadowAt(cell, lavaShadowType)); });
    _tilemap->Rebuild();
}

} // namespace kestrune
