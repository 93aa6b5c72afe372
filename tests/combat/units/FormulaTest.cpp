/*
 * Checks how a skill picks its targets and what its effect then does to them. The first tests need
 * no map: they cover the side a skill aims at and the cooldown timer. The SkillSearch tests place
 * units, doors and traps on a map and compare the target lists that Formula returns, while the
 * SkillEffect tests hand a target list straight to the effect on a map with a route. Data and
 * formulas are initialised before the map, and units need a frame to start before they are
 * searched for.
 */
#include "combat/units/Formula.h"
#include "combat/traps/Trap.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/TestGame.h"
#include "map/Field.h"
#include "map/objects/DestructibleBody.h"
#include "map/paths/RouteInfo.h"
#include "map/tiles/Tile.h"
#include "platform/base/DataError.h"

#include "engine/physics/Physics.h"
#include <gtest/gtest.h>
#include <iostream>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace kestrune {
namespace {

using Search = SkillTargetFindFunctionType;

constexpr uint32_t UnitMask = GameConstants::UnitLayer | GameConstants::AirLayer;
// The object layer is included so that door bodies can turn up in a search; without it the door
// test would find nothing.
constexpr uint32_t FightMask = UnitMask | GameConstants::ObjectLayer;

// Player and Enemy as targets stand for themselves, while Ally and Opponent are resolved from the
// owner. An owner whose own side is Ally gets Player for both of these, and an owner whose side is
// Opponent gets Enemy for both.
TEST(SkillSides, FollowTheOwnerForAllyAndOpponentAndStandForThemselves) {
    const struct {
        SideType owner;
        SideType target;
        SideType result;
    } cases[]{
        {SideType::Player, SideType::Opponent, SideType::Enemy},
        {SideType::Enemy, SideType::Opponent, SideType::Player},
        {SideType::Ally, SideType::Opponent, SideType::Player},
        {SideType::Opponent, SideType::Opponent, SideType::Enemy},
        {SideType::Player, SideType::Ally, SideType::Player},
        {SideType::Ally, SideType::Ally, SideType::Player},
        {SideType::Enemy, SideType::Ally, SideType::Enemy},
        {SideType::Opponent, SideType::Ally, SideType::Enemy},
        {SideType::Enemy, SideType::Player, SideType::Player},
        {SideType::Player, SideType::Enemy, SideType::Enemy},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Formula::CalcSideType(each.owner, each.target), each.result)
            << static_cast<int>(each.owner) << " " << static_cast<int>(each.target);
    }
    // The kind of search picks the relative side: ally searches give the owner's own side, while
    // Corpse and NoTarget give the opposing one.
    EXPECT_EQ(Formula::CalcSideTypeByTargetFindFunctionType(SideType::Enemy, Search::AllAllyInRange),
              SideType::Enemy);
    EXPECT_EQ(Formula::CalcSideTypeByTargetFindFunctionType(SideType::Enemy, Search::DamagedAllyInRange),
              SideType::Enemy);
    EXPECT_EQ(Formula::CalcSideTypeByTargetFindFunctionType(SideType::Enemy, Search::Corpse),
              SideType::Player);
    EXPECT_EQ(Formula::CalcSideTypeByTargetFindFunctionType(SideType::Player, Search::NoTarget),
              SideType::Enemy);
}

TEST(SkillCooldown, CountsDownByTheAttackSpeedAndStaysWithinItsCooldown) {
    TestGame game;
    UnitSkillInfo skill{.Cooldown = 1.0f};
    EXPECT_TRUE(skill.IsUsable());
    skill.Use();
    EXPECT_FALSE(skill.IsUsable());
    // Update multiplies the given speed by the frame's time, so a frame has to have passed first.
    // For a frame of dt seconds the two calls below need 30 * dt under 1 and 90 * dt at least 1;
    // at 1/60 s the timer goes from 1 to 0.5 and then stops at 0.
    game.RunFrames();
    skill.Update(30.0f);
    EXPECT_GT(skill._cooldownTimer, 0.0f);
    skill.Update(60.0f);
    EXPECT_EQ(skill._cooldownTimer, 0.0f);
    // A timer above its cooldown is brought down to it even at speed 0, when no time is counted.
    skill._cooldownTimer = 5.0f;
    skill.Update(0.0f);
    EXPECT_EQ(skill._cooldownTimer, 1.0f);
}

