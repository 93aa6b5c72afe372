/*
 * Turns level data into the live map. Init checks the data, sizes the grids, reads the routes and
 * then makes a tile for every cell, after which pits, decorations, rails and the level's own traps
 * go on top. The steps share the grid, the route table and the lists of start and finish tiles,
 * and later ones read what earlier ones filled in, so their order matters. Both SetTile overloads
 * end in PutTile, which writes the tile into the grid. Traps of the level can be replaced later by
 * the same path that first installed them.
 */
#include "map/Field.h"

#include "combat/traps/Trap.h"
#include "combat/traps/Trap_Spawner.h"
#include "core/data/DataManager.h"
#include "core/utility/Utility.h"
#include "engine/drawing/TileMap.h"
#include "engine/scene/World.h"
#include "map/PrefabManager.h"
#include "map/objects/Decoration.h"
#include "map/objects/DestructibleObject.h"
#include "map/terrain/FieldBatcher.h"

namespace kestrune {
namespace {

// The editor shows a level without what moves or breaks.
bool IsInMapEditor() {
    return World::SceneName() == "MapEditor";
}

int ParseID(const std::string& text) {
    return Symbol::ParseID(text).value();
}

} // namespace

// Hands over the scene references alone; the grid, the routes and the trap counts are filled by
// Init.
void Field::Describe(Fields& fields) {
    fields.Add("_decorationTransform", _decorationTransform);
    fields.Add("_fluidTransform", _fluidTransform);
    fields.Add("_tileGroup", _tileGroup);
    fields.Add("_batcher", _batcher);
    fields.Add("_tilemap", _tilemap);
}

void Field::InitWithTilemap(std::string_view mapName, std::string_view tilesetName) {
    FieldData fieldData = FieldData::Load(mapName);
    // Must be replaced before Init, which looks up the tileset by this name before it makes the
    // first tile.
    fieldData.Tileset = tilesetName;
    Init(std::move(fieldData));
}

void Field::Init(FieldData fieldData) {
    // Checked before Instance or a member changes, so a level that throws here leaves them as they
    // were.
    fieldData.Check();
    Instance = this;
    _fieldData = std::move(fieldData);
    Tile::Tileset = DataManager::GetTilesetData(_fieldData.Tileset);
    _tiles = {_fieldData.Height(), _fieldData.Width()};
    // Height() and Width() read _tiles, so the grid has to get its size before these tables copy
    // it.
    _tileStateTable.fill({Height(), Width()});
    _integrationField = {Height(), Width()};
    _blockableCache = {Height(), Width()};

    // Routes come before the cells, because InitGateway adds entrance and exit tiles to routes
    // that already exist.
    InitRoutes();
    _tiles.ForEachCell([this](Cell cell) { InitCell(cell); });
    InitSurroundings();
    InitCheckPoints();
    InitSacrificePits();
    InitDecorations();
    InitRails();
    // Sprites are added after the pits have put lava in place of the level's tiles, so the batch
    // gets the final types.
    _tiles.ForEachCell([this](Cell cell) { _batcher->AddSprite(_tiles[cell]->Type(), cell.row, cell.col); });
    _batcher->Commit();
    InitPrebuiltTraps();
    // Runs once the level's traps stand. A prebuilt barricade has already caused an update of its
    // own, but a map without one gets its first fields here.
    UpdateFlowField(true, true);
    UpdateShadow();
}

// Doors and entrances become plain floor, and what sets them apart is kept elsewhere: a separate
// door object, or the marks InitGateway puts on the tile. Exits become portals. Other numbers are
// cast unchanged, without a range check.
TileType Field::ConvertTileType(int type) {
    if (type == static_cast<int>(TileType::Door) || Symbol::IsEntranceID(type))
        return TileType::Floor;
    return Symbol::IsExitID(type) ? TileType::Portal : static_cast<TileType>(type);
}

Tile* Field::SetTile(int row, int col, TileType type, bool destroyPrevious) {
    if (!isTilePositionValid(row, col))
        return nullptr;
    Tile* const tile = Utility::Instantiate<Tile>(PrefabManager::GetTilePrefab(type), _tileGroup.Get());
    if (!tile)
        throw DataError("Prefab/Terrain/Tile_" + std::string(EnumName(type)) + ".json: the tile is missing");
    return PutTile({row, col}, *tile, destroyPrevious);
}

Tile* Field::SetTile(int row, int col, Tile& tile, bool destroyPrevious) {
    if (!isTilePositionValid(row, col))
        return nullptr;
    // Unlike a tile made from a type, which goes under _tileGroup, a tile handed in ends up
    // without a parent.
    tile.Owner().SetParent(nullptr);
    return PutTile({row, col}, tile, destroyPrevious);
}

Tile* Field::PutTile(Cell cell, Tile& tile, bool destroyPrevious) {
    // Putting a tile back into its own cell must not destroy it, hence the comparison. Without
    // destroyPrevious the old tile just loses its place in the grid.
    if (Tile* const previous = GetTile(cell); previous && previous != &tile && destroyPrevious) {
        // Switched off as well, or it would still have its first frame.
        previous->Owner().SetActive(false);
        previous->Owner().Destroy();
    }
    tile.SetRow(cell.row);
    tile.SetCol(cell.col);
    _tiles[cell] = &tile;
    return &tile;
}

void Field::InitRoutes() {
    for (const std::vector<std::string>& entry : _fieldData.Routes) {
        RouteInfo route;
        route.StartPointID = ParseID(entry.front());
        route.FinishPointID = ParseID(entry.back());
        // Three ids are start, checkpoint and finish; with two, the route keeps its default
        // checkpoint, and HasCheckPoint tells the cases apart later.
        if (entry.size() == 3)
            route.CheckPointID = ParseID(entry[1]);
        _routeInfos.emplace(route.Index, route);
    }
}

// Sorts a symbol into door, spiked wall or numbered tile, in that order. The cell comes from the
// grid itself and a missing tile template throws, so the answers of SetTile can be used without a
// null test.
void Field::InitCell(Cell cell) {
    const char symbol = _fieldData.SymbolAt(cell);
    if (const std::optional<float> angle = Symbol::DoorAngle(symbol)) {
        SetTile(cell.row, cell.col, TileType::Floor, true);
        if (!IsInMapEditor())
            InitDoor(cell, *angle);
    } else if (const std::optional<Direction> direction = Symbol::SpikeDirection(symbol)) {
        SetTile(cell.row, cell.col, TileType::SpikedWall, true)->Direction = *direction;
    } else {
        const int id = Symbol::IDOf(symbol);
        InitGateway(*SetTile(cell.row, cell.col, ConvertTileType(id), true), id);
    }
}

void Field::InitGateway(Tile& tile, int id) {
    if (Symbol::IsEntranceID(id)) {
        tile._isStartingPoint = true;
        tile._gateIndex = id;
        tile._startPointID = id;
        _startPoints.emplace_back(&tile);
    } else if (Symbol::IsExitID(id)) {
        tile._isFinishPoint = true;
        tile._finishPointID = id;
        _finishPoints.emplace_back(&tile);
    }
    // Entrances and exits may span several cells and serve several routes: each tile joins every
    // route that names its id. An id that no route names changes nothing here.
    for (auto& [index, route] : _routeInfos) {
        if (route.StartPointID == id)
            route.StartingPoints.emplace_back(&tile);
        else if (route.FinishPointID == id)
            route.FinishPoints.emplace_back(&tile);
    }
}

// Two equal characters along the door's line make one wide door, which the left or lower cell builds.
void Field::InitDoor(Cell cell, float angle) {
    const char symbol = _fieldData.SymbolAt(cell);
    const Cell along = symbol == '^' || symbol == 'V' ? Cell::Right : Cell::Above;
    // For "^^" in columns 4 and 5, column 4 finds its twin to the right and builds the wide door;
    // column 5 finds none to the right but one to the left, and returns.
    const bool isWide = _fieldData.SymbolAt(cell + along) == symbol;
    if (!isWide && _fieldData.SymbolAt(cell - along) == symbol)
        return;
    auto* const door =
        Utility::Instantiate<DestructibleObject>(PrefabManager::GetDoorPrefab(isWide ? 2 : 1), nullptr);
    if (!door)
        return;
    // A wide door is moved half a tile towards its second cell, so that it is centred on the pair.
    const float shift = isWide ? GameConstants::TileWidth * 0.5f : 0.0f;
    const Vector2 direction{static_cast<float>(along.col), static_cast<float>(along.row)};
    door->SetPosition(_tiles[cell]->Position() + direction * shift);
    door->Owner().SetLocalRotation(angle);
}

void Field::InitSurroundings() {
    for (const Ref<Tile>& entrance : _startPoints) {
        std::vector<Tile*> neighbors = GetNeighborWallList(entrance->Row(), entrance->Col());
        // GetNeighborList appends, so the walls found above stay in the list and are marked along
        // with the passable side cells.
        GetNeighborList(neighbors, entrance->Row(), entrance->Col(), false, false);
        for (Tile* neighbor : neighbors)
            neighbor->_isNearStartPoint = true;
    }
    for (const Ref<Tile>& exit : _finishPoints) {
        std::vector<Tile*> neighbors;
        GetNeighborList(neighbors, exit->Row(), exit->Col(), false, true);
        for (Tile* neighbor : neighbors) {
            if (neighbor->Type() != TileType::Portal)
                continue;
            neighbor->_isNearFinishPoint = true;
            // A portal cell beside an exit, diagonals included, takes over the exit's id. Where
            // several exits touch the same cell, the last in _finishPoints wins.
            neighbor->_finishPointID = exit->_finishPointID;
        }
    }
}

void Field::InitCheckPoints() {
    for (const auto& [index, route] : _routeInfos) {
        // Routes may share a checkpoint. The first one in index order creates the entry, and
        // try_emplace leaves it alone for the rest.
        if (route.HasCheckPoint())
            _checkPointInfos.try_emplace(route.CheckPointID, _fieldData.Checkpoints.At(route.CheckPointID),
                                         route);
    }
}

void Field::InitSacrificePits() {
    int index = 0;
    for (const SacrificialPitData& pit : _fieldData.SacrificialPitDatas) {
        for (int row = pit.Bottom; row <= pit.Top; ++row) {
            // The index is the pit's position in SacrificialPitDatas and is shared by its cells:
            // columns 3 to 4 and rows 5 to 6 give four lava tiles with one index. The bounds are
            // inclusive and must lie on the grid, as the returned tile is used at once.
            for (int col = pit.Left; col <= pit.Right; ++col)
                SetTile(row, col, TileType::Lava, true)->_sacrificialPitIndex = index;
        }
        ++index;
    }
}

void Field::InitDecorations() {
    if (IsInMapEditor())
        return;
    for (const DecorationData& data : _fieldData.Decorations) {
        Tile* const tile = GetTile(data.Row, data.Col);
        // Off the grid the template is null as well, so the one test of the decoration below
        // covers a bad cell and a missing template.
        const Template* const prefab = tile ? PrefabManager::GetDecorationPrefab(data.Type) : nullptr;
        auto* const decoration = Utility::Instantiate<Decoration>(prefab, _decorationTransform.Get());
        if (!decoration)
            continue;
        decoration->Owner().SetLocalPosition(tile->Position(), 0.0f);
        decoration->Owner().SetLocalRotation(static_cast<float>(data.Rotation));
        decoration->Init(data.Row, data.Col, data.Rotation);
        tile->_installedDecoration = decoration;
    }
}

void Field::InitPrebuiltTraps() {
    for (const PrebuiltTrapData& data : _fieldData.PrebuiltTrapDatas)
        InstallPrebuiltTrap(data);
}

Trap* Field::InstallPrebuiltTrap(const PrebuiltTrapData& data) {
    Trap* const trap = InstallTrap(data.Row, data.Col, data.Type, data.Direction, true);
    if (!trap)
        return nullptr;
    // Both final tiers follow the last common one.
    for (int tier = 1; tier <= data.Tier && tier < GameConstants::TrapLastTier; ++tier)
        trap->SetTier(tier);
    if (data.Tier >= GameConstants::TrapLastTier) {
        trap->SetTier(data.Tier);
        AddFinalTierTrapCount(data.Type, 1);
    }
    // Has to follow InstallTrap, which adds the trap's price to its spent gold.
    trap->SetSellPriceToZero();
    ++_prebuiltTrapCount[ToIndex(data.Type)];
    return trap;
}

void Field::RenewPrebuiltTrap(const PrebuiltTrapData& data) {
    Tile* const tile = GetTile(data.Row, data.Col);
    Trap* const old = tile ? tile->_installedTrap.Get() : nullptr;
    // Type and tier must still match the level data; otherwise the player has sold, replaced or
    // upgraded the trap, and it is left alone.
    if (!old || !old->IsPrebuilt || old->Type() != data.Type || old->Tier() != data.Tier)
        return;
    auto* const den = dynamic_cast<Trap_Spawner*>(old);
    // Taken before the removal, since the old den is destroyed there.
    const Ref<Tile> rally = den ? den->_rallyPointTile : nullptr;
    // Frees the tile, without which InstallTrap would refuse it. The counts that drop here rise
    // again in InstallPrebuiltTrap, so the totals stay as they were.
    RemoveTrap(data.Row, data.Col);
    Trap* const trap = InstallPrebuiltTrap(data);
    if (trap && rally)
        trap->OnClickAction(rally->Position());
}

} // namespace kestrune
