#pragma once

#include "map/paths/RouteInfo.h"

#include <memory>
#include <utility>

namespace kestrune {

// A general A* search over passable tiles with eight neighbours, within the 11 x 20 cells of a one-screen
// map. Units do not use it; they follow the flow fields.
class PathGenerator {
public:
    struct PathInfo {
        int row = 0;
        int col = 0;
        Ref<Tile> tile;
        // The cost from the start, and the estimate to the end.
        int gCost = 0;
        int hCost = 0;
        // Null for the start.
        std::shared_ptr<const PathInfo> parent;
    };
    using Path = std::shared_ptr<const PathInfo>;

    // A min-heap of its own, since the order of equal items decides which of several paths is found.
    template <class Item, class Less>
    class PQueue {
    public:
        size_t Count() const { return _items.size(); }
        const Item& Peek() const { return _items.front(); }

        void Enqueue(Item item) {
            _items.push_back(std::move(item));
            for (size_t i = Count() - 1; i > 0 && IsLess(i, (i - 1) / 2); i = (i - 1) / 2)
                std::swap(_items[i], _items[(i - 1) / 2]);
        }

        // An empty item when there is none.
        Item Dequeue() {
            if (_items.empty())
                return {};
            std::swap(_items.front(), _items.back());
            Item least = std::move(_items.back());
            _items.pop_back();
            for (size_t i = 0, child = 1; child < Count(); i = child, child = 2 * i + 1) {
                if (child + 1 < Count() && IsLess(child + 1, child))
                    ++child;
                if (!IsLess(child, i))
                    break;
                std::swap(_items[i], _items[child]);
            }
            return least;
        }

    private:
        bool IsLess(size_t a, size_t b) const { return Less()(_items[a], _items[b]); }

        std::vector<Item> _items;
    };

    // Row 0 first.
    static void StartGame(std::vector<Tiles> field) { _field = std::move(field); }
    static void EndGame() { _field.clear(); }

    static int CalcManhattenValue(int row, int col, int endRow, int endCol);
    // The end of the first path found, whose parents lead back to the start; null when there is none.
    static Path FindPath(int startRow, int startCol, int endRow, int endCol);

private:
    static Tile* PassableTile(Cell cell);

    static inline std::vector<Tiles> _field;
};

} // namespace kestrune
