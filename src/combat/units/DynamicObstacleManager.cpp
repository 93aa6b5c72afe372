#include "combat/units/DynamicObstacleManager.h"

#include "core/GameConstants.h"
#include "map/Field.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kestrune {
namespace {

// Obstacles closer than 0.2 to a member join its group.
constexpr float GroupJoinSquaredDistance = 0.04f;
// The box reaches this far beyond the outermost members.
constexpr Vector2 GroupMargin{0.35f, 0.35f};
// A side has room when a unit can pass more than this beside the group.
constexpr float MinimumRoom = 0.1f;
constexpr float HalfTile = GameConstants::TileWidth * 0.5f;
// Points closer than this count as the same when the separation is summed.
constexpr float MinimumSeparationSpan = 0.05f;
// The separation counts only neighbours on the unit's tile and the 8 around it. Its reach is shorter than a
// tile, so every neighbour within the reach already lies there, and a query tests the reach alone.
static_assert(GameConstants::SeperationRadius < GameConstants::TileWidth &&
              GameConstants::SeperationRadius < GameConstants::TileHeight);

int RowAt(float y) {
    return static_cast<int>(y / GameConstants::TileHeight);
}

int ColAt(float x) {
    return static_cast<int>(x / GameConstants::TileWidth);
}

// The cells of the separation's index. A query's window spans up to five of them each way. Along each axis a
// cell is found by a monotonic function of the coordinate, clamped to the grid, so the cells of the entries
// inside a window always lie between the cells of its corners: those beyond the grid's far side, or below
// zero, are filed in its edge cells, which makes a query there slower but not different.
constexpr float IndexCellSize = DynamicObstacleManager::IndexCellSize;

int IndexColumnAt(float x) {
    return std::clamp(static_cast<int>(std::floor(x / IndexCellSize)), 0,
                      DynamicObstacleManager::IndexColumns - 1);
}

int IndexBandAt(float y) {
    return std::clamp(static_cast<int>(std::floor(y / IndexCellSize)), 0,
                      DynamicObstacleManager::IndexBands - 1);
}

int IndexCellAt(float x, float y) {
    return IndexBandAt(y) * DynamicObstacleManager::IndexColumns + IndexColumnAt(x);
}

bool IsOpenGround(const Field& field, int row, int col) {
    const Tile* const tile = field.GetTile(row, col);
    return tile && tile->IsPassable(false);
}

// Walks away from the group one cell at a time while the cell beyond and the one diagonally ahead are open,
// adding a tile of room for each. `step` is the walk, `ahead` the unit's own direction of travel.
bool HasRoom(const Tile* start, float room, Cell step, Cell ahead) {
    if (!start || !Field::Instance)
        return false;
    const Field& field = *Field::Instance;
    Cell cell = start->GetCell();
    while (IsOpenGround(field, cell.row + step.row + ahead.row, cell.col + step.col + ahead.col) &&
           IsOpenGround(field, cell.row + step.row, cell.col + step.col)) {
        cell = {cell.row + step.row, cell.col + step.col};
        room += GameConstants::TileWidth;
    }
    return room > MinimumRoom;
}

Vector2 Centre(const Tile& tile) {
    return Field::GetTilePosition(tile.Row(), tile.Col());
}

const Tile* TileAt(float x, float y) {
    return Field::Instance ? Field::Instance->GetTile(x, y) : nullptr;
}

} // namespace

void DynamicObstacleManager::DynamicObstacleGroup::UpdateStatus() {
    if (Members.empty())
        return;
    InnerMin = InnerMax = Members.begin()->second->Position;
    for (const auto& [index, member] : Members) {
        InnerMin = {std::min(InnerMin.x, member->Position.x), std::min(InnerMin.y, member->Position.y)};
        InnerMax = {std::max(InnerMax.x, member->Position.x), std::max(InnerMax.y, member->Position.y)};
    }
    Min = InnerMin - GroupMargin;
    Max = InnerMax + GroupMargin;
    Center = (Min + Max) * 0.5f;
    Size = Max - Min;
}

bool DynamicObstacleManager::DynamicObstacleGroup::IsObstacleInGroup(Vector2 position) const {
    return std::any_of(Members.begin(), Members.end(), [position](const auto& entry) {
        return (entry.second->Position - position).SquaredLength() < GroupJoinSquaredDistance;
    });
}

