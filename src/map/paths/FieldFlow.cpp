/*
 * Works out the way to the goals from each cell and stores it per route, for walkers and fliers
 * apart. UpdateFlowField drives this: UpdateRoute integrates costs outwards from the goals, turns
 * them into one step per cell and smooths the result. _integrationField is a single scratch grid
 * that each integration overwrites, those of IsBlockable included, so its values must be read
 * before the next one. The lookups at the end work from the stored results and see a changed tile
 * only after another UpdateFlowField.
 */
#include "map/Field.h"

#include "map/paths/FlowFieldSmoother.h"

#include <algorithm>

namespace kestrune {
namespace {

// The cost of entering a cell. A detour pays as long as it adds fewer than two plain cells for
// each rail cell it avoids.
constexpr int StepCost = 1;
constexpr int RailStepCost = 3;
// Cells outside a checkpoint's region stay usable but dear: a plain one costs 1 + 50 = 51, so the
// way leaves the region only when staying inside is far longer or impossible.
constexpr int OutsideRegionCost = 50;

// The orders in which a cell's sides are tried; the first of equally good ones wins.
constexpr std::array SidewaysFirst{Cell::Left, Cell::Right, Cell::Above, Cell::Below};
constexpr std::array UprightFirst{Cell::Below, Cell::Above, Cell::Right, Cell::Left};
// From the left, clockwise.
constexpr std::array<Cell, 8> ExitRing{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

// A cell as one integration sees it.
struct Ground {
    bool isInScope = false;
    bool isPassable = false;
    bool isBlocked = false;
    bool isQueued = false;
    int cost = 0;
};

// Neighbours off the map or out of scope do not count. With a wall above and one below,
// VerticalBlockCount is 2 and HoriziontalBlockCount 0, which GetFlowVector takes for a sideways
// passage.
void CountBlockedNeighbors(const Grid<Ground>& ground, Cell cell, IntegrationFieldNode& node) {
    for (const Cell step : NeighborSteps) {
        if (!ground.Contains(cell + step) || !ground[cell + step].isInScope || !ground[cell + step].isBlocked)
            continue;
        node.HoriziontalBlockCount += step.row == 0 ? 1 : 0;
        node.VerticalBlockCount += step.col == 0 ? 1 : 0;
        ++node.AllNeighborBlockCount;
    }
}

// A cell joins the queue again whenever its value drops, so the values end as the cheapest costs.
void Spread(Grid<Ground>& ground, Grid<IntegrationFieldNode>& nodes, std::vector<Cell> queue) {
    for (size_t i = 0; i < queue.size(); ++i) {
        const Cell cell = queue[i];
        ground[cell].isQueued = false;
        for (const Cell step : SideSteps) {
            const Cell next = cell + step;
            if (!ground.Contains(next) || !ground[next].isInScope || ground[next].isBlocked)
                continue;
            // A cell's value includes its own cost but not the goal's. Behind two rail cells it
            // first gets 3 + 3 + 1 = 7; a way round over five plain cells then lowers that to 5
            // and queues it again.
            const int value = nodes[cell].Value + ground[next].cost;
            if (value >= nodes[next].Value)
                continue;
            nodes[next].Value = value;
            if (!std::exchange(ground[next].isQueued, true))
                queue.push_back(next);
        }
    }
}

Vector2 ToVector(Cell step) {
    return {static_cast<float>(step.col), static_cast<float>(step.row)};
}

// An unknown route or stage throws from at(), while a cell off the map just yields a zero value.
template <class T>
T ValueAt(const std::map<int, std::vector<Grid<T>>>& grids, int routeIndex, int routeCursor, Cell cell) {
    return grids.at(routeIndex).at(static_cast<size_t>(routeCursor)).ValueOr(cell, {});
}

} // namespace

// `blocked` is closed as if a wall stood there, so a placement can be tried without touching the
// tiles. Cells outside the checkpoint's region cost more or, with isUpdatingCheckpoint, drop out
// of scope; without a region the flag changes nothing.
const Grid<IntegrationFieldNode>& Field::MakeIntegrationField(const Tiles& finishPoints, bool allowFly,
                                                              Cell blocked,
                                                              const CheckPointInfo* checkPointInfo,
                                                              bool isUpdatingCheckpoint) {
    Grid<Ground> ground(Height(), Width());
    ground.ForEachCell([&](Cell cell) {
        const Tile& tile = *_tiles[cell];
        const bool isOutside = checkPointInfo && !checkPointInfo->ContainsTile(cell.row, cell.col);
        ground[cell] = {
            .isInScope = !(isOutside && isUpdatingCheckpoint),
            .isPassable = tile.IsPassable(allowFly),
            .isBlocked = !tile.IsPassable(allowFly) || cell == blocked,
            .cost = (tile.Type() == TileType::Rail ? RailStepCost : StepCost) +
                    (isOutside ? OutsideRegionCost : 0),
        };
    });
    // A second pass, because the count needs the neighbours on all sides filled in. Nodes out of
    // scope are cleared too, or they would keep values from the integration before.
    ground.ForEachCell([&](Cell cell) {
        _integrationField[cell].Clear();
        if (ground[cell].isPassable && ground[cell].isInScope)
            CountBlockedNeighbors(ground, cell, _integrationField[cell]);
    });

    std::vector<Cell> goals;
    for (const Ref<Tile>& goal : finishPoints) {
        _integrationField[goal->GetCell()].Value = 0;
        goals.push_back(goal->GetCell());
    }
    Spread(ground, _integrationField, std::move(goals));
    return _integrationField;
}

Vector2 Field::GetFlowVector(int row, int col, int finishPointID) const {
    const Cell cell{row, col};
    const auto isExit = [finishPointID](const Tile& tile) {
        return tile._isFinishPoint && tile._finishPointID == finishPointID;
    };
    const IntegrationFieldNode node = _integrationField.ValueOr(cell, {});
    if (!node.IsReached() || Is(cell, isExit))
        return {};
    for (const Cell step : ExitRing) {
        if (Is(cell + step, isExit))
            return ToVector(step).Normalized();
    }

    // In a passage, keep to its direction; in the open, keep away from walls.
    const bool isInTheOpen = node.HoriziontalBlockCount == node.VerticalBlockCount;
    // Starts as unreached with no blocked neighbours, so a wall or a cut-off cell cannot win, not
    // even on a tie. If nothing wins, the step stays zero.
    IntegrationFieldNode best;
    Cell bestStep;
    for (const Cell step :
         node.VerticalBlockCount >= node.HoriziontalBlockCount ? SidewaysFirst : UprightFirst) {
        const IntegrationFieldNode next = _integrationField.ValueOr(cell + step, {});
        if (next.Value < best.Value || (next.Value == best.Value && isInTheOpen &&
                                        next.AllNeighborBlockCount < best.AllNeighborBlockCount)) {
            best = next;
            bestStep = step;
        }
    }
    return ToVector(bestStep);
}

Grid<Vector2> Field::MakeFlowField(int finishPointID) const {
    Grid<Vector2> flow(Height(), Width());
    flow.ForEachCell([&](Cell cell) { flow[cell] = GetFlowVector(cell.row, cell.col, finishPointID); });
    return flow;
}

void Field::UpdateFlowField(bool updateGround, bool updateAir) {
    // Comes before the routes, since UpdateRoute asks the checkpoints for their current tile.
    for (auto& [id, checkPoint] : _checkPointInfos)
        checkPoint.UpdateCheckPoint();
    for (const bool isFlying : {false, true}) {
        if (!(isFlying ? updateAir : updateGround))
            continue;
        for (const auto& [index, route] : _routeInfos)
            UpdateRoute(route, isFlying);
        _tiles.ForEachCell(
            [&](Cell cell) { _tileStateTable[isFlying][cell] = _tiles[cell]->IsPassable(isFlying); });
    }
    // The answers of IsBlockable rest on the tiles as they were, so they are dropped even when
    // only the air was updated.
    _blockableCache.Fill(std::nullopt);
}

void Field::UpdateRoute(const RouteInfo& route, bool isFlying) {
    std::vector<Grid<Vector2>> stages;
    const CheckPointInfo* const checkPoint =
        route.HasCheckPoint() ? &GetCheckpointInfo(route.CheckPointID) : nullptr;
    if (Tile* const goal = checkPoint ? checkPoint->CurrentCheckPoint() : nullptr) {
        MakeIntegrationField({goal}, isFlying, NoBlockedCell, checkPoint, false);
        stages.push_back(MakeFlowField(route.FinishPointID));
        // The checkpoint need not be an exit, and GetFlowVector would then point it at a
        // neighbour; the zero step ends the first stage here.
        stages.back()[goal->GetCell()] = {};
    }
    // `stages` holds one field by now if there is a checkpoint tile, otherwise none. The resize
    // below fills it up to two, or to one for a route without a checkpoint, with the flow to the
    // exits.
    MakeIntegrationField(route.FinishPoints, isFlying, NoBlockedCell, nullptr, true);
    // A route that is cut off from its checkpoint's region heads for the exits in both its stages.
    stages.resize(checkPoint ? 2 : 1, MakeFlowField(route.FinishPointID));

    // Smoothed before `stages` is moved from. Both maps keep the stages in the same order, as
    // routeCursor indexes either.
    auto& smoothed = (isFlying ? _airSmoothedFlowFields : _groundSmoothedFlowFields)[route.Index];
    smoothed.clear();
    for (const Grid<Vector2>& stage : stages)
        smoothed.push_back(FlowFieldSmoother::CalcSmoothedFlowField(stage));
    (isFlying ? _airFlowFields : _groundFlowFields)[route.Index] = std::move(stages);
}

bool Field::IsBlockable(int row, int col) {
    const Cell cell{row, col};
    // A cell outside the map blocks nothing, so the answer is whether the routes are open now; only cells
    // of the map are remembered.
    std::optional<bool> outside;
    std::optional<bool>& answer = _blockableCache.Contains(cell) ? _blockableCache[cell] : outside;
    const auto staysOpen = [&](const auto& entry) {
        const RouteInfo& route = entry.second;
        const auto& nodes = MakeIntegrationField(route.FinishPoints, false, cell, nullptr, true);
        return std::ranges::all_of(route.StartingPoints, [&](const Ref<Tile>& entrance) {
            return nodes[entrance->GetCell()].IsReached();
        });
    };
    if (!answer)
        answer = std::ranges::all_of(_routeInfos, staysOpen);
    return *answer;
}

// A cell without flow has the target (0, 0) and so still yields a point; GetFlowDirection, which
// is zero there, tells the two cases apart.
Vector2 Field::GetTargetPoint(int routeIndex, int routeCursor, bool isFlying, float x, float y) const {
    const Cell target = ValueAt(isFlying ? _airSmoothedFlowFields : _groundSmoothedFlowFields, routeIndex,
                                routeCursor, CellAt(x, y));
    return ToVector(target) * GameConstants::TileWidth + Vector2{0.12f, 0.12f};
}

Vector2 Field::GetFlowDirection(int routeIndex, int routeCursor, bool isFlying, float x, float y) const {
    return ValueAt(isFlying ? _airFlowFields : _groundFlowFields, routeIndex, routeCursor, CellAt(x, y));
}

Vector2 Field::GetNearObstacleDirection(float x, float y, bool isFlying) const {
    // The push starts this far from the cell's centre and grows over the rest of the way to the edge.
    constexpr float FreeRadius = 0.03f;
    constexpr float RampLength = 0.09f;
    const auto sideOf = [](float offset) {
        return (offset > FreeRadius ? 1 : 0) - (offset < -FreeRadius ? 1 : 0);
    };

    const Cell cell = CellAt(x, y);
    if (!_tiles.Contains(cell))
        return {};
    const Vector2 offset = Vector2{x, y} - GetTilePosition(cell.row, cell.col);
    const Cell side{sideOf(offset.y), sideOf(offset.x)};
    const auto isBlocked = [&](Cell step) {
        return step != Cell{} && !_tileStateTable[isFlying].ValueOr(cell + step, true);
    };
    // Points back towards the centre: an offset of 0.075 gives (0.075 - 0.03) / -0.09 = -0.5, and
    // one of 0.12 gives -1. An axis still within FreeRadius has side 0, which isBlocked rejects,
    // so it gets no push.
    const Vector2 fullPush = (offset - ToVector(side) * FreeRadius) / -RampLength;

    const Vector2 push{isBlocked({0, side.col}) ? fullPush.x : 0.0f,
                       isBlocked({side.row, 0}) ? fullPush.y : 0.0f};
    // With both sides open, a blocked diagonal cell still pushes on both axes, which keeps the
    // corner of a wall clear.
    const bool isAtBlockedCorner = push == Vector2{} && side.row != 0 && side.col != 0 && isBlocked(side);
    return isAtBlockedCorner ? fullPush : push;
}

} // namespace kestrune
