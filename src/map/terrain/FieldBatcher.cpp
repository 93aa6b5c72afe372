/*
 * Collects sprites cell by cell, turns them into two static batches and puts box colliders over
 * the walls and obstacles. AddSprite chooses by the cell's type what to draw, and the helpers push
 * sprites into five lists through CreateSpriteObject. Commit then surrounds the map with a border,
 * hands the lists to the batches and builds the colliders. It does not empty the lists, so it has
 * to run once, after the last cell.
 */
#include "map/terrain/FieldBatcher.h"

#include "core/data/TilesetData.h"
#include "engine/drawing/StaticBatch.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "map/Field.h"
#include "map/terrain/RectangleCut.h"
#include "platform/base/Log.h"

namespace kestrune {
namespace {

constexpr bool OnFloor = true;
constexpr bool OnCeiling = false;
// The offsets only pick a list; the stored sprite does not keep them. RailOffset, at -0.03, lies
// below the limit of -0.02 and DecalOffset, at -0.01, above it, so floor sprites with these
// offsets go to the rail list and the decal list.
constexpr float DecalOffset = -0.01f;
constexpr float RailOffset = -0.03f;
constexpr float RailOffsetLimit = -0.02f;

constexpr int CeilingOrder = 15;
constexpr int BorderWidth = 5;
constexpr int OpenOnOneSide = 4;
constexpr int Solid = 5;

// The angles of a mask's four bits are quarter turns.
void ForEachSetBit(int mask, const auto& visit) {
    // Mask 5 has bits 0 and 2 set, so `visit` gets 0 and then 180.
    for (int bit = 0; bit < 4; ++bit) {
        if (mask >> bit & 1)
            visit(90 * bit);
    }
}

// How the border beside one edge of the map is drawn. An open edge gets a rim; where a wall runs into the
// border, an inner corner rounds off each side of it that is open.
struct BorderSide {
    // From the border into the map.
    Cell inward;
    int rimAngle;
    bool hasCorners;
    // The step along the map's edge. AddBorderCell looks one step back and one step forward from
    // the inside cell, and an open cell there calls for the corner before or after.
    Cell along;
    int cornerAngleBefore;
    int cornerAngleAfter;
};

// A border cell touches the map's rectangle on one side at most, so no more than one row applies
// to it. The first row serves the border below the map, which gets rims but no inner corners.
constexpr std::array<BorderSide, 4> BorderSides{{
    {Cell::Above, 0, false},
    {Cell::Below, 180, true, Cell::Right, 180, 270},
    {Cell::Right, 270, true, Cell::Above, 270, 0},
    {Cell::Left, 90, true, Cell::Above, 180, 90},
}};

} // namespace

void FieldBatcher::Describe(Fields& fields) {
    fields.Add("_field", _field);
    fields.Add("_floorBatchTransform", _floorBatchTransform);
    fields.Add("_ceilBatchTransform", _ceilBatchTransform);
    fields.Add("_wallMaterial", _wallMaterial);
}

void FieldBatcher::CreateSpriteObject(std::string_view name, int row, int col, int angle, bool isFloor,
                                      float zOffset) {
    // A wall list is chosen first, and a floor sprite then replaces that choice. The comparison
    // with zero is exact, so base sprites must pass 0.0f itself.
    Sprites* list = zOffset == 0.0f ? &_wallSprites : &_wallDecalSprites;
    if (isFloor && zOffset == 0.0f)
        list = &_floorSprites;
    else if (isFloor)
        list = zOffset < RailOffsetLimit ? &_floorRailSprites : &_floorDecalSprites;
    list->push_back({Atlas::Require(name), Field::GetTilePosition(row, col), static_cast<float>(angle)});
}

void FieldBatcher::AddSprite(TileType type, int row, int col) {
    const Cell cell{row, col};
    // The tile's rail type is asked before the switch, so a station is drawn as one whatever
    // `type` says. The cell must lie on the map, since its tile is read directly.
    if (const RailType station = _field->GetTile(cell)->_railType; station != RailType::None)
        return AddStation(cell, station);
    switch (type) {
    case TileType::Floor:
        return AddFloor(cell);
    case TileType::Wall:
        return AddWall(cell);
    case TileType::Lava:
        return AddLava(cell);
    case TileType::Rail:
        return AddRail(cell);
    case TileType::SpikedWall:
        return AddSpikedWall(cell);
    case TileType::Obstacle:
        AddBaseFloor(cell);
        return CreateSpriteObject(Tile::Tileset->GetObstacleTileName(), row, col, 0, OnCeiling, 0.0f);
    // Types without a case, such as Portal, add nothing to the batches.
    default:
        return;
    }
}

void FieldBatcher::AddFloor(Cell cell) {
    const TileInfo& floor = Tile::Tileset->GetFloorTileName();
    const int angle = floor.RotationEnabled ? 90 * Random::Range(0, 4) : 0;
    CreateSpriteObject(floor.Name, cell.row, cell.col, angle, OnFloor, 0.0f);
}

void FieldBatcher::AddBaseFloor(Cell cell) {
    // Unlike AddFloor, this takes the tileset's first floor tile and never turns it, so the ground
    // under rails, stations, spikes and obstacles looks the same everywhere. FloorTiles must not
    // be empty, because front() needs an element.
    CreateSpriteObject(Tile::Tileset->FloorTiles.front().Name, cell.row, cell.col, 0, OnFloor, 0.0f);
}

void FieldBatcher::AddWall(Cell cell) {
    const WallState wall = _field->GetWallState(cell.row, cell.col);
    AddWallPiece(cell, wall.state, static_cast<int>(wall.rotation));
    // Each corner is turned by a further half turn: bit 0 gives 180, bit 1 gives 270, bit 2 gives
    // 360 % 360 = 0 and bit 3 gives 90.
    ForEachSetBit(_field->GetWallCornerState(cell.row, cell.col),
                  [&](int angle) { AddWallCorner(cell, (180 + angle) % 360); });
}

void FieldBatcher::AddWallPiece(Cell cell, int wallState, int angle) {
    CreateSpriteObject(Tile::Tileset->GetWallTileName(wallState), cell.row, cell.col, angle, OnCeiling, 0.0f);
}

void FieldBatcher::AddWallCorner(Cell cell, int angle) {
    CreateSpriteObject(Tile::Tileset->GetWallTileName(TilesetData::CornerWallState), cell.row, cell.col,
                       angle, OnCeiling, DecalOffset);
}

// The liquid itself lies under the whole map; only its banks are drawn here.
void FieldBatcher::AddLava(Cell cell) {
    const auto add = [&](std::string_view name, int angle) {
        CreateSpriteObject(name, cell.row, cell.col, angle, OnFloor, DecalOffset);
    };
    // A cell of a sacrificial pit never gets banks. It gets the pit's picture if its state says
    // so, and otherwise nothing.
    if (_field->GetTile(cell)->_sacrificialPitIndex != -1) {
        if (_field->GetSacrificialPitState(cell.row, cell.col))
            add("sacrificialpit", 0);
        return;
    }
    // Banks belong to the clear bits, hence the inversion: state 3 leaves bits 2 and 3, which
    // gives banks at 180 and 270. The inversion also sets all the higher bits, but ForEachSetBit
    // looks at the lowest four only.
    ForEachSetBit(~_field->GetLavaState(cell.row, cell.col),
                  [&](int angle) { add(Tile::Tileset->GetAbyssTileName(true), angle); });
    if (const std::string* corner = Tile::Tileset->GetAbyssCornerTileName())
        ForEachSetBit(_field->GetLavaCornerState(cell.row, cell.col),
                      [&](int angle) { add(*corner, angle); });
}

void FieldBatcher::AddRail(Cell cell) {
    AddBaseFloor(cell);
    const auto [isCurve, quarterTurns] = _field->GetRailState(cell.row, cell.col);
    CreateSpriteObject(Tile::Tileset->GetRailTileName(isCurve), cell.row, cell.col, 90 * quarterTurns,
                       OnFloor, RailOffset);
}

void FieldBatcher::AddStation(Cell cell, RailType type) {
    AddBaseFloor(cell);
    const int quarterTurns = _field->GetRailState(cell.row, cell.col).quarterTurns;
    // The rail under a station is always the straight one. It goes to the decal list, so it is
    // drawn before the sprites of the rail list.
    CreateSpriteObject(Tile::Tileset->GetRailTileName(false), cell.row, cell.col, 90 * quarterTurns, OnFloor,
                       DecalOffset);
    // The station opens towards its rail.
    const bool isReversed =
        (quarterTurns == 1 && _field->CheckTileType(cell.row, cell.col - 1, TileType::Rail)) ||
        (quarterTurns == 0 && _field->CheckTileType(cell.row + 1, cell.col, TileType::Rail));
    // With one quarter turn and a rail to the left the angle is 90 + 180 = 270; with no turn and a
    // rail above it is 180.
    CreateSpriteObject(Tile::Tileset->GetStationTileName(type), cell.row, cell.col,
                       90 * quarterTurns + (isReversed ? 180 : 0), OnCeiling, 0.0f);
}

void FieldBatcher::AddSpikedWall(Cell cell) {
    // By Direction; the sprite's spikes point up.
    constexpr std::array Angles{180, 90, 0, 270, 0};
    AddBaseFloor(cell);
    CreateSpriteObject(Tile::Tileset->GetSpikedWallTileName(OpenOnOneSide), cell.row, cell.col,
                       Angles.at(ToIndex(_field->GetTile(cell)->Direction)), OnCeiling, 0.0f);
}

void FieldBatcher::Commit() {
    const auto build = [](const Ref<Object>& layer,
                          std::initializer_list<const Sprites*> lists) -> StaticBatch& {
        const Ref batch = layer->Get<StaticBatch>();
        for (const Sprites* list : lists) {
            for (const BatchedSprite& sprite : *list)
                batch->Add(sprite.picture, sprite.position, sprite.angle);
        }
        return *batch;
    };
    build(_floorBatchTransform, {&_floorSprites, &_floorDecalSprites, &_floorRailSprites});
    // The border's pieces go into the wall lists, so this must come before those lists are copied
    // into the ceiling batch.
    FillBorder();
    build(_ceilBatchTransform, {&_wallSprites, &_wallDecalSprites}).SetSortingOrder(CeilingOrder);
    BuildWallCollider();
}

bool FieldBatcher::IsWall(Cell cell) const {
    return _field->CheckTileType(cell.row, cell.col, TileType::Wall);
}

void FieldBatcher::FillBorder() {
    const int top = _field->Height() - 1;
    const int right = _field->Width() - 1;
    // The loop runs over the map widened by five cells on each side. A map 10 high and 12 wide
    // gives 20 by 22 shifted cells, which become rows -5 to 14 and columns -5 to 16. Those that
    // have a tile are passed over, which leaves the border.
    ForEachCell(_field->Height() + 2 * BorderWidth, _field->Width() + 2 * BorderWidth, [this](Cell shifted) {
        if (const Cell cell = shifted - Cell{BorderWidth, BorderWidth}; !_field->GetTile(cell))
            AddBorderCell(cell);
    });

    // The four border cells diagonal to the map share no side with it, so AddBorderCell gives them
    // only a solid piece. The corner that belongs there is added here, unless the map's own corner
    // cell is a wall.
    const auto roundOff = [this](Cell mapCorner, Cell outward, int angle) {
        if (!IsWall(mapCorner))
            AddWallCorner(mapCorner + outward, angle);
    };
    roundOff({0, 0}, {-1, -1}, 0);
    roundOff({0, right}, {-1, 1}, 90);
    roundOff({top, right}, {1, 1}, 180);
    roundOff({top, 0}, {1, -1}, 270);
}

void FieldBatcher::AddBorderCell(Cell cell) {
    // Open means on the map and not a wall, so obstacles and holes count as open while other
    // border cells do not.
    const auto isOpen = [this](Cell other) { return _field->GetTile(other) && !IsWall(other); };
    for (const BorderSide& side : BorderSides) {
        const Cell inside = cell + side.inward;
        if (isOpen(inside))
            return AddWallPiece(cell, OpenOnOneSide, side.rimAngle);
        if (!side.hasCorners || !IsWall(inside))
            continue;
        // Take the border cell to the right of row 3, with a wall inside it. If the map's last
        // cell in row 2 is open, a corner is added at 180, and if the one in row 4 is open,
        // another at 90.
        if (isOpen(inside - side.along))
            AddWallCorner(cell, side.cornerAngleBefore);
        if (isOpen(inside + side.along))
            AddWallCorner(cell, side.cornerAngleAfter);
    }
    // Corners do not end the loop, so a cell that has them still gets its solid piece. They are in
    // the decal list and are drawn over it.
    AddWallPiece(cell, Solid, 0);
}

void FieldBatcher::BuildWallCollider() {
    Grid<bool> solid(_field->Height(), _field->Width());
    solid.ForEachCell([&](Cell cell) {
        solid[cell] = IsWall(cell) || _field->GetTile(cell)->Type() == TileType::Obstacle;
    });

    const std::vector<CellRect> blocks = CutIntoRectangles(std::move(solid));
    for (const CellRect& block : blocks) {
        const Vector2 size{GameConstants::TileWidth * static_cast<float>(block.width),
                           GameConstants::TileHeight * static_cast<float>(block.height)};
        // A block with its corner at row 2 and column 3, 2 high and 4 wide, has its top left at 3
        // tile widths and 4 tile heights. Half the size then leads right and down to the centre,
        // at 5 widths and 3 heights.
        const Vector2 topLeft{GameConstants::TileWidth * static_cast<float>(block.corner.col),
                              GameConstants::TileHeight *
                                  static_cast<float>(block.corner.row + block.height)};
        BoxCollider& collider = _ceilBatchTransform->Add<BoxCollider>([&](BoxCollider& box) {
            box.SetSize(size);
            box.SetOffset(topLeft + Vector2{size.x, -size.y} * 0.5f);
            box.SetSurface(_wallMaterial);
        });
        // All tiles of a block share one collider, so a change to it affects the whole block and
        // not a single cell.
        ForEachCell(block.height, block.width,
                    [&](Cell cell) { _field->GetTile(block.corner + cell)->WallCollider = &collider; });
    }
    Log::Debug("Merged wall colliders:" + std::to_string(blocks.size()));
}

} // namespace kestrune
