#pragma once

#include "core/types/MapTypes.h"
#include "core/types/TrapTypes.h"
#include "engine/data/OrderedMap.h"
#include "map/Grid.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of a level file; docs/LEVELS.md describes it.
namespace kestrune {

class Fields;

struct DecorationData {
    DecorationType Type = DecorationType::Torch;
    int Row = 0;
    int Col = 0;
    int Rotation = 0;

    void Describe(Fields& fields);
};

struct RailData {
    int StartRow = 0;
    int StartCol = 0;
    int EndRow = 0;
    int EndCol = 0;
    // Seconds between two carts.
    float Interval = 0.0f;

    void Describe(Fields& fields);
};

struct SacrificialPitData {
    // All four are included.
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    int Top = 0;
    bool IsRepeatable = false;
    int EffectID = 0;
    int SacrificeCount = 0;

    bool Covers(Cell cell) const {
        return cell.row >= Bottom && cell.row <= Top && cell.col >= Left && cell.col <= Right;
    }
    void Describe(Fields& fields);
};

struct PrebuiltTrapData {
    int Row = 0;
    int Col = 0;
    TrapType Type = TrapType::Spike;
    int Tier = 0;
    kestrune::Direction Direction = kestrune::Direction::Down;

    void Describe(Fields& fields);
};

struct FieldData {
    // A grid as it is written: the top row first.
    using Rows = std::vector<std::string>;

    std::string Title;
    int StartGold = 0;
    // Each is [entrance, exit] or [entrance, checkpoint, exit], in hexadecimal.
    std::vector<std::vector<std::string>> Routes;
    Rows Field;
    std::string Tileset = "stone";
    std::vector<DecorationData> Decorations;
    std::vector<RailData> Rails;
    OrderedMap<int, Rows> Checkpoints;
    int FreeBarricadeCount = 0;
    std::vector<SacrificialPitData> SacrificialPitDatas;
    std::vector<PrebuiltTrapData> PrebuiltTrapDatas;

    // The file it was read from, for messages.
    std::string source = "level";

    // Both throw a DataError for a file that is missing or malformed, and for a name that would lead out of
    // its folder.
    static FieldData Load(std::string_view mapName);
    static FieldData Load(const std::string& rootFolder, std::string_view mapName);

    // Throws a DataError that names the file, the place and the first rule that the level breaks.
    void Check() const;

    int Height() const { return static_cast<int>(Field.size()); }
    int Width() const { return Field.empty() ? 0 : static_cast<int>(Field.front().size()); }
    // '\0' outside the grid.
    char SymbolAt(Cell cell) const { return SymbolAt(Field, cell); }
    static char SymbolAt(const Rows& rows, Cell cell);

    void Describe(Fields& fields);
};

// The characters of "field" and of a checkpoint's grid.
namespace Symbol {

inline constexpr char OutsideRegion = '1';
inline constexpr char Checkpoint = '!';

// A hexadecimal number without sign or prefix.
std::optional<int> ParseID(std::string_view text);
// -1 for a character that is no hexadecimal digit.
int IDOf(char symbol);

constexpr bool IsEntranceID(int id) {
    return id >= 10 && id <= 15;
}
constexpr bool IsExitID(int id) {
    return id >= 7 && id <= 9;
}

// None for a character that is no door, or no spiked wall.
std::optional<float> DoorAngle(char symbol);
std::optional<Direction> SpikeDirection(char symbol);

} // namespace Symbol
} // namespace kestrune
