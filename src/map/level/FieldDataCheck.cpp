/*
 * Checks a loaded level against the rules for building a map and throws at the first one that is
 * broken. FieldData::Check makes a short-lived LevelRules over the level, which goes through the
 * shape, the cells and then each list of records. The order matters: once the field is known to be
 * a full rectangle, later rules can look up cells by position and treat '\0' as outside. Nothing
 * in the level is changed.
 */
#include "map/level/FieldData.h"

#include "core/data/DataManager.h"
#include "platform/base/DataError.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace kestrune {
namespace {

// A tile's hash has eight bits for the column.
constexpr int MaxWidth = 256;
// The widest gate.
constexpr int MaxEntranceRun = 3;
constexpr int RailID = 6;

// Everything that building a map relies on. The field comes first, since the other rules read it.
class LevelRules {
public:
    // Keeps a reference only, so the level must outlive this object.
    explicit LevelRules(const FieldData& level) : _level(level) {}

    void Check() const {
        // The field is compared with itself here, which makes the row count trivially right but
        // still finds an empty, too wide or uneven field.
        CheckShape("field", _level.Field);
        ForEachCell(_level.Height(), _level.Width(), [this](Cell cell) { CheckCell(cell); });
        if (!DataManager::GetTilesetDatas().Contains(_level.Tileset))
            Fail("tileset", fmt::format("there is no tileset \"{}\"", _level.Tileset));
        CheckRoutes();
        for (const auto& [id, rows] : _level.Checkpoints)
            CheckRegion(fmt::format("checkpoints/{}", id), rows);
        CheckDecorations();
        CheckPits();
        CheckRails();
        CheckPrebuiltTraps();
    }

private:
    // Never returns, so the code after a failed test may rely on what was tested, such as the
    // optional that ParseRoute reads.
    [[noreturn]] void Fail(std::string_view place, std::string_view rule) const {
        throw DataError(fmt::format("{}: {}: {}", _level.source, place, rule));
    }

    [[noreturn]] void Fail(Cell cell, std::string_view rule) const {
        Fail(fmt::format("field: row {}, column {}", cell.row, cell.col), rule);
    }

    // Gives -1 both outside the map and for a character that is no hexadecimal digit, such as a
    // door. Use IsInside to tell these apart.
    int IDAt(Cell cell) const { return Symbol::IDOf(_level.SymbolAt(cell)); }

    bool IsInside(Cell cell) const { return _level.SymbolAt(cell) != '\0'; }

    static bool Holds(const FieldData::Rows& rows, const auto& isWanted) {
        return std::ranges::any_of(
            rows, [&](const std::string& row) { return std::ranges::any_of(row, isWanted); });
    }

    bool HasCellOf(int id) const {
        return Holds(_level.Field, [id](char symbol) { return Symbol::IDOf(symbol) == id; });
    }

    // The width is that of the field's first row, so a checkpoint's grid is measured against the
    // field and not against itself. A width of 0 covers both a field without rows and one whose
    // first row is empty.
    void CheckShape(std::string_view place, const FieldData::Rows& rows) const {
        if (_level.Width() == 0)
            Fail(place, "the field is empty");
        if (_level.Width() > MaxWidth)
            Fail(place, fmt::format("a map is at most {} columns wide", MaxWidth));
        if (rows.size() != _level.Field.size())
            Fail(place, "the grid must have as many rows as the field");
        for (size_t i = 0; i < rows.size(); ++i) {
            if (std::ssize(rows[i]) != _level.Width())
                Fail(fmt::format("{}/{}", place, i), "every row must be as long as the field's first");
        }
    }

    void CheckCell(Cell cell) const {
        const char symbol = _level.SymbolAt(cell);
        const int id = IDAt(cell);
        if (id == -1 && !Symbol::DoorAngle(symbol) && !Symbol::SpikeDirection(symbol))
            Fail(cell, "the character is no kind of cell");
        // Looking right and up is enough, because the leftmost or lowest cell of a line sees all
        // of it. Different entrance ids count together: "ABC" passes, while "ABCD" fails at its
        // fourth cell. The run ends at the map's edge, where the id is -1.
        for (const Cell step : {Cell::Right, Cell::Above}) {
            int run = 0;
            for (Cell next = cell; Symbol::IsEntranceID(IDAt(next)); next = next + step) {
                if (++run > MaxEntranceRun)
                    Fail(cell, fmt::format("at most {} entrance cells may stand in a line", MaxEntranceRun));
            }
        }
        // Corners count as touching too: a 7 diagonal to an 8 fails, while two 7s may stand side
        // by side.
        for (const Cell step : NeighborSteps) {
            if (Symbol::IsExitID(id) && Symbol::IsExitID(IDAt(cell + step)) && IDAt(cell + step) != id)
                Fail(cell, "exits of different ids must not touch");
        }
    }

    // An id in the right range is not enough; the field must also have a cell that carries it. Two
    // routes may share an entrance or an exit, but not a checkpoint.
    void CheckRoutes() const {
        std::set<int> usedCheckpoints;
        for (size_t i = 0; i < _level.Routes.size(); ++i) {
            const std::string place = fmt::format("route/{}", i);
            // ParseRoute returns two or three ids or throws, so front, back and, past the size
            // test, ids[1] exist.
            const std::vector<int> ids = ParseRoute(place, _level.Routes[i]);
            if (!Symbol::IsEntranceID(ids.front()) || !HasCellOf(ids.front()))
                Fail(place, "the route has no entrance cell");
            if (!Symbol::IsExitID(ids.back()) || !HasCellOf(ids.back()))
                Fail(place, "the route has no exit cell");
            if (ids.size() < 3)
                continue;
            if (!usedCheckpoints.insert(ids[1]).second)
                Fail(place, "two routes must not share a checkpoint");
            // Ids are compared as numbers. A route that writes its checkpoint as "10" means 16,
            // and the message names it as 16.
            if (!_level.Checkpoints.Contains(ids[1]))
                Fail(place, fmt::format("\"checkpoints\" has no member \"{}\"", ids[1]));
        }
    }

