#pragma once

#include "core/GameConstants.h"
#include "map/level/FieldData.h"
#include "map/paths/IntegrationFieldNode.h"
#include "map/paths/RouteInfo.h"
#include "map/tiles/Tile.h"

#include <array>
#include <map>
#include <unordered_set>

namespace kestrune {

class FieldBatcher;
class TileMap;
class Unit;

// The battle map: the grid of tiles built from a level file, the routes with the flow fields that steer units
// along them, and what is installed on it. Its source files are by subject: FieldBuilding, FieldPlacing,
// FieldQueries, paths/FieldFlow and terrain/FieldShadows.
//
// A look-up of a cell outside the grid answers null, false or zero.
class Field : public Component {
public:
    // Set while its map is built; none in a scene without a map.
    static inline Ref<Field> Instance;

    void Describe(Fields& fields) override;

    // Building, once per scene. A level that breaks a rule throws a DataError before anything is built.
    void Init(std::string_view mapName) { Init(FieldData::Load(mapName)); }
    void Init(const std::string& rootFolder, std::string_view mapName) {
        Init(FieldData::Load(rootFolder, mapName));
    }
    void InitWithTilemap(std::string_view mapName, std::string_view tilesetName);
    void Init(FieldData fieldData);
    Tile* SetTile(int row, int col, TileType type, bool destroyPrevious);
    Tile* SetTile(int row, int col, Tile& tile, bool destroyPrevious);
    static TileType ConvertTileType(int type);

    const std::string& Title() const { return _fieldData.Title; }
    int StartGold() const { return _fieldData.StartGold; }
    int FreeBarricadeCount() const { return _fieldData.FreeBarricadeCount; }
    const std::vector<SacrificialPitData>& SacrificialPitDatas() const {
        return _fieldData.SacrificialPitDatas;
    }

    // Cells and positions.
    int Width() const { return _tiles.Width(); }
    int Height() const { return _tiles.Height(); }
    Vector2 WorldSize() const;
    bool isTilePositionValid(int row, int col) const { return _tiles.Contains({row, col}); }
    Tile* GetTile(Cell cell) const { return _tiles.Contains(cell) ? _tiles[cell].Get() : nullptr; }
    Tile* GetTile(int row, int col) const { return GetTile(Cell{row, col}); }
    Tile* GetTile(float x, float y) const { return GetTile(CellAt(x, y)); }
    // Cuts towards zero, so a point less than a tile left of or below the map is still in column or row 0.
    static Cell CellAt(float x, float y);
    static Vector2 GetTilePosition(int row, int col);
    Vector2 GetCenterOfRect(int left, int top, int right, int bottom) const;
    static int GetTileHash(int row, int col) { return col | row << 8; }
    static Cell GetPositionFromHash(int hash) { return {hash >> 8, hash & 0xFF}; }

    // Routes. An index or an id that the map lacks throws.
    const std::map<int, RouteInfo>& RouteInfos() const { return _routeInfos; }
    const RouteInfo& GetRouteInfo(int routeIndex) const { return _routeInfos.at(routeIndex); }
    const CheckPointInfo& GetCheckpointInfo(int checkPointID) const {
        return _checkPointInfos.at(checkPointID);
    }
    Tile& GetEntranceTileWithRouteIndex(int routeIndex) const {
        return *GetRouteInfo(routeIndex).StartingPoints.at(0);
    }
    // -1 when no route joins the two.
    int GetRouteIndex(int startPointID, int finishPointID) const;
    const Tiles& StartPoints() const { return _startPoints; }

    // Steering. `routeCursor` is 1 once a route's checkpoint is passed, else 0.
    Vector2 GetTargetPoint(int routeIndex, int routeCursor, bool isFlying, float x, float y) const;
    Vector2 GetFlowDirection(int routeIndex, int routeCursor, bool isFlying, float x, float y) const;
    // A push away from the blocked cells beside the point, growing to 1 at their edge.
    Vector2 GetNearObstacleDirection(float x, float y, bool isFlying) const;

