/*
 * Checks how Field::Init turns the JSON text of a level into a map, and what it reports when the
 * text breaks a rule. One sound level is the base: LevelWith swaps whole members of it to break a
 * chosen rule, and Mutator damages it at random. The LevelFile fixture opens a scene with an empty
 * Field, writes the text to one fixed path and has the field read it back. A refused level must
 * leave no map behind, so the same field takes the next text; once a map was built, the damage
 * test opens an empty one before going on.
 */
#include "combat/traps/Trap.h"
#include "core/data/DataManager.h"
#include "game/TestGame.h"
#include "map/Field.h"
#include "platform/base/DataError.h"
#include "platform/files/Files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <random>

namespace kestrune {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// Small, since thousands of maps are built from it, but with one of everything.
constexpr std::string_view SoundLevel = R"({
  "title": "Sampler", "startGold": 500, "freeBarricadeCount": 2, "tileset": "mines",
  "route": [["A", "B", "7"], ["b", "8"]],
  "field": ["1b1W118",
            "A0^^004",
            "A052<33",
            "1666073"],
  "checkpoints": {"11": ["1111111",
                         "0000!11",
                         "0011111",
                         "1111111"]},
  "decorations": [{"type": 0, "row": 3, "col": 2, "rotation": 90}],
  "rails": [{"startRow": 0, "startCol": 1, "endRow": 0, "endCol": 3, "interval": 5}],
  "sacrificialPits": [{"left": 2, "bottom": 1, "right": 3, "top": 1,
                       "isRepeatable": true, "effectID": 1, "sacrificeCount": 3}],
  "prebuiltTraps": [{"row": 2, "col": 4, "type": 0, "tier": 3, "direction": 0},
                    {"row": 2, "col": 5, "type": 0, "tier": 2, "direction": 1}]
})";

// The sound level with some of its members replaced.
std::string LevelWith(std::string_view members) {
    Json level = Json::Parse(SoundLevel, "level");
    // The outer braces are doubled to come out as literal ones, so a bare member list becomes an
    // object. A member is replaced whole: a new "prebuiltTraps" with one entry drops both traps of
    // the sound level.
    const Json changes = Json::Parse(fmt::format("{{{}}}", members), "changes");
    for (const auto& [key, value] : *changes.AsMembers())
        level.Set(key, value);
    return level.Dump();
}

// The message of the DataError that `action` throws; empty when it throws none.
std::string RefusalOf(const std::function<void()>& action) {
    // Only a DataError counts as a refusal. Any other exception passes through and fails the test,
    // which is what the damage test relies on to notice a level that breaks the loader in some
    // other way.
    try {
        action();
    } catch (const DataError& error) {
        return error.what();
    }
    return {};
}

// Damages a level. Most changes leave it well-formed, so that they reach the rules and the building.
class Mutator {
public:
    std::string Mutate(Json level) {
        for (size_t count = 1 + Below(3); count > 0; --count) {
            // Gathered anew for each of the one to three changes, because dropping or repeating an
            // entry moves or destroys its neighbours in the list and would leave the old pointers
            // dangling.
            std::vector<Json*> values;
            Collect(level, values);
            Change(*values[Below(values.size())]);
        }
        std::string text = level.Dump();
        // One text in twenty is cut short, by at least one character. Of the others, one in twenty
        // has a random byte put somewhere, which may be no valid JSON or UTF-8 at all.
        if (Below(20) == 0)
            text.resize(Below(text.size()));
        else if (const size_t at = Below(text.size()); Below(20) == 0)
            text[at] = static_cast<char>(Below(256));
        return text;
    }

private:
    // A `top` of 0 would divide by zero, so callers must rule out empty lists.
    size_t Below(size_t top) { return _random() % top; }

    // Lists the value itself before everything beneath it, so the result is never empty and even
    // the root can be changed.
    static void Collect(Json& value, std::vector<Json*>& values) {
        // The rows of a grid have the most to break.
        const bool isRow = value.AsString() && value.AsString()->size() > 5;
        // Eight entries make a string of six or more characters eight times as likely to be drawn
        // as a number. Length alone decides: "Sampler" with 7 letters qualifies too, "mines" with
        // 5 does not.
        values.insert(values.end(), isRow ? 8 : 1, &value);
        if (Json::Items* const items = value.AsItems()) {
            for (Json& item : *items)
                Collect(item, values);
        } else if (Json::Members* const members = value.AsMembers()) {
            for (Json::Member& member : *members)
                Collect(member.value, values);
        }
    }