    std::vector<int> ParseRoute(std::string_view place, const std::vector<std::string>& entry) const {
        if (entry.size() != 2 && entry.size() != 3)
            Fail(place, "a route is [entrance, exit] or [entrance, checkpoint, exit]");
        std::vector<int> ids;
        for (const std::string& text : entry) {
            const std::optional<int> id = Symbol::ParseID(text);
            if (!id)
                Fail(place, fmt::format("\"{}\" is not a hexadecimal id", text));
            ids.push_back(*id);
        }
        return ids;
    }

    // Only the shape and the presence of a checkpoint cell are tested; the other characters of the
    // grid are left alone.
    void CheckRegion(std::string_view place, const FieldData::Rows& rows) const {
        CheckShape(place, rows);
        if (!Holds(rows, [](char symbol) { return symbol == Symbol::Checkpoint; }))
            Fail(place, "the grid needs a \"!\"");
    }

    void CheckDecorations() const {
        for (size_t i = 0; i < _level.Decorations.size(); ++i) {
            // Count is no real kind, only the number of them, so it must not get as far as a
            // template lookup.
            if (_level.Decorations[i].Type == DecorationType::Count)
                Fail(fmt::format("decorations/{}", i), "the decoration needs a kind");
        }
    }

    void CheckPits() const {
        for (size_t i = 0; i < _level.SacrificialPitDatas.size(); ++i) {
            const SacrificialPitData& pit = _level.SacrificialPitDatas[i];
            const std::string place = fmt::format("sacrificialPits/{}", i);
            // Two opposite corners inside and in the right order are enough, since the field is
            // already known to be a full rectangle.
            if (!IsInside({pit.Bottom, pit.Left}) || !IsInside({pit.Top, pit.Right}) ||
                pit.Left > pit.Right || pit.Bottom > pit.Top)
                Fail(place, "the pit must be a rectangle inside the map");
            // Its lava would take the place of cells that the routes hold on to.
            ForEachCell(pit.Top + 1, pit.Right + 1, [&](Cell cell) {
                if (pit.Covers(cell) && (Symbol::IsEntranceID(IDAt(cell)) || Symbol::IsExitID(IDAt(cell))))
                    Fail(place, "the pit must not cover an entrance or an exit");
            });
        }
    }

    // A rail cell under a pit does not count, because the pit's lava takes its place.
    bool IsRail(Cell cell) const {
        const auto covers = [cell](const SacrificialPitData& pit) { return pit.Covers(cell); };
        return IDAt(cell) == RailID && std::ranges::none_of(_level.SacrificialPitDatas, covers);
    }

    void CheckRails() const {
        for (size_t i = 0; i < _level.Rails.size(); ++i) {
            const RailData& rail = _level.Rails[i];
            const std::string place = fmt::format("rails/{}", i);
            const Cell start{rail.StartRow, rail.StartCol};
            const Cell end{rail.EndRow, rail.EndCol};
            // Comes before the test of the ends, so even a line that sends no carts needs a valid
            // interval.
            if (rail.Interval <= 0.0f)
                Fail(place, "the interval must be above 0");
            // A line with an end outside the map sends no carts.
            if (!IsInside(start) || !IsInside(end))
                continue;
            // The first step must lead to a rail or straight to the end. The end counts whatever
            // its symbol is, as InitRails gives that tile a rail type. With start 2,3 and end 2,4
            // the step to the right is enough.
            const auto continues = [&](Cell step) { return start + step == end || IsRail(start + step); };
            if (start == end || std::ranges::none_of(SideSteps, continues))
                Fail(place, "a rail must be at least two cells long");
        }
    }

    void CheckPrebuiltTraps() const {
        std::set<std::pair<int, int>> taken;
        for (size_t i = 0; i < _level.PrebuiltTrapDatas.size(); ++i) {
            const PrebuiltTrapData& trap = _level.PrebuiltTrapDatas[i];
            const std::string place = fmt::format("prebuiltTraps/{}", i);
            // The set is only reached for a cell inside the map; emplace then reports false if an
            // earlier trap has taken the same cell.
            if (!IsInside({trap.Row, trap.Col}) || !taken.emplace(trap.Row, trap.Col).second)
                Fail(place, "every trap needs a cell of its own inside the map");
            if (trap.Type == TrapType::Count || trap.Direction == Direction::Count)
                Fail(place, "the trap needs a kind and a direction");
            // Looked up only after Count has been ruled out as a kind.
            const TrapData* const kind = DataManager::GetTrapData(trap.Type);
            // Tier 0 passes for every kind, even one without data. Any other tier must be listed
            // in the data of its kind, so a kind without data fails here.
            if (trap.Tier != 0 && !(kind && kind->Tiers.Contains(trap.Tier)))
                Fail(place, fmt::format("the trap has no tier {}", trap.Tier));
        }
    }

    const FieldData& _level;
};

} // namespace

void FieldData::Check() const {
    LevelRules(*this).Check();
}

} // namespace kestrune