    // Recomputes the checkpoints and every route's fields; call it whenever passability changes.
    void UpdateFlowField(bool updateGround, bool updateAir);
    static constexpr Cell NoBlockedCell{-100, -100};
    // Every cell's cost to the goals. A checkpoint makes the cells outside its region dear or, while it is
    // being updated, closed. The next integration overwrites the answer.
    const Grid<IntegrationFieldNode>& MakeIntegrationField(const Tiles& finishPoints, bool allowFly,
                                                           Cell blocked, const CheckPointInfo* checkPointInfo,
                                                           bool isUpdatingCheckpoint);
    // The step from a cell towards the goals of the last integration.
    Vector2 GetFlowVector(int row, int col, int finishPointID) const;
    // Crowds do not make a cell dearer.
    void AddDynamicCost(int /*row*/, int /*col*/) {}
    // Whether every entrance would still reach its exits on the ground with that cell blocked.
    bool IsBlockable(int row, int col);

    // Placing. Each answers null where the tile is taken or the kind has no template.
    Trap* InstallTrap(int row, int col, TrapType type, Direction direction, bool isPrebuilt);
    ConsumableTrap* InstallConsumableTrap(int row, int col, ConsumableTrapType type);
    // At one of the route's entrances, or at a point.
    Unit* SpawnUnit(UnitType type, int routeIndex);
    Unit* SpawnUnit(UnitType type, Vector2 position, int routeIndex);
    Object* CreateSacrificalPitIndicator(const SacrificialPitData& data);
    // The tile's trap or, when it has none, its barricade.
    void RemoveTrap(int row, int col);
    // Makes the map's own traps of the kinds that `isRenewed` names anew, as the map brings them, so that
    // they carry the mastery bought since they were made. Those sold or upgraded meanwhile are left as they
    // are; a den keeps its rally tile.
    template <class Test>
    void RenewPrebuiltTraps(Test isRenewed) {
        for (const PrebuiltTrapData& data : _fieldData.PrebuiltTrapDatas) {
            if (isRenewed(data.Type))
                RenewPrebuiltTrap(data);
        }
    }
    void RemoveConsumableTrap(int row, int col);
    void UpdateTrapRangeInArea(int left, int top, int right, int bottom);

    // The traps of a kind on the map, and those among them at a final tier; prebuilt ones count.
    int GetTrapCount(TrapType type) const { return _trapCount.at(ToIndex(type)); }
    int GetFinalTierTrapCount(TrapType type) const { return _finalTierTrapCount.at(ToIndex(type)); }
    void AddFinalTierTrapCount(TrapType type, int count) { _finalTierTrapCount.at(ToIndex(type)) += count; }
    // Those that the player built.
    int InstalledTrapCount() const;

    // Neighbours.
    void GetNeighborList(std::vector<Tile*>& resultList, int row, int col, bool isFlying,
                         bool includeDiagonal) const;
    std::vector<Tile*> GetNeighborWallList(int row, int col) const;
    bool CheckTileType(int row, int col, TileType type) const;
    bool IsRallyPointAvailable(int row, int col) const;
    // The start and the cells of its kind that are joined to it; their hashes are added to `checkedTiles`.
    std::vector<Tile*> GetSameTileGroup(Tile* startTile,
                                        std::unordered_set<int>* checkedTiles = nullptr) const;

    struct Enclosure {
        bool onAllSides;
        bool allAround;
    };
    Enclosure IsBlocked(int row, int col) const;

    // Masks of neighbours, with their bits from the lowest up.
    // Walls and spiked walls: left, right, below, above.
    int GetWallSimpleState(int row, int col) const;
    // Inner corners of wall: lower left, lower right, upper right, upper left.
    int GetWallCornerState(int row, int col) const;
    // Lava: above, left, below, right.
    int GetLavaState(int row, int col) const;
    // Inner corners of lava: upper left, lower left, lower right, upper right.
    int GetLavaCornerState(int row, int col) const;
    // Circuit traps: left, below, right, above.
    int GetCircuitState(int row, int col) const;

    // What to draw on a cell.
    struct Piece {
        int size;
        int quarterTurns;