// A map of floor, 16 columns by 8 rows, with a wall across the lower left half at column 8.
class SkillSearch : public testing::Test {
protected:
    // A world height, not a tile row. With tiles of 0.24 the wall covers the four bottom rows, up
    // to 0.96, so units at 1.5 have open floor between them.
    static constexpr float Row = 1.5f;

    SkillSearch() {
        DataManager::Init();
        Formula::Init();
        FieldData::Rows rows(8, std::string(16, '0'));
        // The rows are listed from the top, so indices 4 to 7 are the lower half.
        for (size_t row = 4; row < 8; ++row)
            rows[row][8] = '1';
        _map = &_game.Make(R"({"extends": "Prefab/Terrain/Field"})");
        _map->Get<Field>()->Init(FieldData{.Field = rows});
        _game.RunFrames();
    }

    // A peasant, which starts in the next frame; `unit` holds more fields of the Unit component.
    Unit& Spawn(Vector2 at, SideType side, const std::string& unit = "") {
        // `unit` is pasted into the JSON after a comma, so it must be complete name and value
        // pairs without a leading comma. A side other than Player becomes Enemy.
        const std::string json =
            R"({"extends": "Prefab/Units/Unit_Peasant", "components": {"Unit": {"_side": ")" +
            std::string(side == SideType::Player ? "Player" : "Enemy") + "\"" +
            (unit.empty() ? "" : ", " + unit) + "}}}";
        Object& object = _game.Make(json);
        Unit& made = *object.Get<Unit>();
        made.SetPosition(at);
        return made;
    }

    // The units start, and have not moved yet.
    void Settle() { _game.RunFrames(); }

    // Takes the side from the kind of search, so a test names only the search and the range. The
    // maximum range comes before the minimum here, the reverse of FindTargetList.
    Formula::Targets Find(Search search, Unit& unit, float maxRange, float minRange = 0.0f,
                          uint32_t layer = FightMask) {
        const SideType side = Formula::CalcSideTypeByTargetFindFunctionType(unit.Side(), search);
        return Formula::FindTargetList(search, unit, minRange, maxRange, side, layer);
    }

    static bool Contains(const Formula::Targets& targets, const Unit& unit) {
        return std::ranges::find(targets, &unit) != targets.end();
    }

    // Links the trap to its tile by hand instead of installing it through the field, so row and
    // column must lie on the map and the tile's former trap is simply overwritten. Row 0 is the
    // bottom one.
    Trap& InstallTrap(int row, int col, TrapType type) {
        Object& object =
            _game.Make(R"({"components": {"Trap": {"_type": ")" + std::string(EnumName(type)) + "\"}}}");
        Trap& trap = *object.Get<Trap>();
        trap.SetPosition(Field::GetTilePosition(row, col));
        _map->Get<Field>()->GetTile(row, col)->_installedTrap = &trap;
        return trap;
    }

    TestGame _game;
    Object* _map = nullptr;
};

