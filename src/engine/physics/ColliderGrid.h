#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <array>
#include <bit>
#include <vector>

namespace kestrune {

// Finds the colliders near a place. Every layer has a uniform grid of its own, so a search for walls never
// looks at a unit, and within a layer the colliders marked as used by effectors have one of their own, so
// that a search that would pass over them does not walk through them: a crowd of one side stays out of the
// searches for the other. The grids wrap around and thereby cover the whole plane. Moving a collider only
// marks it; it is filed anew by the next search.
class ColliderGrid {
public:
    void MarkStale(Collider& collider);
    void Remove(Collider& collider);

    // Calls `visit(collider, itsShape, itsSerial)` once for each collider on those layers that `shape` might
    // meet along `path`. `visit` must neither search nor change a collider.
    void Search(const Shape& shape, Vector2 path, uint32_t layers, auto&& visit,
                EffectorMarks marked = EffectorMarks::Included) {
        if (!_stale.empty())
            FileStale();
        const auto [cells, bounds] = FootprintOf(shape, path);
        const uint64_t search = ++_searchCount;
        uint64_t grids = layers & _usedGrids;
        if (marked == EffectorMarks::Included)
            grids |= (uint64_t{layers} << Layers::Count) & _usedGrids;
        for (uint64_t rest = grids; rest != 0; rest &= rest - 1) {
            ForEachCell(std::countr_zero(rest), cells, [&](const Cell& cell) {
                // Those whose bounds meet are gathered first without a branch, since in a crowd which ones do
                // cannot be foreseen.
                if (_met.size() < cell.size())
                    _met.resize(cell.size());
                size_t metCount = 0;
                for (const uint32_t slot : cell) {
                    _met[metCount] = slot;
                    metCount += _bounds[slot].Meets(bounds) ? 1 : 0;
                }
                for (size_t i = 0; i < metCount; ++i) {
                    Filed& filed = _filed[_met[i]];
                    if (std::exchange(filed.lastSearch, search) != search)
                        visit(*filed.collider, filed.shape, filed.serial);
                }
            });
        }
    }

private:
    // The upright box that a shape reaches into along a path, grown by far more than the rounding of any test
    // that a visitor makes, but by far less than a cell. Most of the crowd in a cell is passed over by this
    // box alone, which is read from a table small enough to stay at hand.
    struct Bounds {
        Vector2 min;
        Vector2 max;

        // Without a branch, for the same reason.
        bool Meets(const Bounds& other) const {
            return (min.x <= other.max.x) & (other.min.x <= max.x) & (min.y <= other.max.y) &
                   (other.min.y <= max.y);
        }
    };

    // What a search needs of a collider, kept side by side with the others rather than in the collider, so
    // that a search through a crowd reads one small table instead of a component apiece. One to a cache line,
    // so that reading one never reads two lines.
    struct alignas(64) Filed {
        // As the grid last filed it.
        Shape shape;
        Collider* collider = nullptr;
        uint64_t serial = 0;
        uint64_t lastSearch = 0;
    };
    // Slots of `_filed`.
    using Cell = std::vector<uint32_t>;
    using Cells = Collider::Cells;

    // Cells along each side; a power of two.
    static constexpr int Side = 64;

    // The cells and the bounds of a shape along a path, from one measure of its reach. No cells for a shape
    // or a path that is not usable.
    struct Footprint {
        Cells cells;
        Bounds bounds;
    };
    static Footprint FootprintOf(const Shape& shape, Vector2 path);

    // A layer's grid of unmarked colliders, or that of its marked ones.
    static int GridOf(const Collider& collider, int layer) {
        return collider.IsUsedByEffector() ? layer + Layers::Count : layer;
    }

    void ForEachCell(int gridIndex, const Cells& cells, auto&& visit) {
        std::vector<Cell>& grid = _grids[static_cast<size_t>(gridIndex)];
        for (int y = cells.bottom; y <= cells.top; ++y) {
            for (int x = cells.left; x <= cells.right; ++x)
                visit(grid[static_cast<size_t>((y & (Side - 1)) * Side + (x & (Side - 1)))]);
        }
    }

    void FileStale();
    void File(Collider& collider, int gridIndex, const Cells& cells);
    void Unfile(Collider& collider);
    uint32_t TakeSlot(Collider& collider);

    std::array<std::vector<Cell>, size_t{2} * Layers::Count> _grids;
    std::vector<Filed> _filed;
    // By slot, beside `_filed`.
    std::vector<Bounds> _bounds;
    // The slots of a cell whose bounds meet those of a search.
    std::vector<uint32_t> _met;
    std::vector<uint32_t> _freeSlots;
    // A bit per grid, the marked ones above the unmarked.
    uint64_t _usedGrids = 0;
    std::vector<Collider*> _stale;
    uint64_t _searchCount = 0;
};

} // namespace kestrune
