/*
 * Loads the real campaign data and checks that its parts fit together: stage order, walkable
 * routes, enemies, tutorials, the hidden stage and unlocks. The helpers turn a field's symbols
 * into cells and flood it from given starts, and the fixture lists the released stages, follows
 * their prerequisites and reads their waves. Nothing is simulated, so a failure points to the data
 * or to a rule that has changed. SCOPED_TRACE names the stage in the message.
 */
#include "battle/waves/WaveData.h"
#include "core/data/DataManager.h"
#include "game/TestGame.h"
#include "map/level/FieldData.h"
#include "map/level/StageFile.h"
#include "scenes/stage/windows/Encyclopedia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace kestrune {
namespace {

using Rows = FieldData::Rows;

constexpr int MaxRoutes = 10;
// Both limits are themselves allowed.
constexpr size_t MinWaves = 5;
constexpr size_t MaxWaves = 15;
constexpr std::string_view FirstStage = "FirstBlood";

// Kinds that the game itself makes, or that fight for the player: never sent by a wave.
const std::set<UnitType> NeverInAWave{UnitType::Critter,     UnitType::Demon,   UnitType::Skeleton,
                                      UnitType::Necromancer, UnitType::Firebat, UnitType::PathWisp,
                                      UnitType::Midasman,    UnitType::Bloon};

// A cell that a walking enemy can cross on the way to its exit: floor, gates, portals, rails, and doors,
// which it breaks down.
bool IsGround(char symbol) {
    const int id = Symbol::IDOf(symbol);
    // DoorAngle returns an optional, so this asks whether the symbol is a door at all; a door with
    // an angle of 0 counts too.
    return symbol == '0' || symbol == '4' || symbol == '3' || symbol == '6' || Symbol::IsEntranceID(id) ||
           Symbol::IsExitID(id) || Symbol::DoorAngle(symbol);
}

// The cells that the rows hold a symbol of the id in, as the map counts rows: from the bottom.
std::vector<Cell> CellsOf(const Rows& rows, int id) {
    std::vector<Cell> cells;
    const int height = static_cast<int>(rows.size());
    // The first row of text is the top of the map. With three rows, k = 0 becomes row 2 and k = 2
    // becomes row 0.
    for (int k = 0; k < height; ++k)
        for (int col = 0; col < static_cast<int>(rows[k].size()); ++col)
            if (Symbol::IDOf(rows[k][col]) == id)
                cells.push_back({height - 1 - k, col});
    return cells;
}

// The four neighbours of a cell. Walks take no diagonal steps.
constexpr std::array<Cell, 4> Steps{Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}};

// Every cell that a walk over open ground reaches from the starts; boulders and pits are closed.
std::set<std::pair<int, int>> Reach(const FieldData& level, const std::vector<Cell>& starts,
                                    const std::set<std::pair<int, int>>& closed) {
    // Cells are marked when they enter the queue and not when they leave it, so each enters once
    // and the search ends. The starts are taken as they are, without asking whether they are open
    // ground.
    std::set<std::pair<int, int>> seen;
    std::deque<Cell> open;
    for (const Cell cell : starts)
        if (seen.insert({cell.row, cell.col}).second)
            open.push_back(cell);
    while (!open.empty()) {
        const Cell cell = open.front();
        open.pop_front();
        for (const Cell step : Steps) {
            const Cell next{cell.row + step.row, cell.col + step.col};
            // There is no check for the edge here: a step off the field is judged by the symbol
            // that SymbolAt gives for it.
            if (!IsGround(level.SymbolAt(next)) || closed.contains({next.row, next.col}))
                continue;
            if (seen.insert({next.row, next.col}).second)
                open.push_back(next);
        }
    }
    return seen;
}

// True if the cell itself or one of its eight neighbours, diagonals included, lies in the region.
bool Touches(const std::set<std::pair<int, int>>& region, Cell cell) {
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if (region.contains({cell.row + dr, cell.col + dc}))
                return true;
    return false;
}