        bool operator==(const Piece&) const = default;
    };
    struct RailPiece {
        bool isCurve;
        int quarterTurns;
    };
    WallState GetWallState(int row, int col) const;
    // Whether the cell is the lower left of four pit cells.
    bool GetSacrificialPitState(int row, int col) const;
    Piece GetPortalState(int row, int col) const;
    // Size -1 for an entrance cell that carries no gate.
    Piece IsGateTile(int row, int col) const;
    RailPiece GetRailState(int row, int col) const;

    // Rails. A rail cell is a rail tile or a station.
    int GetNearRailCount(int row, int col) const;
    bool IsNearRail(int row, int col) const { return GetNearRailCount(row, col) > 0; }
    // Whether a rail laid on the cell would keep every neighbouring rail a plain line.
    bool IsRailExtendable(int row, int col) const;
    // The line from that cell, first cell first, following the first rail neighbour of each cell in the order
    // left, above, right, below. It ends where the rail does, which need not be a station.
    std::vector<Tile*> CalcCartRoute(int startRow, int startCol) const;

    void UpdateShadow();
    // An index into the shadow sheet, or -1. `type` is 1 for the tilesets whose liquid lies deep.
    static int GetLavaShadowIndex(int state, int type, bool shadowLeft, bool shadowUp, bool shadowRight,
                                  bool shadowDown);
    // Lays a pool over each group of holes.
    void UpdateLava();

private:
    using TrapCounts = std::array<int, ToIndex(TrapType::Count) + 1>;
    // By route index, then by stage.
    template <class T>
    using RouteGrids = std::map<int, std::vector<Grid<T>>>;

    void InitRoutes();
    void InitCell(Cell cell);
    void InitGateway(Tile& tile, int id);
    void InitDoor(Cell cell, float angle);
    void InitSurroundings();
    void InitCheckPoints();
    void InitSacrificePits();
    void InitDecorations();
    void InitRails();
    // Sends a cart down the line at once and then at the line's interval, for as long as the scene lives.
    Routine Coroutine_SpawnMineCart(RailData data);
    void InitPrebuiltTraps();
    Trap* InstallPrebuiltTrap(const PrebuiltTrapData& data);
    void RenewPrebuiltTrap(const PrebuiltTrapData& data);
    Tile* PutTile(Cell cell, Tile& tile, bool destroyPrevious);

    void UpdateRoute(const RouteInfo& route, bool isFlying);
    Grid<Vector2> MakeFlowField(int finishPointID) const;
    void OnBarricadeChanged(int row, int col);
    int ShadowAt(Cell cell, int lavaShadowType) const;

    // Asks `test` about the cell's tile; outside the grid the answer is `outside`.
    template <class Test>
    bool Is(Cell cell, Test test, bool outside = false) const {
        const Tile* const tile = GetTile(cell);
        return tile ? test(*tile) : outside;
    }

    Ref<Object> _decorationTransform;
    Ref<Object> _fluidTransform;
    Ref<Object> _tileGroup;
    Ref<FieldBatcher> _batcher;
    Ref<TileMap> _tilemap;

    FieldData _fieldData;
    Grid<Ref<Tile>> _tiles;
    Tiles _startPoints;
    Tiles _finishPoints;
    std::map<int, RouteInfo> _routeInfos;
    std::map<int, CheckPointInfo> _checkPointInfos;

    Grid<IntegrationFieldNode> _integrationField;
    RouteGrids<Vector2> _groundFlowFields;
    RouteGrids<Vector2> _airFlowFields;
    RouteGrids<Cell> _groundSmoothedFlowFields;
    RouteGrids<Cell> _airSmoothedFlowFields;
    // Passability on the ground and in the air, as of the last recomputation.
    std::array<Grid<bool>, 2> _tileStateTable;
    Grid<std::optional<bool>> _blockableCache;

    TrapCounts _trapCount{};
    TrapCounts _prebuiltTrapCount{};
    TrapCounts _finalTierTrapCount{};
};

} // namespace kestrune