    // One time in ten the value becomes an oddity, whatever its type was. Otherwise it keeps its
    // type: a number turns into -1 to 8, with the cast made before the subtraction so that 0 - 1
    // does not wrap round, while true and null have no branch and stay as they are.
    void Change(Json& value) {
        constexpr std::array Oddities{"null", "true",       "[]",          "{}",         R"("")",
                                      "0.5",  "2147483647", "-2147483648", "4294967296", "1e300"};
        if (Below(10) == 0)
            value = Json::Parse(Oddities[Below(Oddities.size())], "oddity");
        else if (value.IsNumber())
            value = Json(static_cast<int>(Below(10)) - 1);
        else if (const std::string* const text = value.AsString())
            value = Json(Misspelt(*text));
        else if (Json::Items* const items = value.AsItems())
            DropOrRepeat(*items);
        else if (Json::Members* const members = value.AsMembers())
            DropOrRepeat(*members);
    }

    // The position may lie one past the last character, where there is nothing to replace and the
    // symbol is appended: a row of 7 has positions 0 to 7, and 7 makes it 8 long. The extra
    // position also gives an empty text a valid draw.
    std::string Misspelt(std::string text) {
        constexpr std::string_view Symbols = "0123456789ABCf^V<>MW{}!x";
        // Now and then a character is added or lost instead of replaced.
        const size_t at = Below(text.size() + 1);
        const size_t added = Below(20) == 0 ? 0 : 1;
        return text.replace(at, 1, added, Symbols[Below(Symbols.size())]);
    }

    // Serves lists and objects alike. Repeating a member of an object gives it the same key twice.
    void DropOrRepeat(auto& list) {
        if (list.empty())
            return;
        const size_t at = Below(list.size());
        if (Below(2) == 0)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
        else
            list.push_back(list[at]);
    }

    // The fixed seed makes each run damage the levels alike. All levels draw from this one
    // sequence, so an added or removed draw changes every level after it.
    std::mt19937 _random{1};
};

class LevelFile : public testing::Test {
protected:
    // The trap's component kind, its prefab and the scene have to exist before the data is
    // initialised and the map opened. GoogleTest makes a new fixture for each test, so all this is
    // done afresh every time.
    LevelFile() {
        ComponentKinds::Get().Add<Trap>("PlainTrap");
        game.WriteAsset("Prefab/Traps/Trap_Spike.json",
                        R"({"components": {"PlainTrap": {"_type": "Spike"}}})");
        game.WriteAsset("Scene/Map.json",
                        R"({"children": [{"name": "Field", "extends": "Prefab/Terrain/Field"}]})");
        DataManager::Init();
        OpenEmptyMap();
    }

    // RouteInfo keeps its routes outside the field, so they are cleared by hand before a new scene
    // is opened. Should the scene hold no Field, at(0) throws instead of leaving an empty
    // reference.
    void OpenEmptyMap() {
        RouteInfo::Clear();
        game.Open("Map");
        field = World::FindAll<Field>().at(0);
    }

    std::string Path() const { return game.DataFolder() + "/level.json"; }

    // Answers the refusal, if any.
    std::string Build(std::string_view level) {
        // Not Files::Write, which waits for the disk.
        platform::Files::Delete(Path());
        // The stream is a temporary that closes, and so flushes, at the end of this statement. A
        // named stream would still be open when Init reads the file.
        std::ofstream(Path()) << level;
        return RefusalOf([this] { field->Init(game.DataFolder(), "level.json"); });
    }

    TestGame game;
    Ref<Field> field;
};

TEST_F(LevelFile, BecomesTheMapThatItDescribes) {
    ASSERT_EQ(Build(SoundLevel), "");
    // Rows count from the bottom, though the level lists them from the top: the last string is row
    // 0, so the lower "A" is at row 1 and the "b" of the first string at row 3.
    EXPECT_EQ(field->GetEntranceTileWithRouteIndex(0).GetCell(), (Cell{1, 0}));
    EXPECT_EQ(field->GetEntranceTileWithRouteIndex(1).GetCell(), (Cell{3, 1}));
    // Checkpoint keys are decimal and route ids hexadecimal, so the route's "B" finds the key
    // "11". The "!" is in the second of four strings, at column 4, hence row 2.
    EXPECT_EQ(field->GetCheckpointInfo(0xB).CurrentCheckPoint(), field->GetTile(2, 4));
    EXPECT_EQ(field->GetTile(3, 3)->Direction, Direction::Down);
    // This cell is a "3" that touches the "7" at row 0, column 5 only by a corner; it still
    // carries that exit's id.
    EXPECT_EQ(field->GetTile(1, 6)->_finishPointID, 7);
    EXPECT_EQ(field->GetTile(0, 3)->_railType, RailType::Exit);
    EXPECT_TRUE(field->CheckTileType(1, 2, TileType::Lava)) << "the pit replaces the obstacle";
    EXPECT_TRUE(field->GetTile(2, 1)->_isNearStartPoint);
}

