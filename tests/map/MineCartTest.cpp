#include "map/objects/MineCart.h"
#include "battle/BattleScene.h"
#include "combat/projectiles/Projectile.h"
#include "combat/traps/Trap_Barricade.h"
#include "combat/units/UnitScene.h"
#include "core/utility/Utility.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "map/PrefabManager.h"

#include <cmath>

namespace kestrune {
namespace {

// A rail with a fork in the middle of it: the line along row 2, and spurs up and down from column 3.
const FieldData::Rows Junction{"1111111", "1006001", "1006001", "A666667", "1006001", "1111111"};

class RailQueries : public UnitScene {
protected:
    void SetUp() override { Build(Junction); }

    std::vector<Cell> Trace(Cell start) const {
        std::vector<Cell> cells;
        for (const Tile* const tile : field->CalcCartRoute(start.row, start.col))
            cells.push_back(tile->GetCell());
        return cells;
    }
};

TEST_F(RailQueries, ALineIsTracedToItsEndTakingTheFirstBranchLeftAboveRightBelow) {
    const struct {
        Cell start;
        std::vector<Cell> cells;
    } cases[]{
        // Left along the row; at the fork the way on to the left comes before the spur above.
        {{2, 5}, {{2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}}},
        // Up the lower spur, then left.
        {{1, 3}, {{1, 3}, {2, 3}, {2, 2}, {2, 1}}},
        // From the left end the spur above comes before the way on to the right.
        {{2, 1}, {{2, 1}, {2, 2}, {2, 3}, {3, 3}, {4, 3}}},
    };
    for (const auto& [start, cells] : cases) {
        SCOPED_TRACE(testing::Message() << start.row << "," << start.col);
        EXPECT_EQ(Trace(start), cells);
    }
    EXPECT_TRUE(Trace({-1, 3}).empty());
}

TEST_F(RailQueries, CountNeighboursAndTellWhereARailMayBeLaid) {
    const struct {
        Cell cell;
        int near;
        bool extendable;
    } cases[]{
        {{2, 3}, 4, false},
        {{3, 1}, 1, true},
        // Beside a cell that has two rail neighbours already.
        {{3, 4}, 2, false},
        {{3, 5}, 1, true},
        {{4, 4}, 1, true},
        // The exit beside the line's end is no rail.
        {{3, 6}, 0, true},
        {{0, 0}, 0, true},
    };
    for (const auto& [cell, near, extendable] : cases) {
        SCOPED_TRACE(testing::Message() << cell.row << "," << cell.col);
        EXPECT_EQ(field->GetNearRailCount(cell.row, cell.col), near);
        EXPECT_EQ(field->IsNearRail(cell.row, cell.col), near > 0);
        EXPECT_EQ(field->IsRailExtendable(cell.row, cell.col), extendable);
    }
}

TEST_F(RailQueries, ReadHowTheRailBendsFromTheNeighboursOfACell) {
    const struct {
        Cell cell;
        bool isCurve;
        int quarterTurns;
    } cases[]{
        // The first of the pairs left-below, below-right, right-above, above-left that is all rail.
        {{2, 3}, true, 0},
        {{3, 2}, true, 1},
        {{1, 2}, true, 2},
        {{1, 4}, true, 3},
        // Straight across, and straight up.
        {{2, 4}, false, 1},
        {{3, 3}, false, 0},
    };
    for (const auto& [cell, isCurve, quarterTurns] : cases) {
        SCOPED_TRACE(testing::Message() << cell.row << "," << cell.col);
        const Field::RailPiece piece = field->GetRailState(cell.row, cell.col);
        EXPECT_EQ(piece.isCurve, isCurve);
        EXPECT_EQ(piece.quarterTurns, quarterTurns);
    }
}

TEST_F(RailQueries, AGoldCartRunsUnitsOverWhereThereIsNoBattleToPay) {
    const std::vector<Tile*> route = field->CalcCartRoute(2, 5);
    auto* const cart =
        Utility::Instantiate<MineCart>(PrefabManager::GetMineCartPrefab(MineCartType::Gold), nullptr);
    ASSERT_NE(cart, nullptr);
    cart->Init(route, MineCartType::Gold);
    Unit& unit = Spawn(At(2, 3), R"("_maxHP": 50, "_moveSpeed": 0)");
    Step(30);
    EXPECT_TRUE(cart->HasHit(unit));
    EXPECT_LT(unit.HP(), 50.0f);
}

// A long rail beside the enemies' way, bending down at its far end.
constexpr std::string_view RailYard = R"({
    "title": "Rail Yard",
    "startGold": 100,
    "route": [["A", "7"]],
    "field": ["1111111111111111",
              "A000000000000007",
              "1000000000000001",
              "1666666666666661",
              "1000000000000061",
              "1600000000000061",
              "1111111111111111"],
    "rails": [RAILS]
})";

