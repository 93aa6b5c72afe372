#include "engine/physics/ColliderGrid.h"

#include <algorithm>

namespace kestrune {
namespace {

// A cell is about as large as a tile, or two walkers side by side.
constexpr float CellsPerUnit = 4.0f;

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
    Unfile(collider);
}

ColliderGrid::Cells ColliderGrid::CellsOf(const Shape& shape, Vector2 path) {
    const Vector2 center = shape.center + path * 0.5f;
    const Vector2 reach = shape.Reach() + Vector2{std::abs(path.x), std::abs(path.y)} * 0.5f;
    if (!IsUsable(center) || !IsUsable(reach))
        return {};
    const int left = CellOf(center.x - reach.x);
    const int bottom = CellOf(center.y - reach.y);
    return {left, bottom, std::min(CellOf(center.x + reach.x), left + Side - 1),
            std::min(CellOf(center.y + reach.y), bottom + Side - 1)};
}

void ColliderGrid::FileStale() {
    for (Collider* collider : _stale) {
        collider->_isStale = false;
        collider->_shape = collider->WorldShape();
        const Cells cells = CellsOf(collider->_shape, {});
        const int layer = collider->Owner().Layer();
        if (cells != collider->_cells || layer != collider->_filedLayer) {
            Unfile(*collider);
            File(*collider, layer, cells);
        }
    }
    _stale.clear();
}

void ColliderGrid::File(Collider& collider, int layer, const Cells& cells) {
    _grids[static_cast<size_t>(layer)].resize(size_t{Side} * Side);
    _usedLayers |= 1U << layer;
    collider._filedLayer = layer;
    collider._cells = cells;
    ForEachCell(layer, cells, [&collider](Cell& cell) { cell.push_back(&collider); });
}

void ColliderGrid::Unfile(Collider& collider) {
    ForEachCell(collider._filedLayer, std::exchange(collider._cells, {}), [&collider](Cell& cell) {
        *std::ranges::find(cell, &collider) = cell.back();
        cell.pop_back();
    });
}

} // namespace kestrune