TEST_F(SkillSearch, FindsTheWantedSideAliveAndNeverTheActingUnit) {
    Unit& self = Spawn({0.6f, Row}, SideType::Enemy);
    Unit& ally = Spawn({0.6f, Row + 0.2f}, SideType::Enemy);
    Unit& dying = Spawn({0.6f, Row - 0.2f}, SideType::Enemy);
    Unit& opponent = Spawn({1.4f, Row}, SideType::Player);
    Settle();
    // Its first update puts it on the ground, where it can leave a corpse.
    _game.RunFrames();
    dying.Damage(4.5f, AttackType::Physical, DamageType::Once, -1);
    ASSERT_TRUE(dying.IsDead());
    _game.RunFrames();
    ASSERT_FALSE(dying._destroyReserved);

    EXPECT_EQ(Find(Search::AllAllyInRange, self, 0.5f), Formula::Targets{&ally});
    EXPECT_EQ(Find(Search::AllEneimesInRange, self, 1.0f), Formula::Targets{&opponent});
    EXPECT_TRUE(Find(Search::AllEneimesInRange, self, 0.5f).empty());
    // The minimum range is exclusive.
    EXPECT_TRUE(Find(Search::AllEneimesInRange, self, 1.0f, 0.8f).empty());
    // The side worked out for this search is Player, yet the corpse found is an enemy's: the side
    // does not filter corpses.
    EXPECT_EQ(Find(Search::Corpse, self, 0.5f), Formula::Targets{&dying});
    EXPECT_TRUE(Find(Search::Corpse, self, 0.5f, 0.3f).empty());
    // A corpse that has begun to fade can still be raised; one that is being removed cannot be raised again.
    dying._destroyReserved = true;
    EXPECT_EQ(Find(Search::Corpse, self, 0.5f), Formula::Targets{&dying});
    // Unlike the flag set by hand above, this call starts the removal itself, and the search must
    // leave the corpse out from then on, without waiting for a frame.
    dying.SafeDestroy();
    EXPECT_TRUE(Find(Search::Corpse, self, 0.5f).empty());

    // The opponent is 0.4 away, inside the range of 1.0, and still not reported.
    Unit& ignoring = Spawn({1.0f, Row}, SideType::Enemy, R"("_ignoreUnit": true)");
    EXPECT_TRUE(Find(Search::AllEneimesInRange, ignoring, 1.0f).empty());
}

TEST_F(SkillSearch, OnlyEnemySearchesForThePlayersSideFindDoorBodies) {
    Object& door = _game.Make(R"({"layer": "Object", "components": {"Body": {"kind": "Static"},
        "BoxCollider": {"size": [0.2, 0.2]}, "DestructibleBody": {}}})");
    door.SetLocalPosition({1.0f, Row});
    Unit& enemy = Spawn({0.6f, Row}, SideType::Enemy);
    // 0.5 from the door but about 0.85 from the enemy, so at a range of 0.6 the door is the one
    // thing this unit could find. An empty answer shows that it is passed over.
    Unit& player = Spawn({1.4f, Row + 0.3f}, SideType::Player);

    Settle();
    EXPECT_EQ(Find(Search::NearestEnemyInRange, enemy, 0.6f), Formula::Targets{door.Get<DestructibleBody>()});
    EXPECT_TRUE(Find(Search::AllEneimesInRange, player, 0.6f).empty());
}

TEST_F(SkillSearch, WallsBlockEverySightAndUnitsBlockOnlyEnemyMelee) {
    // A basic skill that shoots a projectile is what makes isRangeUnit true, and with it units
    // stop blocking the sight.
    const std::string ranged =
        R"("_availableBasicSkill": 1, "_basicSkill1": {"EffectFunctionType": "ShotProjectile",
        "IntValues": [0]})";
    Unit& melee = Spawn({0.6f, Row}, SideType::Enemy);
    Unit& archer = Spawn({0.6f, Row - 0.7f}, SideType::Enemy, ranged);
    Unit& front = Spawn({1.0f, Row}, SideType::Player);
    Spawn({1.3f, Row}, SideType::Player);
    Unit& frontLow = Spawn({1.0f, Row - 0.7f}, SideType::Player);
    Unit& behindLow = Spawn({1.3f, Row - 0.7f}, SideType::Player);
    Unit& guard = Spawn({1.6f, Row - 0.25f}, SideType::Player);
    // Below them, on either side of the wall at column 8.
    Unit& seeker = Spawn({1.6f, 0.4f}, SideType::Enemy, ranged);
    Unit& hidden = Spawn({2.4f, 0.4f}, SideType::Player);
    Settle();
    ASSERT_TRUE(archer.isRangeUnit());

    // The second unit is 0.7 away and in range, but stands behind the first on the same line. The
    // lower pair is more than 0.8 away.
    EXPECT_EQ(Find(Search::AllEneimesInRange, melee, 0.75f), Formula::Targets{&front});
    EXPECT_EQ(Find(Search::AllEneimesInRange, archer, 0.75f), (Formula::Targets{&frontLow, &behindLow}));
    // The player's side sees through units.
    EXPECT_EQ(Find(Search::AllEneimesInRange, guard, 1.2f), (Formula::Targets{&melee, &archer, &seeker}));

    // Asks for one unit instead of the whole list, because the lower pair on the seeker's side of
    // the wall is also in range.
    EXPECT_FALSE(Contains(Find(Search::AllEneimesInRange, seeker, 0.8f), hidden));
    // The wall begins at 8 * 0.24 = 1.92, so 1.75 is on the seeker's side.
    hidden.SetPosition({1.75f, 0.4f});
    EXPECT_TRUE(Contains(Find(Search::AllEneimesInRange, seeker, 0.8f), hidden));
}

