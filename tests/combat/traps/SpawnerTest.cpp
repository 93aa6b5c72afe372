#include "battle/BattleScene.h"
#include "combat/traps/Trap_Spawner.h"
#include "map/tiles/Tile.h"

namespace kestrune {
namespace {

// A corridor between two walls; the dens are built into the wall above it, whose tiles below them are the
// only open ones around.
constexpr std::string_view DenRow = R"({
    "title": "Den Row",
    "startGold": 5000,
    "route": [["A", "7"]],
    "field": ["1111111111111",
              "1111111111111",
              "A000000000007",
              "1000000000001",
              "1111111111111"]
})";

constexpr std::string_view NoWaves = R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 0}]}]})";

// Rows count from the bottom: the dens' wall is row 3, the corridor row 2.
constexpr int WallRow = 3;
constexpr int CorridorRow = 2;
constexpr int DenCol = 3;
// A summons from the attack clip's event frame, plus the longest reload of the table.
constexpr float RefillTime = 12.0f;

class Spawners : public BattleScene {
protected:
    void SetUp() override {
        OpenStage(DenRow, NoWaves);
        ASSERT_NE(manager, nullptr);
        field = Field::Instance.Get();
        ASSERT_NE(field, nullptr);
        Step();
    }

    Trap_Spawner& BuildDen(TrapType type, int col = DenCol, int tier = 0) {
        auto* const den =
            dynamic_cast<Trap_Spawner*>(field->InstallTrap(WallRow, col, type, Direction::Down, false));
        EXPECT_NE(den, nullptr);
        Step();
        for (int step = 1; step <= std::min(tier, 2); ++step)
            den->SetTier(step);
        if (tier > 2)
            den->SetTier(tier);
        return *den;
    }

    void Tap(Trap_Spawner& den, int row, int col) const {
        den.OnClickAction(field->GetTile(row, col)->Position());
    }

    bool StepUntilSquad(const Trap_Spawner& den, int count) {
        return StepUntil([&] { return den.AliveUnitCount() == count; },
                         RefillTime * static_cast<float>(count));
    }

    static std::vector<Unit*> Squad(const Trap_Spawner& den) {
        std::vector<Unit*> units;
        for (const Ref<Unit>& unit : den.SpawnedUnits())
            units.push_back(unit.Get());
        return units;
    }

    Field* field = nullptr;
};

TEST_F(Spawners, EachDenKeepsItsSquadOnGuardAtTheRallyTileAndReplacesTheFallen) {
    struct Case {
        TrapType type;
        UnitType unit;
        int tier;
        int squad;
    };
    const Case cases[] = {
        {TrapType::Spawner_Demon, UnitType::Demon, 0, 3},
        {TrapType::Spawner_Demon, UnitType::Demon, 1, 3},
        {TrapType::Spawner_Demon, UnitType::Demon, 2, 4},
        {TrapType::Spawner_Demon, UnitType::Demon, 3, 4},
        {TrapType::Spawner_Demon, UnitType::Demon, 4, 4},
        {TrapType::Spawner_Necromancer, UnitType::Necromancer, 0, 2},
        {TrapType::Spawner_Necromancer, UnitType::Necromancer, 1, 2},
        {TrapType::Spawner_Necromancer, UnitType::Necromancer, 2, 3},
        {TrapType::Spawner_Necromancer, UnitType::Necromancer, 3, 3},
        {TrapType::Spawner_Necromancer, UnitType::Necromancer, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToIndex(c.type) << " tier " << c.tier);
        Trap_Spawner& den = BuildDen(c.type, DenCol, c.tier);
        // Not before its rally tile is chosen: a diagonal neighbour.
        StepFor(1.0f);
        EXPECT_EQ(den.AliveUnitCount(), 0);
        Tile& rally = *field->GetTile(CorridorRow, DenCol - 1);
        Tap(den, CorridorRow, DenCol - 1);
        EXPECT_EQ(den._rallyPointTile.Get(), &rally);
        EXPECT_EQ(rally._occupyTrap.Get(), &den);

        // Full, it summons no more however long it waits.
        ASSERT_TRUE(StepUntilSquad(den, c.squad));
        StepFor(RefillTime);
        EXPECT_EQ(den.AliveUnitCount(), c.squad);
        for (const Unit* const unit : Squad(den)) {
            EXPECT_EQ(unit->Type(), c.unit);
            EXPECT_EQ(unit->Side(), SideType::Player);
            EXPECT_EQ(unit->SpawnerTrap(), &den);
            EXPECT_LT(Distance(unit->Position(), rally.Position()), GameConstants::TileWidth);
        }

        // A fallen one is forgotten and replaced.
        Squad(den).front()->Dead(UnitDeathReason::Damage);
        EXPECT_EQ(den.AliveUnitCount(), c.squad - 1);
        ASSERT_TRUE(StepUntilSquad(den, c.squad));
        // So is one taken off the map without dying, which leaves no call behind.
        Squad(den).back()->Owner().Destroy();
        Step();
        ASSERT_TRUE(
            StepUntil([&] { return den.AliveUnitCount() == c.squad && Squad(den).back(); }, RefillTime));

        field->RemoveTrap(WallRow, DenCol);
        Step();
        EXPECT_FALSE(rally._occupyTrap);
    }
}

