/*
 * Files colliders into the cells of wrapping grids and works out which cells a search must read.
 * Changed colliders wait in a list until a search calls FileStale, which measures each again,
 * refreshes its table entry and moves it between cells only where needed. Slot numbers tie this
 * together: the cells hold them, and `_filed` and `_bounds` are indexed by them.
 */
#include "engine/physics/ColliderGrid.h"

#include <algorithm>

namespace kestrune {
namespace {

// A cell is about as large as a tile, or two walkers side by side.
constexpr float CellsPerUnit = 4.0f;

// Of the distance from the origin and of the reach, by which bounds are grown.
constexpr float BoundsGrowth = 1e-4f;
constexpr float MinimumBoundsGrowth = 1e-4f;

// Rounds down, where the cast alone rounds towards zero: -0.3 scales to -1.2, is cut to -1 and
// becomes cell -2.
int CellOf(float coordinate) {
    const float scaled = coordinate * CellsPerUnit;
    const int truncated = static_cast<int>(scaled);
    return scaled < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

} // namespace

void ColliderGrid::MarkStale(Collider& collider) {
    collider._isStale = true;
    _stale.push_back(&collider);
}

void ColliderGrid::Remove(Collider& collider) {
    if (std::exchange(collider._isStale, false))
        std::erase(_stale, &collider);
    // Before the slot is given back, since the cells are searched for its number.
    Unfile(collider);
    if (collider._slot != Collider::NoSlot) {
        _filed[collider._slot] = {};
        _bounds[collider._slot] = {};
        _freeSlots.push_back(std::exchange(collider._slot, Collider::NoSlot));
    }
}

uint32_t ColliderGrid::TakeSlot(Collider& collider) {
    if (collider._slot == Collider::NoSlot) {
        if (_freeSlots.empty()) {
            collider._slot = static_cast<uint32_t>(_filed.size());
            _filed.emplace_back();
            _bounds.emplace_back();
        } else {
            collider._slot = _freeSlots.back();
            _freeSlots.pop_back();
        }
        _filed[collider._slot].collider = &collider;
    }
    return collider._slot;
}

// One box around the middle of the path covers all of it: a circle of radius 0.5 going from x = 0
// to 2 gets centre 1 and reach 1.5, so cells -2 to 10.
ColliderGrid::Footprint ColliderGrid::FootprintOf(const Shape& shape, Vector2 path) {
    const Vector2 center = shape.center + path * 0.5f;
    const Vector2 reach = shape.Reach() + Vector2{std::abs(path.x), std::abs(path.y)} * 0.5f;
    const auto grown = [](float middle, float half) {
        return half + MinimumBoundsGrowth + BoundsGrowth * (std::abs(middle) + half);
    };
    const Vector2 half{grown(center.x, reach.x), grown(center.y, reach.y)};
    const Bounds bounds{center - half, center + half};
    if (!IsUsable(center) || !IsUsable(reach))
        return {{}, bounds};
    // At most `Side` cells each way, as the grid wraps: a wider span would come to the same cell
    // twice and file the slot there twice.
    const int left = CellOf(center.x - reach.x);
    const int bottom = CellOf(center.y - reach.y);
    return {{left, bottom, std::min(CellOf(center.x + reach.x), left + Side - 1),
             std::min(CellOf(center.y + reach.y), bottom + Side - 1)},
            bounds};
}

void ColliderGrid::FileStale() {
    for (Collider* collider : _stale) {
        collider->_isStale = false;
        const uint32_t slot = TakeSlot(*collider);
        Filed& filed = _filed[slot];
        filed.shape = collider->WorldShape();
        const auto [cells, bounds] = FootprintOf(filed.shape, {});
        _bounds[slot] = bounds;
        // A collider gets its serial when it is enabled, which also marks it.
        filed.serial = collider->Serial();
        const int gridIndex = GridOf(*collider, collider->Owner().Layer());
        if (cells != collider->_cells || gridIndex != collider->_filedGrid) {
            Unfile(*collider);
            File(*collider, gridIndex, cells);
        }
    }
    _stale.clear();
}

void ColliderGrid::File(Collider& collider, int gridIndex, const Cells& cells) {
    _grids[static_cast<size_t>(gridIndex)].resize(size_t{Side} * Side);
    _usedGrids |= uint64_t{1} << gridIndex;
    collider._filedGrid = gridIndex;
    collider._cells = cells;
    ForEachCell(gridIndex, cells, [&collider](Cell& cell) { cell.push_back(collider._slot); });
}

void ColliderGrid::Unfile(Collider& collider) {
    // The collider's cells are reset on the way, so a second call removes nothing. Order within a
    // cell does not matter, so the last slot fills the gap: taking 4 from 4, 7, 9 leaves 9, 7.
    ForEachCell(collider._filedGrid, std::exchange(collider._cells, {}), [&collider](Cell& cell) {
        *std::ranges::find(cell, collider._slot) = cell.back();
        cell.pop_back();
    });
}

} // namespace kestrune