// The unit above is 0.2 away and the one below 0.4. Looking down, the nearer one is behind, so the
// forward search returns the farther; at a range of 0.3 that one is out of reach too, and the
// answer is empty rather than the unit behind.
TEST_F(SkillSearch, NearestPicksTheCloserAndForwardOnlyWhatLiesAhead) {
    // An unturned unit faces down.
    Unit& self = Spawn({2.0f, Row}, SideType::Player);
    Unit& above = Spawn({2.0f, Row + 0.2f}, SideType::Enemy);
    Unit& below = Spawn({2.0f, Row - 0.4f}, SideType::Enemy);
    Settle();
    EXPECT_EQ(Find(Search::NearestEnemyInRange, self, 0.5f), Formula::Targets{&above});
    EXPECT_EQ(Find(Search::NearestEnemyInForwardRange, self, 0.5f), Formula::Targets{&below});
    EXPECT_TRUE(Find(Search::NearestEnemyInForwardRange, self, 0.3f).empty());
}

TEST_F(SkillSearch, DamagedAlliesAreThoseBelowTheirMaximum) {
    Unit& healer = Spawn({2.0f, Row}, SideType::Enemy);
    Unit& hurt = Spawn({2.3f, Row}, SideType::Enemy);
    // As close as the hurt unit but at full health, so it has to be missing from the result.
    Spawn({1.7f, Row}, SideType::Enemy);
    Settle();
    hurt.Damage(1.0f, AttackType::Physical, DamageType::Once, -1);
    EXPECT_EQ(Find(Search::DamagedAllyInRange, healer, 0.5f), Formula::Targets{&hurt});

    // Heal stops at the maximum.
    const UnitSkillInfo heal{.EffectFunctionType = SkillEffectFunctionType::Heal};
    Formula::DoSkillEffect(heal.EffectFunctionType, {&hurt}, healer.Position(), healer, heal);
    EXPECT_EQ(hurt.HP(), hurt.MaxHP());
    EXPECT_TRUE(Find(Search::DamagedAllyInRange, healer, 0.5f).empty());
}

// The current target is answered whatever its state or side, only by its distance, both ends included.
TEST_F(SkillSearch, CurrentTargetKeepsOnlyItsDistanceBand) {
    Unit& self = Spawn({2.0f, Row}, SideType::Enemy);
    Unit& target = Spawn({2.0f, Row - 0.3f}, SideType::Player);
    Settle();
    // The unit chooses its target in its own updates, which may take more than one frame; the loop
    // allows twelve before the test fails.
    for (int frame = 0; frame < 12 && !self.TargetUnit(); ++frame)
        _game.RunFrames();
    ASSERT_EQ(self.TargetUnit(), &target);
    target.Damage(1000.0f, AttackType::Physical, DamageType::Once, -1);
    ASSERT_TRUE(target.IsDead());

    // Measured only now, since both units may have moved while the target was being chosen.
    const float distance = Distance(target.Position(), self.Position());
    const auto current = [&](float minRange, float maxRange) {
        // The side is the searcher's own and the layer mask is empty, so neither could match the
        // target. What is left to decide is the distance.
        return Formula::FindTargetList(Search::CurrentTarget, self, minRange, maxRange, SideType::Enemy, 0);
    };
    EXPECT_EQ(current(distance, distance), Formula::Targets{&target});
    // nextafter gives the closest float above the distance, so the smallest possible step past the
    // lower end already drops the target; the next check does the same at the upper end.
    EXPECT_TRUE(current(std::nextafter(distance, 1.0f), 1.0f).empty());
    EXPECT_TRUE(current(0.0f, std::nextafter(distance, 0.0f)).empty());
}