// The campaign as the stage map and the encyclopedia read it: the stage files, their routes and waves.
class Campaign : public testing::Test {
protected:
    // The game is a member and is therefore running before the data is read here.
    Campaign() { DataManager::Init(); }

    static std::vector<const StageData*> Released() {
        // The pointers refer to the entries that DataManager hands out and own nothing.
        std::vector<const StageData*> stages;
        for (const StageData& stage : DataManager::GetStageDatas())
            if (stage.Released)
                stages.push_back(&stage);
        return stages;
    }

    // The stage and every stage before it on its chain of prerequisites.
    static std::set<std::string> Chain(const StageData& stage) {
        std::set<std::string> chain;
        // The insertion is part of the condition: an id seen before ends the walk, so
        // prerequisites that form a circle cannot keep it going. It also ends at a stage without a
        // prerequisite or with an unknown one. The stage itself is in the result.
        for (const StageData* at = &stage; at && chain.insert(at->UniqueID).second;)
            at = at->Prerequisite.empty() ? nullptr : DataManager::GetStageData(at->Prerequisite);
        return chain;
    }

    static StageWaveData Waves(const StageData& stage) {
        const StageFile file = StageFile::FromAssets("Wave/", stage.Wave);
        return StageWaveData::Parse(file.content, file.source);
    }

    TestGame _game;
};

TEST_F(Campaign, TheMapIsOneTreeGrowingFromTheFirstStageInFileOrder) {
    // Holds the ids of the stages already passed. As each prerequisite must be among them, a stage
    // comes after the one it grows from, which rules out circles and unknown ids. Only the first
    // stage may have none, so there is a single root. The last check finds ids used twice.
    std::set<std::string> before;
    for (const StageData& stage : DataManager::GetStageDatas()) {
        SCOPED_TRACE(stage.UniqueID);
        if (stage.UniqueID == FirstStage)
            EXPECT_TRUE(stage.Prerequisite.empty());
        else
            EXPECT_TRUE(before.contains(stage.Prerequisite)) << stage.Prerequisite;
        EXPECT_TRUE(before.insert(stage.UniqueID).second);
    }
}