TEST_F(Spawners, MovingTheRallyPointOrSellingTheDenEndsItsSquad) {
    Trap_Spawner& den = BuildDen(TrapType::Spawner_Demon);
    Tap(den, CorridorRow, DenCol);
    ASSERT_TRUE(StepUntilSquad(den, 2));
    const std::vector<Unit*> first = Squad(den);

    Tap(den, CorridorRow, DenCol + 1);
    Tile& moved = *field->GetTile(CorridorRow, DenCol + 1);
    EXPECT_EQ(den.AliveUnitCount(), 0);
    for (const Unit* const unit : first)
        EXPECT_TRUE(unit->IsDead());
    EXPECT_FALSE(field->GetTile(CorridorRow, DenCol)->_occupyTrap);
    EXPECT_EQ(moved._occupyTrap.Get(), &den);
    ASSERT_TRUE(StepUntilSquad(den, 2));
    for (const Unit* const unit : Squad(den))
        EXPECT_LT(Distance(unit->Position(), moved.Position()), GameConstants::TileWidth);

    // Sold, it frees its tile for another den and takes its squad along.
    const std::vector<Ref<Unit>> second = den.SpawnedUnits();
    field->RemoveTrap(WallRow, DenCol);
    Step();
    // Those that died of it are gone by now, or lie dead.
    for (const Ref<Unit>& unit : second)
        EXPECT_TRUE(!unit || unit->IsDead());
    Trap_Spawner& other = BuildDen(TrapType::Spawner_Necromancer, DenCol + 2);
    Tap(other, CorridorRow, DenCol + 1);
    EXPECT_EQ(moved._occupyTrap.Get(), &other);
}

TEST_F(Spawners, ARallyTapOutsideTheEightNeighboursOrOnAReservedTileChangesNothing) {
    Trap_Spawner& den = BuildDen(TrapType::Spawner_Demon);
    Trap_Spawner& neighbour = BuildDen(TrapType::Spawner_Demon, DenCol + 2);
    Tap(neighbour, CorridorRow, DenCol + 1);
    ASSERT_EQ(field->GetTile(CorridorRow, DenCol + 1)->_occupyTrap.Get(), &neighbour);

    struct Case {
        const char* what;
        int row;
        int col;
    };
    const Case rejected[] = {
        {"its own tile", WallRow, DenCol},
        {"a wall beside it", WallRow, DenCol - 1},
        {"two tiles away", CorridorRow - 1, DenCol},
        {"the neighbour's rally tile", CorridorRow, DenCol + 1},
    };
    // With no rally tile yet, a rejected tap shows nothing and summons nothing.
    for (const Case& c : rejected) {
        SCOPED_TRACE(c.what);
        Tap(den, c.row, c.col);
        EXPECT_FALSE(den._rallyPointTile);
    }
    StepFor(RefillTime);
    EXPECT_EQ(den.AliveUnitCount(), 0);

    // Once it has one, a rejected tap keeps it, and its reservation.
    Tile& rally = *field->GetTile(CorridorRow, DenCol);
    Tap(den, CorridorRow, DenCol);
    for (const Case& c : rejected) {
        SCOPED_TRACE(c.what);
        Tap(den, c.row, c.col);
        EXPECT_EQ(den._rallyPointTile.Get(), &rally);
        EXPECT_EQ(rally._occupyTrap.Get(), &den);
    }
    EXPECT_EQ(field->GetTile(CorridorRow, DenCol + 1)->_occupyTrap.Get(), &neighbour);
}

} // namespace
} // namespace kestrune