TEST_F(SkillSearch, NoTargetAnswersOneEmptyEntry) {
    Unit& self = Spawn({2.0f, Row}, SideType::Enemy);
    Settle();
    // The single null entry matters: an effect that works once per entry, such as Summon, still
    // runs once without a target, whereas an empty list makes it do nothing.
    EXPECT_EQ(Find(Search::NoTarget, self, 0.1f), Formula::Targets{nullptr});
}

TEST_F(SkillSearch, AllTrapsInRangeNeedsMoreThanThreeAndTheEmpStunsThemAll) {
    Unit& robot = Spawn(Field::GetTilePosition(2, 12), SideType::Enemy);
    Settle();
    // In range at one tile, yet not counted: with the three darts it would make four, and the
    // first search below is expected to be empty.
    InstallTrap(2, 11, TrapType::Barricade);
    // Three tiles away, 0.72, and so outside the 0.5 of both the search and the shockwave.
    Trap& far = InstallTrap(2, 15, TrapType::Dart);
    std::vector<Trap*> near;
    for (const int col : {11, 12, 13})
        near.push_back(&InstallTrap(3, col, TrapType::Dart));
    _game.RunFrames();

    EXPECT_TRUE(Find(Search::AllTrapsInRange, robot, 0.5f).empty());
    near.push_back(&InstallTrap(1, 12, TrapType::Bolt));
    _game.RunFrames();
    // The traps themselves are not returned; there is one null entry for each of the four counted.
    EXPECT_EQ(Find(Search::AllTrapsInRange, robot, 0.5f), Formula::Targets(4, nullptr));

    const UnitSkillInfo emp{.EffectFunctionType = SkillEffectFunctionType::EMPShockwave,
                            .MaximumRange = 0.5f,
                            .FloatValues = {2.0f}};
    // The target list is empty: the effect finds the traps around the given position itself,
    // within the skill's MaximumRange.
    Formula::DoSkillEffect(emp.EffectFunctionType, {}, robot.Position(), robot, emp);
    for (const Trap* const trap : near)
        EXPECT_TRUE(trap->IsStun());
    EXPECT_FALSE(far.IsStun());
}

TEST_F(SkillSearch, ARangeOfAnySizeSearchesNoFartherThanTheMap) {
    Unit& robot = Spawn(Field::GetTilePosition(2, 12), SideType::Enemy);
    Settle();
    // The farthest trap is 12 columns and 5 rows from the robot, 13 tiles away, so finding four
    // means that the whole map was searched.
    for (const int col : {0, 5, 10, 15})
        InstallTrap(7, col, TrapType::Dart);
    _game.RunFrames();
    // A template's range may hold any number; one past every count of tiles takes the whole map.
    for (const float range : {1e12f, 2147483648.0f, std::numeric_limits<float>::infinity()})
        EXPECT_EQ(Find(Search::AllTrapsInRange, robot, range).size(), 4U) << range;
    EXPECT_TRUE(Find(Search::AllTrapsInRange, robot, -1e12f).empty());
}