TEST_F(Campaign, EveryRouteWalksFromItsGatesThroughItsCheckpointToItsExit) {
    for (const StageData* stage : Released()) {
        SCOPED_TRACE(stage->UniqueID);
        const FieldData level = FieldData::Load(stage->Level);
        EXPECT_LE(std::ssize(level.Routes), MaxRoutes);
        // The preview colours plain floor and the gates A to D, and nothing else of the kind.
        for (const std::string& row : level.Field)
            for (const char symbol : row) {
                const int id = Symbol::IDOf(symbol);
                EXPECT_NE(symbol, '4') << "floor is written 0";
                if (Symbol::IsEntranceID(id)) {
                    EXPECT_TRUE(symbol >= 'A' && symbol <= 'D') << symbol;
                }
            }
        // Cells that look like ground in the field but are blocked by something standing on it or
        // dug into it.
        std::set<std::pair<int, int>> closed;
        for (const DecorationData& decoration : level.Decorations)
            if (decoration.Type == DecorationType::Boulder)
                closed.insert({decoration.Row, decoration.Col});
        // The bounds of a pit belong to it: rows 2 to 3 and columns 5 to 6 close four cells.
        for (const SacrificialPitData& pit : level.SacrificialPitDatas)
            for (int row = pit.Bottom; row <= pit.Top; ++row)
                for (int col = pit.Left; col <= pit.Right; ++col)
                    closed.insert({row, col});

        // A route names its gate first and its exit last, with at most one checkpoint between
        // them.
        for (const std::vector<std::string>& route : level.Routes) {
            SCOPED_TRACE(route.front() + " to " + route.back());
            const std::vector<Cell> gates = CellsOf(level.Field, *Symbol::ParseID(route.front()));
            const std::vector<Cell> exits = CellsOf(level.Field, *Symbol::ParseID(route.back()));
            ASSERT_FALSE(gates.empty());
            // Where the last leg to the exit starts: at the gates, or at the checkpoint if the
            // route has one.
            std::vector<Cell> from = gates;
            if (route.size() == 3) {
                // Checkpoint ids are hexadecimal in the routes and decimal in their grids.
                const Rows& grid = level.Checkpoints.At(*Symbol::ParseID(route[1]));
                // The cells that the checkpoint's grid marks as inside its region, turned to rows
                // counted from the bottom so that they compare with the gates.
                std::set<std::pair<int, int>> region;
                for (int k = 0; k < std::ssize(grid); ++k)
                    for (int col = 0; col < std::ssize(grid[k]); ++col)
                        if (grid[k][col] != Symbol::OutsideRegion)
                            region.insert({std::ssize(grid) - 1 - k, col});
                // A gate need not lie in the region, but must at least border on it, if only at a
                // corner.
                for (const Cell gate : gates)
                    EXPECT_TRUE(Touches(region, gate)) << "a gate outside the checkpoint's region";
                std::vector<Cell> marks;
                for (int k = 0; k < std::ssize(grid); ++k)
                    for (int col = 0; col < std::ssize(grid[k]); ++col)
                        if (grid[k][col] == Symbol::Checkpoint)
                            marks.push_back({static_cast<int>(std::ssize(grid)) - 1 - k, col});
                // Must stop the test here, because the next lines use the first mark.
                ASSERT_EQ(marks.size(), 1u);
                EXPECT_TRUE(Reach(level, gates, closed).contains({marks[0].row, marks[0].col}))
                    << "the checkpoint cannot be walked to";
                // The route is checked in two legs, so the exit must be reachable from the
                // checkpoint and not just from the gates.
                from = marks;
            }
            const auto reached = Reach(level, from, closed);
            // An exit may cover several cells, and reaching one of them is enough.
            EXPECT_TRUE(std::ranges::any_of(exits, [&](Cell exit) {
                return reached.contains({exit.row, exit.col});
            })) << "the exit cannot be walked to";
        }
    }
}

TEST_F(Campaign, WavesSendOnlyEnemiesThatTheStageOrOneBeforeItIntroduces) {
    std::map<UnitType, std::set<std::string>> revealedBy;
    // Stages that the tutorial, the goals and the notices name only by their ids.
    for (const std::string_view id : {"FirstBlood", "LostRoyals", "Arena", "Killbox"})
        EXPECT_TRUE(DataManager::GetStageData(id)) << id;
    for (const Encyclopedia::Entry& entry : Encyclopedia::Entries())
        revealedBy[entry.type] = {entry.revealedBy.begin(), entry.revealedBy.end()};
    for (const StageData* stage : Released()) {
        SCOPED_TRACE(stage->UniqueID);
        // Includes the stage itself, so an enemy may be introduced by the very stage that sends
        // it.
        const std::set<std::string> chain = Chain(*stage);
        const StageWaveData waves = Waves(*stage);
        EXPECT_GE(waves.Waves.size(), MinWaves);
        EXPECT_LE(waves.Waves.size(), MaxWaves);
        // Collects each kind once for the stage, however many groups send it.
        std::set<UnitType> kinds;
        for (const WaveData& wave : waves.Waves) {
            if (wave.IsBossWave())
                kinds.insert(wave.Boss);
            for (const SpawnData& group : wave.Spawns) {
                // If a group has a list of kinds, all of them count and its single type is
                // ignored.
                if (group.Types)
                    kinds.insert(group.Types->begin(), group.Types->end());
                else
                    kinds.insert(group.Type);
            }
        }
        for (const UnitType kind : kinds) {
            SCOPED_TRACE(EnumName(kind));
            EXPECT_FALSE(NeverInAWave.contains(kind));
            const auto entry = revealedBy.find(kind);
            // Must stop the test here, because the row is read next.
            ASSERT_NE(entry, revealedBy.end()) << "the encyclopedia has no row for it";
            const std::set<std::string>& stages = entry->second;
            // An empty list ties the enemy to no stage, so any stage may send it.
            EXPECT_TRUE(
                stages.empty() ||
                std::ranges::any_of(stages, [&](const std::string& id) { return chain.contains(id); }))
                << "no stage on the way here introduces it";
        }
    }
}