std::string RailYardWith(std::string_view rails) {
    std::string level(RailYard);
    level.replace(level.find("RAILS"), 5, rails);
    return level;
}

constexpr std::string_view NoWaves = R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 1000}]}]})";

// The battle over the rail yard, with the game's own units.
class MineCarts : public BattleScene {
protected:
    MineCarts() : BattleScene(false) {}

    void OpenYard(std::string_view rails = "") {
        OpenStage(RailYardWith(rails), NoWaves);
        ASSERT_NE(manager, nullptr);
        field = manager->GetField();
    }

    MineCart& MakeCart(MineCartType type, std::vector<Tile*> route = {}) {
        if (route.empty())
            route = field->CalcCartRoute(3, 1);
        auto* const cart = Utility::Instantiate<MineCart>(PrefabManager::GetMineCartPrefab(type), nullptr);
        cart->Init(route, type);
        return *cart;
    }

    // A unit of the game's that stands where it is put, stunned from its first frame on, until something
    // knocks it about.
    Unit& StandingUnit(UnitType type, Vector2 at) {
        Unit* const unit = field->SpawnUnit(type, at, 0);
        _standing.emplace_back(unit);
        return *unit;
    }

    // Lets the units have their first frame.
    void Settle() {
        Step();
        for (const Ref<Unit>& unit : _standing)
            unit->SetStunTime(1000.0f);
        _standing.clear();
    }

    static float Lost(const Unit& unit) { return unit.MaxHP() - unit.HP(); }

    Field* field = nullptr;

private:
    std::vector<Ref<Unit>> _standing;
};

TEST_F(MineCarts, LeaveAtOnceAndThenAtTheirIntervalOfGameTime) {
    // The second line ends outside the map: a station, but no carts.
    OpenYard(R"({"startRow": 3, "startCol": 1, "endRow": 1, "endCol": 14, "interval": 5},
                {"startRow": 1, "startCol": 1, "endRow": 1, "endCol": 40, "interval": 1})");
    EXPECT_EQ(field->GetTile(3, 1)->_railType, RailType::Enter);
    EXPECT_EQ(field->GetTile(1, 14)->_railType, RailType::Exit);
    EXPECT_EQ(field->GetTile(1, 1)->_railType, RailType::Enter);

    std::vector<float> departures;
    std::vector<Ref<MineCart>> seen;
    const auto look = [&] {
        for (MineCart* const cart : World::FindAll<MineCart>()) {
            if (std::ranges::find(seen, Ref<MineCart>(cart)) != seen.end())
                continue;
            seen.emplace_back(cart);
            departures.push_back(manager->PlayingTime());
            EXPECT_EQ(cart->Y(), field->GetTile(3, 1)->Y()) << "from the first line only";
        }
    };
    look();
    StepUntil(
        [&] {
            look();
            return manager->PlayingTime() >= 7.0f;
        },
        10.0f);
    // No cart leaves while the game stands still.
    manager->SetTimeScale(TimeActionType::Pause);
    StepFor(6.0f);
    look();
    EXPECT_EQ(departures.size(), 2U);
    manager->SetTimeScale(TimeActionType::Unpause);
    StepUntil(
        [&] {
            look();
            return manager->PlayingTime() >= 11.0f;
        },
        10.0f);

    ASSERT_EQ(departures.size(), 3U);
    for (size_t i = 0; i < departures.size(); ++i)
        EXPECT_NEAR(departures[i], 5.0f * static_cast<float>(i), 0.05f) << i;
}