bool DynamicObstacleManager::DynamicObstacleGroup::CheckDownSpaceAvailable(float x, int direction) const {
    const Tile* const tile = TileAt(x, InnerMin.y);
    const float room = tile ? InnerMin.y - (Centre(*tile).y - HalfTile) : 0.0f;
    return HasRoom(tile, room, {-1, 0}, {0, direction});
}

bool DynamicObstacleManager::DynamicObstacleGroup::CheckUpSpaceAvailable(float x, int direction) const {
    const Tile* const tile = TileAt(x, InnerMax.y);
    const float room = tile ? Centre(*tile).y + HalfTile - InnerMax.y : 0.0f;
    return HasRoom(tile, room, {1, 0}, {0, direction});
}

bool DynamicObstacleManager::DynamicObstacleGroup::CheckLeftSpaceAvailable(float y, int direction) const {
    const Tile* const tile = TileAt(InnerMin.x, y);
    const float room = tile ? InnerMin.x - (Centre(*tile).x - HalfTile) : 0.0f;
    return HasRoom(tile, room, {0, -1}, {direction, 0});
}

bool DynamicObstacleManager::DynamicObstacleGroup::CheckRightSpaceAvailable(float y, int direction) const {
    const Tile* const tile = TileAt(InnerMax.x, y);
    const float room = tile ? Centre(*tile).x + HalfTile - InnerMax.x : 0.0f;
    return HasRoom(tile, room, {0, 1}, {direction, 0});
}

int DynamicObstacleManager::AddObstacle(Vector2 position) {
    auto obstacle = std::make_unique<DynamicObstacle>();
    obstacle->Index = DynamicObstacle::Counter++;
    obstacle->Position = position;
    DynamicObstacle& added = *obstacle;
    Obstacles[added.Index] = std::move(obstacle);

    // The first group with a member near enough takes it; groups are never merged.
    DynamicObstacleGroup* group = nullptr;
    for (const auto& candidate : ObstacleGroups) {
        if (candidate->IsObstacleInGroup(position)) {
            group = candidate.get();
            break;
        }
    }
    if (!group)
        group = ObstacleGroups.emplace_back(std::make_unique<DynamicObstacleGroup>()).get();
    group->Members[added.Index] = &added;
    added.ParentGroup = group;
    group->UpdateStatus();
    return added.Index;
}

void DynamicObstacleManager::RemoveObstacle(int index) {
    const auto found = Obstacles.find(index);
    if (found == Obstacles.end())
        return;
    if (DynamicObstacleGroup* const group = found->second->ParentGroup) {
        group->Members.erase(index);
        if (group->Members.empty()) {
            std::erase_if(ObstacleGroups, [group](const auto& entry) { return entry.get() == group; });
        } else {
            group->UpdateStatus();
        }
    }
    Obstacles.erase(found);
}

DynamicObstacleManager::DynamicObstacleGroup* DynamicObstacleManager::CheckCollide(Vector2 position) {
    for (const auto& group : ObstacleGroups) {
        if (group->Min.x < position.x && position.x < group->Max.x && group->Min.y < position.y &&
            position.y < group->Max.y)
            return group.get();
    }
    return nullptr;
}

void DynamicObstacleManager::AddUnitPosition(float radius, float x, float y) {
    int& count = _unitPositionIndex.at(static_cast<size_t>(_unitAddTable));
    // A crowd larger than the table keeps apart by the entries that fit.
    if (count >= PositionTableSize)
        return;
    _unitPositionInfos.at(static_cast<size_t>(_unitAddTable)).at(static_cast<size_t>(count)) = {
        .Radius = radius, .X = x, .Y = y, .Row = RowAt(y), .Col = ColAt(x)};
    ++count;
}

void DynamicObstacleManager::ClearUnitPosition() {
    _unitAddTable = 1 - _unitAddTable;
    _unitReadTable = 1 - _unitReadTable;
    _unitPositionIndex.at(static_cast<size_t>(_unitAddTable)) = 0;
    IndexReadTable();
}