// Ids in a route are read as hexadecimal, so "11" looks for checkpoint 17. A coordinate or
// interval left out counts as 0: the pit from column 4 to 5 lies in row 0 and meets the exit in
// column 5.
TEST_F(LevelFile, ThatBreaksARuleIsRefusedWithFilePlaceAndRule) {
    // Places count in two ways. In "field/1" the number is an index into the JSON list, from the
    // top; in "row 1, column 1" the row counts from the bottom, so the "v" in the first of two
    // strings is in row 1. The other members stay those of the sound level and may no longer fit,
    // so a case also pins down which rule is checked first.
    const struct {
        std::string members;
        std::string place;
        std::string rule;
    } cases[]{
        {R"("field": [])", "field", "empty"},
        {R"("field": [""])", "field", "empty"},
        {fmt::format(R"("field": ["{}"])", std::string(257, '0')), "field", "at most 256 columns"},
        {R"("field": ["A07", "11"])", "field/1", "as long as"},
        {R"("field": ["A07", "1111"])", "field/1", "as long as"},
        {R"("field": ["Av7", "111"])", "field: row 1, column 1", "no kind of cell"},
        {R"("field": ["0AABB07"])", "field: row 0, column 1", "at most 3 entrance cells"},
        {R"("field": ["A", "A", "A", "a"])", "field: row 0, column 0", "at most 3 entrance cells"},
        {R"("field": ["A08", "070"])", "field: row 0, column 1", "must not touch"},
        {R"("tileset": "velvet")", "tileset", "no tileset \"velvet\""},
        {R"("route": [["A", "7"], ["C", "7"]])", "route/1", "no entrance cell"},
        {R"("route": [["0", "7"]])", "route/0", "no entrance cell"},
        {R"("route": [["A", "9"]])", "route/0", "no exit cell"},
        {R"("route": [["A", "3"]])", "route/0", "no exit cell"},
        {R"("route": [["A"]])", "route/0", "[entrance, exit]"},
        {R"("route": [["A", "-1", "7"]])", "route/0", "not a hexadecimal id"},
        {R"("route": [["A", "11", "7"]])", "route/0", "no member \"17\""},
        {R"("route": [["A", "B", "7"], ["B", "b", "8"]])", "route/1", "share a checkpoint"},
        {R"("checkpoints": {"11": ["000!000"]})", "checkpoints/11", "as many rows"},
        {R"("checkpoints": {"11": ["!", "0", "0", "0"]})", "checkpoints/11/0", "as long as"},
        {R"("route": [], "field": ["A7"], "checkpoints": {"4": ["00"]})", "checkpoints/4", "needs a \"!\""},
        {R"("decorations": [{"type": 3}])", "decorations/0", "needs a kind"},
        {R"("sacrificialPits": [{"left": 6, "right": 7}])", "sacrificialPits/0", "inside the map"},
        {R"("sacrificialPits": [{"left": 2, "right": 1}])", "sacrificialPits/0", "a rectangle"},
        {R"("sacrificialPits": [{"left": 4, "right": 5}])", "sacrificialPits/0", "an entrance or an exit"},
        {R"("rails": [{"startCol": 1, "endCol": 3}])", "rails/0", "above 0"},
        {R"("rails": [{"startCol": 1, "endCol": 1, "interval": 1}])", "rails/0", "two cells"},
        {R"("rails": [{"startCol": 6, "endCol": 1, "interval": 1}])", "rails/0", "two cells"},
        {R"("prebuiltTraps": [{"row": 4}])", "prebuiltTraps/0", "inside the map"},
        {R"("prebuiltTraps": [{"col": 4}, {"col": 4}])", "prebuiltTraps/1", "a cell of its own"},
        {R"("prebuiltTraps": [{"direction": 4}])", "prebuiltTraps/0", "a direction"},
        {R"("prebuiltTraps": [{"tier": 9}])", "prebuiltTraps/0", "no tier 9"},
        {R"("prebuiltTraps": [{"type": 99}])", "prebuiltTraps/0/type", "unknown value 99"},
    };
    const size_t objectCount = World::ObjectCount();
    for (const auto& [members, place, rule] : cases) {
        SCOPED_TRACE(members);
        EXPECT_THAT(Build(LevelWith(members)),
                    AllOf(StartsWith(fmt::format("{}: {}: ", Path(), place)), HasSubstr(rule)));
        // Asserted rather than expected, because the next case builds on the same field and would
        // start from the leftovers.
        ASSERT_EQ(World::ObjectCount(), objectCount);
        ASSERT_FALSE(Field::Instance);
    }
}

