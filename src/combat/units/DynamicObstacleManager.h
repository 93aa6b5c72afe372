#pragma once

#include "engine/math/Vector2.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace kestrune {

// One entry of the table of unit positions.
struct UnitPositionInfo {
    float Radius = 0.0f;
    float X = 0.0f;
    float Y = 0.0f;
    int Row = 0;
    int Col = 0;
};

// The tables that all units of a scene share: where every unit stood in the last frame, for keeping apart,
// and the groups of units that stand fighting or casting, which moving units walk around. Units write the
// positions of this frame while they read those of the last, so the order of their updates does not matter.
class DynamicObstacleManager {
public:
    DynamicObstacleManager() = delete;

    static constexpr int PositionTableSize = 512;
    // The grid by which the separation finds a unit's neighbours, large enough for the largest map.
    static constexpr float IndexCellSize = 0.08f;
    static constexpr int IndexColumns = 128;
    static constexpr int IndexBands = 96;
    static constexpr int IndexCells = IndexColumns * IndexBands;

    class DynamicObstacleGroup;

    struct DynamicObstacle {
        // The next index to give; never reset.
        static inline int Counter = 0;

        int Index = -1;
        // Where the unit stood when it began to fight; it never moves.
        Vector2 Position;
        DynamicObstacleGroup* ParentGroup = nullptr;
    };

    // Obstacles that stand close together, with the box that a moving unit steers around.
    class DynamicObstacleGroup {
    public:
        void UpdateStatus();
        bool IsObstacleInGroup(Vector2 position) const;
        // Whether a unit travelling along one axis in `direction` (+1 or -1) finds room to pass on that side.
        bool CheckDownSpaceAvailable(float x, int direction) const;
        bool CheckUpSpaceAvailable(float x, int direction) const;
        bool CheckLeftSpaceAvailable(float y, int direction) const;
        bool CheckRightSpaceAvailable(float y, int direction) const;

        std::map<int, DynamicObstacle*> Members;
        Vector2 Center;
        Vector2 InnerMin;
        Vector2 InnerMax;
        Vector2 Min;
        Vector2 Max;
        Vector2 Size;
    };

    // Gives the new obstacle's index.
    static int AddObstacle(Vector2 position);
    static void RemoveObstacle(int index);
    // The oldest group whose box holds the point strictly inside; null when there is none.
    static DynamicObstacleGroup* CheckCollide(Vector2 position);

    static void AddUnitPosition(float radius, float x, float y);
    // Once a frame, after all updates: this frame's entries become the ones that are read.
    static void ClearUnitPosition();
    // The way out of the crowd at that point, of length 1, or zero.
    static Vector2 CalcSeparation(float x, float y);
    // When a battle is left.
    static void Clear();

    // In the order they were made.
    static inline std::vector<std::unique_ptr<DynamicObstacleGroup>> ObstacleGroups;
    static inline std::map<int, std::unique_ptr<DynamicObstacle>> Obstacles;

private:
    static inline int _unitAddTable = 0;
    static inline int _unitReadTable = 1;
    static inline std::array<std::array<UnitPositionInfo, PositionTableSize>, 2> _unitPositionInfos{};
    static inline std::array<int, 2> _unitPositionIndex{};
    // The read table's entries filed in square cells of a grid, band by band and across each band, so that a
    // separation query finds its neighbourhood without walking the whole table. Made when the tables swap.
    // Only what a query reads, so that a crowd's entries lie close together.
    struct FiledEntry {
        float X;
        float Y;
        int Index;
    };
    // Copies of the entries by cell, in table order within a cell, so that a query reads them in a row.
    static inline std::array<FiledEntry, PositionTableSize> _filed{};
    // Where each cell's entries begin in `_filed`; the last one ends them all.
    static inline std::array<uint16_t, IndexCells + 1> _cellStarts{};
    static void IndexReadTable();
};

} // namespace kestrune