TEST_F(MineCarts, RollFromCellToCellTurnThroughTheBendAndGoAtTheLastCell) {
    OpenYard();
    MineCart& cart = MakeCart(MineCartType::Normal);
    const Ref<MineCart> rolling(&cart);
    const Vector2 start = cart.Position();
    EXPECT_EQ(cart.Owner().LocalRotation(), 90.0f) << "facing right, the way it leaves";
    ASSERT_TRUE(StepUntil([&] { return cart.RouteCursor() == 5; }, 3.0f));
    EXPECT_GT(cart.X(), start.x);
    EXPECT_FLOAT_EQ(cart.Y(), start.y);
    EXPECT_EQ(cart.Owner().LocalRotation(), 90.0f);
    // At the corner cell it is halfway through the turn, and facing down after it.
    ASSERT_TRUE(StepUntil([&] { return cart.RouteCursor() == 13; }, 3.0f));
    EXPECT_NEAR(cart.Owner().LocalRotation(), 45.0f, 10.0f);
    ASSERT_TRUE(StepUntil([&] { return cart.RouteCursor() == 14; }, 1.0f));
    EXPECT_NEAR(cart.Owner().LocalRotation(), 0.0f, 0.01f);

    bool broke = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            broke = rolling ? cart.IsDead() : broke;
            return !rolling;
        },
        1.0f));
    EXPECT_FALSE(broke);
}

TEST_F(MineCarts, OnARouteOfTwoCellsMakeOneStep) {
    OpenYard();
    MineCart& cart = MakeCart(MineCartType::Normal, {field->GetTile(3, 1), field->GetTile(3, 2)});
    const Ref<MineCart> rolling(&cart);
    StepFor(0.15f);
    ASSERT_TRUE(rolling);
    ASSERT_TRUE(
        StepUntil([&] { return !rolling || cart.Position() == field->GetTile(3, 2)->Position(); }, 1.0f));
    ASSERT_TRUE(rolling) << "still there in the frame it arrives";
    Step(2);
    EXPECT_FALSE(rolling);
}

TEST_F(MineCarts, RunUnitsOverOnceEachAndBreakOrExplodeByTheirKind) {
    const struct {
        MineCartType type;
        UnitType victim;
        // Columns of the units on the rail.
        std::vector<int> columns;
        // The units that the cart reaches.
        size_t hitCount;
        float damage;
        int gold;
        bool breaks;
    } cases[]{
        // Ten hits break it; the unit after them is never reached.
        {MineCartType::Normal, UnitType::Peasant, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 10, 2.0f, 0, true},
        {MineCartType::Gold, UnitType::Peasant, {4, 7, 10}, 3, 2.0f, 3, false},
        // The run-over and then the blast.
        {MineCartType::Bomb, UnitType::Drummer, {5, 12}, 1, 7.0f, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.type));
        OpenYard();
        std::vector<Unit*> units;
        for (const int col : c.columns)
            units.push_back(&StandingUnit(c.victim, Field::GetTilePosition(3, col)));
        Settle();
        const int gold = manager->Gold();
        MineCart& cart = MakeCart(c.type);
        const Ref<MineCart> rolling(&cart);
        bool broke = false;
        ASSERT_TRUE(StepUntil(
            [&] {
                broke = rolling ? cart.IsDead() : broke;
                return !rolling;
            },
            5.0f));

        for (size_t i = 0; i < units.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(Lost(*units[i]), i < c.hitCount ? c.damage : 0.0f);
        }
        EXPECT_EQ(manager->Gold() - gold, c.gold);
        EXPECT_EQ(broke, c.breaks);
    }
}