TEST_F(SkillSearch, KickAndBuffActOnUnitTargetsOnly) {
    Unit& caster = Spawn({2.0f, Row}, SideType::Enemy);
    Unit& target = Spawn({2.3f, Row}, SideType::Player);
    // IntValues stores floats, hence the cast of the enum's index. The FloatValues are the
    // lifetime, the move speed factor and the attack speed factor, in that order.
    const UnitSkillInfo buff{.EffectFunctionType = SkillEffectFunctionType::Buff,
                             .IntValues = {static_cast<float>(ToIndex(BuffType::Cheer))},
                             .FloatValues = {3.0f, 1.5f, 2.0f}};
    Settle();
    // The null entry comes first, so the effect has to skip it and go on rather than stop there.
    Formula::DoSkillEffect(buff.EffectFunctionType, {nullptr, &target}, caster.Position(), caster, buff);
    const Buff* const added = target.FindBuff(BuffType::Cheer);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->LifeTime(), 3.0f);
    EXPECT_EQ(added->MoveSpeedMultiplier, 1.5f);
    EXPECT_EQ(added->AttackSpeedMultiplier, 2.0f);

    const UnitSkillInfo kick{.EffectFunctionType = SkillEffectFunctionType::Kick,
                             .FloatValues = {30.0f, 1.0f}};
    Formula::DoSkillEffect(kick.EffectFunctionType, {nullptr, &target}, caster.Position(), caster, kick);
    _game.RunFor(0.1f);
    // The caster stands to the left, so a push away from it raises x.
    EXPECT_GT(target.X(), 2.3f);
}

TEST_F(SkillSearch, AnEffectWithoutItsParametersIsABrokenTemplate) {
    Unit& caster = Spawn({2.0f, Row}, SideType::Enemy);
    // Kick needs two float values. With one missing the effect must throw instead of reading past
    // the end of the list.
    const UnitSkillInfo kick{.EffectFunctionType = SkillEffectFunctionType::Kick, .FloatValues = {30.0f}};
    Settle();
    EXPECT_THROW(Formula::DoSkillEffect(kick.EffectFunctionType, {&caster}, caster.Position(), caster, kick),
                 DataError);
}

} // namespace
} // namespace kestrune

namespace kestrune {
namespace {

// A map with one route, from the entrance at the top left to the exit at the top right.
class SkillEffect : public testing::Test {
protected:
    SkillEffect() {
        DataManager::Init();
        Formula::Init();
        FieldData::Rows rows(8, std::string(16, '0'));
        rows[0] = "A000000000000009";
        // Routes are kept in static data, which outlives a single test, so they are emptied before
        // the field adds its own.
        RouteInfo::Clear();
        _map = &_game.Make(R"({"extends": "Prefab/Terrain/Field"})");
        // The route's names must match the letters in the top row, A for the entrance and 9 for
        // the exit.
        _map->Get<Field>()->Init(FieldData{.Routes = {{"A", "9"}}, .Field = rows});
        _game.RunFrames();
    }

    // An enemy on the route, or one of the player's units, which has none.
    Unit& Spawn(Vector2 at, SideType side) {
        Unit* unit = nullptr;
        if (side == SideType::Enemy) {
            // Spawned through the field because the last argument puts the unit on route 0, which
            // the summoning test reads back. The player's unit is made from the template and gets
            // no route.
            unit = _map->Get<Field>()->SpawnUnit(UnitType::Peasant, at, 0);
        } else {
            unit =
                _game
                    .Make(
                        R"({"extends": "Prefab/Units/Unit_Peasant", "components": {"Unit": {"_side": "Player"}}})")
                    .Get<Unit>();
            unit->SetPosition(at);
        }
        // Each spawn runs a frame, so units made earlier have already lived through one more by
        // the time the next is returned.
        _game.RunFrames();
        return *unit;
    }

    // Skips the search and passes the targets as they are, so a test can hand over null entries,
    // an empty list or a unit that a search would not choose.
    static void Apply(SkillEffectFunctionType type, const Formula::Targets& targets, Unit& caster,
                      std::vector<float> ints = {}, std::vector<float> floats = {}) {
        const UnitSkillInfo skill{
            .EffectFunctionType = type, .IntValues = std::move(ints), .FloatValues = std::move(floats)};
        Formula::DoSkillEffect(type, targets, caster.Position(), caster, skill);
    }

    static std::vector<Unit*> UnitsAround(Vector2 point, float radius) {
        std::vector<Unit*> units;
        // A unit counts when its collider touches the circle, not just when its centre is inside,
        // so a radius of 0.01 asks who covers the point.
        for (Collider* const collider : Physics::OverlapCircle(point, radius, GameConstants::UnitLayer)) {
            if (Unit* const unit = collider->Owner().Get<Unit>())
                units.push_back(unit);
        }
        return units;
    }