// The unused parameter gives this and HasDoor the signature that the table of stages below
// expects.
bool HasBoulder(const FieldData& level, const StageWaveData& /*waves*/) {
    return std::ranges::any_of(level.Decorations, [](const DecorationData& decoration) {
        return decoration.Type == DecorationType::Boulder;
    });
}

bool HasDoor(const FieldData& level, const StageWaveData& /*waves*/) {
    return std::ranges::any_of(level.Field, [](const std::string& row) {
        return std::ranges::any_of(row, [](char symbol) { return Symbol::DoorAngle(symbol).has_value(); });
    });
}

// Takes the type as a parameter and so does not fit that table itself; the lambdas there call it.
bool HasPrebuilt(const FieldData& level, TrapType type) {
    return std::ranges::any_of(level.PrebuiltTrapDatas,
                               [&](const PrebuiltTrapData& trap) { return trap.Type == type; });
}

bool HasPit(const FieldData& level, int effect) {
    return std::ranges::any_of(level.SacrificialPitDatas,
                               [&](const SacrificialPitData& pit) { return pit.EffectID == effect; });
}

constexpr int BeamPitEffect = 0;
constexpr int HiddenStagePitEffect = 1;
// The beam of a full beam pit starts from this tile on every map.
constexpr Cell BeamOrigin{11, 21};

// The game names these stages for a tutorial page, a goal or a boss; each must hold what it is named for.
TEST_F(Campaign, TheStagesThatTheGameNamesHoldWhatTheirTutorialsGoalsAndBossesNeed) {
    using Need = bool (*)(const FieldData&, const StageWaveData&);
    const struct {
        std::string_view stage;
        std::string_view what;
        Need holds;
    } cases[] = {
        {"Crossroads", "a boulder for the boulder page", HasBoulder},
        {"Slit", "a boulder for the boulder page", HasBoulder},
        {"Haphazard", "a boulder to leave alone", HasBoulder},
        {"Tunnel", "a door to keep unhit", HasDoor},
        {"Goldrush", "doors for the repair kit", HasDoor},
        {"Circuit", "prebuilt plates, wires, delays and blades",
         [](const FieldData& level, const StageWaveData&) {
             return HasPrebuilt(level, TrapType::Circuit_Button) &&
                    HasPrebuilt(level, TrapType::Circuit_Wire) &&
                    HasPrebuilt(level, TrapType::Circuit_Delay) && HasPrebuilt(level, TrapType::Blade);
         }},
        {"HeroesMustDie", "the knight boss, sent where he is announced",
         [](const FieldData&, const StageWaveData& waves) {
             return std::ranges::any_of(waves.Waves, [](const WaveData& wave) {
                 return std::ranges::any_of(wave.Spawns, [](const SpawnData& group) {
                     // The knight has to be in the group's list of kinds, and the group must also
                     // name its routes and not be an offset group. A knight sent in another way
                     // does not count.
                     return !group.IsOffsetGroup() && group.Types && group.Routes &&
                            std::ranges::find(*group.Types, UnitType::Boss_Knight) != group.Types->end();
                 });
             });
         }},
        {"Showdown", "the robot as its last wave's boss, and a beam pit over the beam's origin",
         [](const FieldData& level, const StageWaveData& waves) {
             return waves.Waves.back().IsBossWave() &&
                    std::ranges::any_of(level.SacrificialPitDatas, [](const SacrificialPitData& pit) {
                        // Both must hold for the same pit: the right effect, and an area that
                        // covers the beam's origin.
                        return pit.EffectID == BeamPitEffect && pit.Covers(BeamOrigin);
                    });
         }},
    };
    for (const auto& [id, what, holds] : cases) {
        SCOPED_TRACE(std::string(id) + ": " + std::string(what));
        const StageData* const stage = DataManager::GetStageData(id);
        // A stage that exists but is not released fails too. Stopping here keeps the next line
        // from using a null pointer.
        ASSERT_TRUE(stage && stage->Released);
        EXPECT_TRUE(holds(FieldData::Load(stage->Level), Waves(*stage)));
    }
    // Stages that the tutorial, the goals and the notices name only by their ids.
    for (const std::string_view id : {"FirstBlood", "LostRoyals", "Arena", "Killbox"})
        EXPECT_TRUE(DataManager::GetStageData(id)) << id;
    // A misspelt id here would otherwise go unnoticed, as it would simply match no stage on a
    // chain.
    for (const Encyclopedia::Entry& entry : Encyclopedia::Entries())
        for (const std::string_view id : entry.revealedBy)
            EXPECT_TRUE(DataManager::GetStageData(id)) << id << " reveals " << EnumName(entry.type);
}