TEST_F(LevelFile, IsNeverReadFromOutsideItsFolder) {
    const std::string folder = game.DataFolder() + "/maps";
    ASSERT_TRUE(platform::Files::CreateDirectory(folder));
    // Sound levels are put where the bad names point, so that a refusal must come from the name
    // and not from a missing or broken file.
    ASSERT_TRUE(platform::Files::Write(Path(), SoundLevel));
    game.WriteAsset("Outside.json", SoundLevel);
    using namespace std::string_literals;
    for (const std::string& name : {"../level.json"s, "../Outside"s, "..\\Outside"s, Path(), ".."s, ""s}) {
        SCOPED_TRACE(name);
        EXPECT_THAT(RefusalOf([&] { field->Init(name); }), HasSubstr("plain file name"));
        EXPECT_THAT(RefusalOf([&] { field->Init(folder, name); }), HasSubstr("plain file name"));
    }
    // A plain name passes the check and fails only because the file is absent, and the message
    // then tells where it was looked for.
    EXPECT_THAT(RefusalOf([&] { field->Init("absent"); }), HasSubstr("Level/absent"));
    EXPECT_THAT(RefusalOf([&] { field->Init(folder, "absent"); }), StartsWith(folder + "/absent: "));
}

TEST_F(LevelFile, HoweverDamagedGivesAMapOrAClearError) {
    constexpr int Count = 3000;
    const Json sound = Json::Parse(SoundLevel, "level");
    Mutator mutator;
    int built = 0;
    for (int i = 0; i < Count && !HasFailure(); ++i) {
        const std::string level = mutator.Mutate(sound);
        SCOPED_TRACE(level);
        if (const std::string refusal = Build(level); !refusal.empty()) {
            EXPECT_THAT(refusal, StartsWith(Path() + ": "));
            // A refused level is followed by the next one without reopening the map, so a
            // half-built field must not remain.
            ASSERT_FALSE(Field::Instance) << "refused half-way: " << refusal;
            continue;
        }
        ++built;
        // Gates and portals take shape in the tiles' first frame.
        game.RunFrames();
        ForEachCell(field->Height(), field->Width(), [&](Cell cell) { EXPECT_TRUE(field->GetTile(cell)); });
        OpenEmptyMap();
    }
    // Above 600 of the 3000 must fall on either side; otherwise the damage would be too heavy to
    // reach the building or too light to test the refusals.
    EXPECT_GT(built, Count / 5);
    EXPECT_GT(Count - built, Count / 5);
}

TEST_F(LevelFile, CountsItsPrebuiltTrapsAsRemovingThemDoes) {
    // On the map, at a final tier, built by the player.
    const auto counts = [this] {
        return std::array{field->GetTrapCount(TrapType::Spike), field->GetFinalTierTrapCount(TrapType::Spike),
                          field->InstalledTrapCount()};
    };
    ASSERT_EQ(Build(SoundLevel), "");
    // Both traps of the level count, only the one of tier 3 is at a final tier, and neither counts
    // as built by the player.
    EXPECT_EQ(counts(), (std::array{2, 1, 0}));
    // The level's own trap already holds this cell, so nothing is built and no count moves.
    EXPECT_FALSE(field->InstallTrap(2, 4, TrapType::Spike, Direction::Up, false));
    EXPECT_TRUE(field->InstallTrap(2, 6, TrapType::Spike, Direction::Up, false));
    EXPECT_EQ(counts(), (std::array{3, 1, 1}));
    field->RemoveTrap(2, 5);
    EXPECT_EQ(counts(), (std::array{2, 1, 1}));
    // This is the trap of tier 3, so the count of final tiers falls along with the total, while
    // the player's count stays at 1.
    field->RemoveTrap(2, 4);
    EXPECT_EQ(counts(), (std::array{1, 0, 1}));
}

} // namespace
} // namespace kestrune