    TestGame _game;
    Object* _map = nullptr;
};

TEST_F(SkillEffect, DamageTakesStrengthOrIntelligence) {
    Unit& caster = Spawn({2.0f, 1.0f}, SideType::Enemy);
    // On the caster's own side and hurt all the same: these effects strike whatever is in the list
    // without checking sides.
    Unit& target = Spawn({2.2f, 1.0f}, SideType::Enemy);
    const float before = target.HP();
    Apply(SkillEffectFunctionType::PhysicalDamage, {&target, nullptr}, caster);
    EXPECT_FLOAT_EQ(before - target.HP(), caster.Strength());
    Apply(SkillEffectFunctionType::MagicDamage, {&target}, caster);
    // `before` is not read again, so the loss is the sum of both hits.
    EXPECT_FLOAT_EQ(before - target.HP(), caster.Strength() + caster.Intelligence());
}

TEST_F(SkillEffect, ShotsFlyAtTheFirstTargetAndHurtTheCastersOpponents) {
    Unit& caster = Spawn({2.0f, 1.0f}, SideType::Enemy);
    Unit& target = Spawn({2.6f, 1.0f}, SideType::Player);
    const float before = target.HP();
    const float necroball = static_cast<float>(ToIndex(ProjectileType::Necroball));
    // An empty list gives the shot nothing to aim at, so the health must be unchanged after the
    // same 0.4 s that later suffice for a hit.
    Apply(SkillEffectFunctionType::ShotProjectile, {}, caster, {necroball});
    _game.RunFor(0.4f);
    EXPECT_EQ(target.HP(), before);
    Apply(SkillEffectFunctionType::ShotProjectile, {&target}, caster, {necroball});
    _game.RunFor(0.4f);
    EXPECT_LT(target.HP(), before);
}

TEST_F(SkillEffect, SummonsAppearInFrontOnTheCastersRouteOrAtTheCorpse) {
    Unit& caster = Spawn({2.0f, 1.0f}, SideType::Enemy);
    // Set so that a summoned unit which takes over the flag differs from one that does not; the
    // unit raised from the corpse below must not have it.
    caster.SetPassCheckpoint(true);
    const Vector2 front = caster.Position() + caster.FrontVector() * GameConstants::TileWidth;
    const float peasant = static_cast<float>(ToIndex(UnitType::Peasant));

    Apply(SkillEffectFunctionType::Summon, {}, caster, {peasant});
    EXPECT_TRUE(UnitsAround(front, 0.01f).empty());
    Apply(SkillEffectFunctionType::Summon, {nullptr}, caster, {peasant});
    // No frame runs between the effect and this check, so the summoned unit must exist at once and
    // still stand on its starting point.
    const std::vector<Unit*> summoned = UnitsAround(front, 0.01f);
    ASSERT_EQ(summoned.size(), 1U);
    EXPECT_EQ(summoned[0]->_route, 0);
    EXPECT_TRUE(summoned[0]->PassCheckpoint());

    // A player's unit belongs to no route, and calls nobody.
    Unit& guard = Spawn({3.0f, 1.0f}, SideType::Player);
    Apply(SkillEffectFunctionType::Summon, {nullptr}, guard, {peasant});
    EXPECT_TRUE(
        UnitsAround(guard.Position() + guard.FrontVector() * GameConstants::TileWidth, 0.01f).empty());

    Unit& corpse = Spawn({2.5f, 1.4f}, SideType::Enemy);
    corpse.Damage(100.0f, AttackType::Physical, DamageType::Once, -1);
    // Here the target gives the place, not the caster: the new unit stands where the corpse lies,
    // and the corpse is reserved for removal in the same call.
    Apply(SkillEffectFunctionType::SummonWithCorpse, {&corpse}, caster, {peasant});
    EXPECT_TRUE(corpse._destroyReserved);
    const std::vector<Unit*> raised = UnitsAround({2.5f, 1.4f}, 0.01f);
    ASSERT_EQ(raised.size(), 1U);
    EXPECT_EQ(raised[0]->_route, 0);
    EXPECT_FALSE(raised[0]->PassCheckpoint());
}

} // namespace
} // namespace kestrune
