#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <array>
#include <bit>
#include <vector>

namespace kestrune {

// Finds the colliders near a place. Every layer has a uniform grid of its own, so a search for walls never
// looks at a unit. The grids wrap around and thereby cover the whole plane. Moving a collider only marks it;
// it is filed anew by the next search.
class ColliderGrid {
public:
    void MarkStale(Collider& collider);
    void Remove(Collider& collider);

    // Calls `visit(collider, itsShape)` once for each collider on those layers that `shape` might meet along
    // `path`. `visit` must neither search nor change a collider.
    void Search(const Shape& shape, Vector2 path, uint32_t layers, auto&& visit) {
        if (!_stale.empty())
            FileStale();
        const Cells cells = CellsOf(shape, path);
        const uint64_t search = ++_searchCount;
        for (uint32_t rest = layers & _usedLayers; rest != 0; rest &= rest - 1) {
            ForEachCell(std::countr_zero(rest), cells, [&](const Cell& cell) {
                for (Collider* collider : cell) {
                    if (std::exchange(collider->_lastSearch, search) != search)
                        visit(*collider, collider->_shape);
                }
            });
        }
    }

private:
    using Cell = std::vector<Collider*>;
    using Cells = Collider::Cells;

    // Cells along each side; a power of two.
    static constexpr int Side = 64;

    // None for a shape or a path that is not usable.
    static Cells CellsOf(const Shape& shape, Vector2 path);

    void ForEachCell(int layer, const Cells& cells, auto&& visit) {
        std::vector<Cell>& grid = _grids[static_cast<size_t>(layer)];
        for (int y = cells.bottom; y <= cells.top; ++y) {
            for (int x = cells.left; x <= cells.right; ++x)
                visit(grid[static_cast<size_t>((y & (Side - 1)) * Side + (x & (Side - 1)))]);
        }
    }

    void FileStale();
    void File(Collider& collider, int layer, const Cells& cells);
    void Unfile(Collider& collider);

    std::array<std::vector<Cell>, Layers::Count> _grids;
    uint32_t _usedLayers = 0;
    std::vector<Collider*> _stale;
    uint64_t _searchCount = 0;
};

} // namespace kestrune
