/*
 * Turns the rails of a level into streams of mine carts. InitRails marks the ends of each line and
 * starts a routine for it, which traces the route once through CalcCartRoute and then keeps making
 * carts of a drawn kind that are given that route. The two rail counting methods read the tiles as
 * they are now and change nothing.
 */
#include "map/Field.h"

#include "core/utility/Utility.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"
#include "map/PrefabManager.h"
#include "map/objects/MineCart.h"

#include <array>

namespace kestrune {
namespace {

// A line is followed by its first rail neighbour in this order, so that a fork always takes the same way.
constexpr std::array TraceSteps{Cell::Left, Cell::Above, Cell::Right, Cell::Below};

// The kind of a cart is drawn from 1 to 99: up to the first bound gold, up to the second a bomb, else plain.
constexpr int KindDrawTop = 100;
constexpr int GoldCartBound = 10;
constexpr int BombCartBound = 30;

bool IsInMapEditor() {
    return World::SceneName() == "MapEditor";
}

// A draw of 10 is still gold, 11 and 30 are bombs, and 31 is plain.
MineCartType DrawCartKind() {
    const int draw = Random::Range(1, KindDrawTop);
    if (draw <= GoldCartBound)
        return MineCartType::Gold;
    return draw <= BombCartBound ? MineCartType::Bomb : MineCartType::Normal;
}

} // namespace

int Field::GetNearRailCount(int row, int col) const {
    int count = 0;
    for (const Cell step : SideSteps) {
        if (Is(Cell{row, col} + step, [](const Tile& tile) { return tile.IsRail(); }))
            ++count;
    }
    return count;
}

// A neighbour with two rails beside it is already the middle of a line, and one more would make a
// fork there. The cell itself may join two rails, but not three.
bool Field::IsRailExtendable(int row, int col) const {
    for (const Cell step : SideSteps) {
        const Cell next = Cell{row, col} + step;
        if (Is(next, [](const Tile& tile) { return tile.IsRail(); }) &&
            GetNearRailCount(next.row, next.col) > 1)
            return false;
    }
    return GetNearRailCount(row, col) < 3;
}

// Walks from the start to the first rail neighbour not yet visited, until none is left. The
// visited hashes keep the walk from turning back or circling for ever on a closed loop. Without a
// start tile the route is empty.
std::vector<Tile*> Field::CalcCartRoute(int startRow, int startCol) const {
    std::vector<Tile*> route;
    Tile* current = GetTile(startRow, startCol);
    if (!current)
        return route;
    std::unordered_set<int> visited{current->Hash()};
    while (current) {
        route.push_back(current);
        Tile* next = nullptr;
        for (const Cell step : TraceSteps) {
            Tile* const neighbor = GetTile(current->GetCell() + step);
            if (neighbor && neighbor->IsRail() && !visited.contains(neighbor->Hash())) {
                next = neighbor;
                break;
            }
        }
        if (next)
            visited.insert(next->Hash());
        current = next;
    }
    return route;
}

void Field::InitRails() {
    if (IsInMapEditor())
        return;
    for (const RailData& rail : _fieldData.Rails) {
        Tile* const start = GetTile(rail.StartRow, rail.StartCol);
        if (!start)
            continue;
        start->_railType = RailType::Enter;
        Tile* const end = GetTile(rail.EndRow, rail.EndCol);
        // The start stays marked as an entrance even when the line has no end tile and so sends no
        // carts.
        if (!end)
            continue;
        end->_railType = RailType::Exit;
        StartRoutine(Coroutine_SpawnMineCart(rail));
    }
}

// The record is taken by value, so that the coroutine keeps its own copy across the waits. The
// route is traced before the loop, so later carts do not follow rails that change afterwards.
Routine Field::Coroutine_SpawnMineCart(RailData data) {
    const std::vector<Tile*> route = CalcCartRoute(data.StartRow, data.StartCol);
    while (true) {
        const MineCartType kind = DrawCartKind();
        if (auto* const cart =
                Utility::Instantiate<MineCart>(PrefabManager::GetMineCartPrefab(kind), nullptr))
            cart->Init(route, kind);
        co_await Wait(data.Interval);
    }
}

} // namespace kestrune