TEST_F(MineCarts, ABombCartBlastsEveryUnitAndBarricadeCloseBy) {
    OpenYard();
    Trap* const barricade = field->InstallTrap(4, 6, TrapType::Barricade, Direction::Down, false);
    ASSERT_NE(barricade, nullptr);
    Unit& first = StandingUnit(UnitType::Drummer, Field::GetTilePosition(3, 5));
    Unit& beside = StandingUnit(UnitType::Drummer, Field::GetTilePosition(2, 5));
    Unit& far = StandingUnit(UnitType::Drummer, Field::GetTilePosition(1, 5));
    Settle();
    MineCart& cart = MakeCart(MineCartType::Bomb);
    ASSERT_TRUE(StepUntil([&] { return cart.IsDead(); }, 3.0f));
    EXPECT_FLOAT_EQ(Lost(first), 7.0f);
    EXPECT_FLOAT_EQ(Lost(beside), 5.0f);
    EXPECT_FLOAT_EQ(Lost(far), 0.0f);
    const auto* const wall = dynamic_cast<const Trap_Barricade*>(barricade);
    EXPECT_EQ(wall->HP(), wall->MaxHP() - 1);
}

TEST_F(MineCarts, SpareAUnitThatIsTumblingAndHitItOnceItHasLanded) {
    OpenYard();
    Unit& unit = StandingUnit(UnitType::Peasant, Field::GetTilePosition(4, 3));
    Settle();
    MineCart& cart = MakeCart(MineCartType::Normal);
    Collider& body = *unit.Owner().Get<Collider>();
    unit.Knockback({0.0f, 0.0f}, 0.0f, 6.0f);
    ASSERT_EQ(unit.State(), Unit::UnitState::Knockback);
    cart.OnTriggerBegin(body);
    EXPECT_FALSE(cart.HasHit(unit));
    EXPECT_EQ(unit.HP(), unit.MaxHP());

    ASSERT_TRUE(StepUntil([&] { return unit.State() != Unit::UnitState::Knockback; }, 3.0f));
    cart.OnTriggerBegin(body);
    EXPECT_TRUE(cart.HasHit(unit));
    EXPECT_FLOAT_EQ(Lost(unit), 2.0f);
    EXPECT_EQ(cart.Health(), cart.MaxHealth() - 1.0f);
}

TEST_F(MineCarts, AreShotApartByProjectiles) {
    OpenYard();
    MineCart& plain = MakeCart(MineCartType::Normal);
    plain.Damage(3.0f, plain.Position() + Vector2{1.0f, 0.0f});
    EXPECT_EQ(plain.Health(), 7.0f);
    EXPECT_FALSE(plain.IsDead());

    // A rolling boulder on the rail meets the cart head on and rolls on through it.
    auto* const boulder = Utility::Instantiate<Projectile>(
        PrefabManager::GetProjectilePrefab(ProjectileType::Boulder), nullptr);
    boulder->Init(Field::GetTilePosition(3, 8), {-1.0f, 0.0f}, nullptr,
                  GameConstants::DamageSourceIndex_Boulder);
    ASSERT_TRUE(StepUntil([&] { return plain.Health() < 7.0f; }, 3.0f));
    EXPECT_EQ(plain.Health(), 7.0f - boulder->Damage());
    EXPECT_FALSE(plain.IsDead());

    // Any hit sets a bomb cart off.
    Unit& unit = StandingUnit(UnitType::Drummer, Field::GetTilePosition(2, 1));
    Settle();
    MineCart& bomb = MakeCart(MineCartType::Bomb);
    bomb.Damage(0.5f, bomb.Position());
    EXPECT_TRUE(bomb.IsDead());
    EXPECT_FLOAT_EQ(Lost(unit), 5.0f);
}

} // namespace
} // namespace kestrune