// A counting sort by cell, which keeps table order within each cell and takes no more time for a dense
// crowd than for a sparse one.
void DynamicObstacleManager::IndexReadTable() {
    const auto& table = _unitPositionInfos.at(static_cast<size_t>(_unitReadTable));
    const auto count = static_cast<size_t>(_unitPositionIndex.at(static_cast<size_t>(_unitReadTable)));
    std::array<uint16_t, PositionTableSize> cells;
    // First each cell's count, then where it ends, and once its entries are in place, where it begins: they
    // are placed from the last, each cell filling up from its end.
    _cellStarts.fill(0);
    for (size_t i = 0; i < count; ++i) {
        cells[i] = static_cast<uint16_t>(IndexCellAt(table[i].X, table[i].Y));
        ++_cellStarts[cells[i]];
    }
    constexpr auto CellCount = static_cast<size_t>(IndexCells);
    for (size_t cell = 1; cell < CellCount; ++cell)
        _cellStarts[cell] = static_cast<uint16_t>(_cellStarts[cell] + _cellStarts[cell - 1]);
    _cellStarts[CellCount] = static_cast<uint16_t>(count);
    for (size_t i = count; i-- > 0;)
        _filed[--_cellStarts[cells[i]]] = {table[i].X, table[i].Y, static_cast<int>(i)};
}

Vector2 DynamicObstacleManager::CalcSeparation(float x, float y) {
    // The entries that count are first gathered, then marked in a bit set and summed in table order, since
    // the sum must not depend on how they were found. Within a band the cells follow each other in `_filed`,
    // so each band of the window is one stretch of it. The window is a little wider than the separation's
    // reach, so that no entry that counts is left out by rounding.
    constexpr float Window = GameConstants::SeperationRadius + 0.01f;
    constexpr size_t BitsPerWord = 64;
    // Places in `_filed`. Each is visited at most once, so they fit.
    static_assert(PositionTableSize <= std::numeric_limits<uint16_t>::max() + 1);
    std::array<uint16_t, PositionTableSize> found;
    size_t foundCount = 0;
    const int left = IndexColumnAt(x - Window);
    const int right = IndexColumnAt(x + Window);
    for (int band = IndexBandAt(y - Window); band <= IndexBandAt(y + Window); ++band) {
        const auto first = static_cast<size_t>(_cellStarts[static_cast<size_t>(band * IndexColumns + left)]);
        const auto last =
            static_cast<size_t>(_cellStarts[static_cast<size_t>(band * IndexColumns + right + 1)]);
        for (size_t i = first; i < last; ++i) {
            const FiledEntry& entry = _filed[i];
            // Without branches, which a crowd would make impossible to foresee, and with one write apiece,
            // since most of a dense crowd's entries in the window lie too far off.
            const bool counts = (std::abs(entry.X - x) < GameConstants::SeperationRadius) &
                                (std::abs(entry.Y - y) < GameConstants::SeperationRadius);
            found[foundCount] = static_cast<uint16_t>(i);
            foundCount += counts ? 1 : 0;
        }
    }

    std::array<uint64_t, PositionTableSize / BitsPerWord> counted{};
    // Plain floats, which unlike vectors are not cleared on every call.
    std::array<float, PositionTableSize> offsetsX;
    std::array<float, PositionTableSize> offsetsY;
    for (size_t k = 0; k < foundCount; ++k) {
        const FiledEntry& entry = _filed[found[k]];
        const auto index = static_cast<size_t>(entry.Index);
        counted[index / BitsPerWord] |= uint64_t{1} << (index % BitsPerWord);
        offsetsX[index] = entry.X - x;
        offsetsY[index] = entry.Y - y;
    }

    Vector2 sum;
    for (size_t word = 0; word < counted.size(); ++word) {
        for (uint64_t bits = counted[word]; bits != 0; bits &= bits - 1) {
            const size_t index = word * BitsPerWord + static_cast<size_t>(std::countr_zero(bits));
            const float dx = offsetsX[index];
            const float dy = offsetsY[index];
            const float span = std::max(std::abs(dx) + std::abs(dy), MinimumSeparationSpan);
            sum += Vector2{dx / span, dy / span};
        }
    }
    return sum.Normalized();
}

void DynamicObstacleManager::Clear() {
    _unitAddTable = 0;
    _unitReadTable = 1;
    _unitPositionIndex = {0, 0};
    _cellStarts.fill(0);
    ObstacleGroups.clear();
    Obstacles.clear();
}

} // namespace kestrune
