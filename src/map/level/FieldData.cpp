/*
 * Reads a level file into its records and decodes the characters of its grids. Both Load overloads
 * only differ in where the file is found; they share Read, which does not call Check itself. The
 * Describe methods tie each member to its key in the file, so a changed key no longer matches
 * existing levels. The symbol functions work on single characters and keep no state.
 */
#include "map/level/FieldData.h"

#include "engine/data/Fields.h"
#include "map/level/StageFile.h"

#include <charconv>

namespace kestrune {
namespace {

FieldData Read(const StageFile& file) {
    // The source is set before reading, so that the data carries the file's name for the messages
    // of Check.
    FieldData data{.source = file.source};
    JsonReader reader(file.source);
    Codec<FieldData>::Read(file.content, data, reader);
    return data;
}

} // namespace

void DecorationData::Describe(Fields& fields) {
    fields.Add("type", Type);
    fields.Add("row", Row);
    fields.Add("col", Col);
    fields.Add("rotation", Rotation);
}

void RailData::Describe(Fields& fields) {
    fields.Add("startRow", StartRow);
    fields.Add("startCol", StartCol);
    fields.Add("endRow", EndRow);
    fields.Add("endCol", EndCol);
    fields.Add("interval", Interval);
}

void SacrificialPitData::Describe(Fields& fields) {
    fields.Add("left", Left);
    fields.Add("bottom", Bottom);
    fields.Add("right", Right);
    fields.Add("top", Top);
    fields.Add("isRepeatable", IsRepeatable);
    fields.Add("effectID", EffectID);
    fields.Add("sacrificeCount", SacrificeCount);
}

void PrebuiltTrapData::Describe(Fields& fields) {
    fields.Add("row", Row);
    fields.Add("col", Col);
    fields.Add("type", Type);
    fields.Add("tier", Tier);
    fields.Add("direction", Direction);
}

void FieldData::Describe(Fields& fields) {
    fields.Add("title", Title);
    fields.Add("startGold", StartGold);
    fields.Add("route", Routes);
    fields.Add("field", Field);
    fields.Add("tileset", Tileset);
    fields.Add("decorations", Decorations);
    fields.Add("rails", Rails);
    fields.Add("checkpoints", Checkpoints);
    fields.Add("freeBarricadeCount", FreeBarricadeCount);
    fields.Add("sacrificialPits", SacrificialPitDatas);
    fields.Add("prebuiltTraps", PrebuiltTrapDatas);
}

FieldData FieldData::Load(std::string_view mapName) {
    return Read(StageFile::FromAssets("Level/", mapName));
}

FieldData FieldData::Load(const std::string& rootFolder, std::string_view mapName) {
    return Read(StageFile::FromFolder(rootFolder, mapName));
}

// Rows are written top first while cell row 0 is the bottom, so the index is mirrored: of 5 rows,
// cell row 0 is rows[4] and cell row 4 is rows[0]. The column is tested against this row's own
// length, so uneven rows can be read before their shape is checked.
char FieldData::SymbolAt(const Rows& rows, Cell cell) {
    if (cell.row < 0 || cell.row >= std::ssize(rows))
        return '\0';
    const std::string& row = rows[rows.size() - 1 - static_cast<size_t>(cell.row)];
    return cell.col >= 0 && cell.col < std::ssize(row) ? row[static_cast<size_t>(cell.col)] : '\0';
}

// The whole text must be used up: "1F" gives 31, but "0x1F" stops at the x and gives none, as do
// an empty text and a number too large for int. The minus is refused separately because from_chars
// accepts it.
std::optional<int> Symbol::ParseID(std::string_view text) {
    int id = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, id, 16);
    return result.ec == std::errc() && result.ptr == end && !text.starts_with('-') ? std::optional(id)
                                                                                   : std::nullopt;
}

int Symbol::IDOf(char symbol) {
    return ParseID({&symbol, 1}).value_or(-1);
}

// The place in the string counts quarter turns: '^' is 0 degrees, '<' 90, 'V' 180 and '>' 270. Any
// other character makes find return npos, which fails the bound.
std::optional<float> Symbol::DoorAngle(char symbol) {
    const size_t quarterTurns = std::string_view("^<V>").find(symbol);
    return quarterTurns < 4 ? std::optional(90.0f * static_cast<float>(quarterTurns)) : std::nullopt;
}

// Relies on the first four values of Direction; reordering them would turn the spikes of existing
// levels.
std::optional<Direction> Symbol::SpikeDirection(char symbol) {
    // In the order of Direction.
    const size_t index = std::string_view("W{M}").find(symbol);
    return index < 4 ? std::optional(static_cast<Direction>(index)) : std::nullopt;
}

} // namespace kestrune