// The hidden stage is opened by a pit on the way to it, and plays its fortune machines.
TEST_F(Campaign, TheHiddenStageHasItsMachinesAndAPitOnTheWayThereThatOpensIt) {
    constexpr std::string_view HiddenStageRecord = "Unlock_Slot";
    std::vector<const StageData*> hidden;
    for (const StageData* stage : Released())
        if (stage->SpecialRequirement == HiddenStageRecord)
            hidden.push_back(stage);
    // There must be exactly one, since everything below looks at the first.
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_TRUE(HasPrebuilt(FieldData::Load(hidden.front()->Level), TrapType::Slot));
    const std::set<std::string> chain = Chain(*hidden.front());
    EXPECT_TRUE(std::ranges::any_of(chain, [&](const std::string& id) {
        // The chain includes the hidden stage itself, but a pit inside it cannot be what opens it,
        // so it is left out.
        return id != hidden.front()->UniqueID &&
               HasPit(FieldData::Load(DataManager::GetStageData(id)->Level), HiddenStagePitEffect);
    })) << "no stage before it opens it";
}

TEST_F(Campaign, AStageOpensAtMostOneTrapOneConsumableAndOneRune) {
    // Counts unlocks by stage id. Reading a missing id gives 0, so stages that unlock nothing
    // pass. Unlocks not tied to a stage's id are counted under keys that the last loop never asks
    // for.
    std::map<std::string, int> traps, consumables, runes;
    // Types without data are skipped, here and in the two loops below.
    for (const TrapType type : EnumValues<TrapType>())
        if (const TrapData* data = DataManager::GetTrapData(type))
            ++traps[data->UnlockCondition.Stage];
    for (const ConsumableTrapType type : EnumValues<ConsumableTrapType>())
        if (const ConsumableTrapData* data = DataManager::GetConsumableTrapData(type))
            ++consumables[data->UnlockCondition.Stage];
    for (const DifficultyType type : EnumValues<DifficultyType>())
        if (const DifficultyData* data = DataManager::GetDifficultyData(type))
            ++runes[data->UnlockCondition.Stage];
    for (const StageData& stage : DataManager::GetStageDatas()) {
        SCOPED_TRACE(stage.UniqueID);
        EXPECT_LE(traps[stage.UniqueID], 1);
        EXPECT_LE(consumables[stage.UniqueID], 1);
        EXPECT_LE(runes[stage.UniqueID], 1);
    }
}

} // namespace
} // namespace kestrune
