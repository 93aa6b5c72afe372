/*
 * Launches projectiles at units, walls, doors and barricades in a simulated game and checks who is
 * hurt, what ends the shot and what its object looks like afterwards. The fixture builds a small
 * map once per test; helpers then make units and shots from JSON templates, and the tests advance
 * the game by frames or seconds before reading HP, speed or position. A second fixture adds a
 * harpoon trap, whose harpoons stay attached to the unit they hit. Shots that may end are held in
 * a Ref, which turns false once the object is gone. The last test runs no simulation and reads the
 * projectile prefabs as JSON.
 */
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/Projectile_Boulder.h"
#include "combat/projectiles/Projectile_Harpoon.h"
#include "combat/projectiles/Projectile_Poison.h"
#include "combat/traps/Trap_Barricade.h"
#include "combat/traps/Trap_Harpoon.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/types/TrapTypes.h"
#include "engine/data/Enum.h"
#include "engine/data/Resources.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Pool.h"
#include "game/TestGame.h"
#include "map/Field.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune {
namespace {

constexpr Vector2 Right{1.0f, 0.0f};
constexpr Vector2 Left{-1.0f, 0.0f};
constexpr int TrapSource = 0;

// A map of floor, 16 columns by 8 rows, with a wall in the lower half of column 8 (x 1.92 to 2.16).
class Projectiles : public testing::Test {
protected:
    // With the speed of 2 that Launch sets, a shot covers 1 unit in 0.5 s, which is how run times
    // relate to positions in the tests. Row passes above the wall and LowRow runs into it.
    static constexpr float Row = 1.5f;
    static constexpr float LowRow = 0.4f;

    // Running a frame here matters to tests that query physics at once: the wall test looks up the
    // wall's collider as its very first step, without running a frame of its own.
    Projectiles() {
        DataManager::Init();
        FieldData::Rows rows(8, std::string(16, '0'));
        for (size_t row = 4; row < 8; ++row)
            rows[row][8] = '1';
        Object& map = _game.Make(R"({"extends": "Prefab/Terrain/Field"})");
        map.Get<Field>()->Init(FieldData{.Field = rows});
        _game.RunFrames();
    }

    // A peasant; `fields` and `layer` change its template.
    Unit& Spawn(Vector2 at, const std::string& fields = "", const std::string& layer = "Unit") {
        // The caller's fields come after the default side, so a key can be given again. The
        // bystander that is put on the player's side relies on the later value winning.
        Object& object = _game.Make(R"({"extends": "Prefab/Units/Unit_Peasant", "layer": ")" + layer +
                                    R"(", "components": {"Unit": {"_side": "Enemy")" +
                                    (fields.empty() ? "" : ", " + fields) + "}}}");
        Unit& unit = *object.Get<Unit>();
        unit.SetPosition(at);
        return unit;
    }

    // A projectile of the test template with more fields of `kind`, launched at once.
    template <class Kind = Projectile>
    Kind& Launch(Vector2 at, Vector2 direction, const std::string& fields = "",
                 std::string_view kind = "Projectile", Collider* ignore = nullptr) {
        // The null entry makes room for `kind` in place of the template's plain Projectile. With
        // the default kind the same key simply follows again, now with the fields. Caller fields
        // come last, so "_damage": 5 replaces the 1 given here.
        Object& object =
            _game.Make(R"({"extends": "Prefab/Combat/TestProjectile", "components": {"Projectile": null, ")" +
                       std::string(kind) + R"(": {"_sprite": ".", "_moveSpeed": 2, "_lifeTime": 2,
                                    "_damage": 1)" +
                       (fields.empty() ? "" : ", " + fields) + "}}}");
        Kind& projectile = *object.Get<Kind>();
        projectile.Init(at, direction, ignore, TrapSource);
        return projectile;
    }

    // Measures from the maximum, so it is the damage taken only for a unit that started at full
    // HP.
    static float Lost(const Unit& unit) { return unit.MaxHP() - unit.HP(); }

    TestGame _game;
};

// In 1 s a shot from 0.5 gets as far as 2.5, past all three units and well within its life time of
// 2 s. A shot that is gone by then was therefore ended by a hit and not by age.
TEST_F(Projectiles, PassThroughTheOtherSideAndStopAtTheTargetSideUnlessTheyPierce) {
    for (const bool pierces : {false, true}) {
        Unit& bystander = Spawn({0.9f, Row}, R"("_side": "Player")");
        Unit& first = Spawn({1.4f, Row});
        Unit& second = Spawn({1.8f, Row});
        Ref<Projectile> shot = &Launch({0.5f, Row}, Right, pierces ? R"("_piercesUnits": true)" : "");
        _game.RunFor(1.0f);

        EXPECT_EQ(Lost(bystander), 0.0f);
        EXPECT_GT(Lost(first), 0.0f);
        EXPECT_EQ(Lost(second) > 0.0f, pierces);
        EXPECT_EQ(static_cast<bool>(shot), pierces);
        // The second pass uses the same positions, so units and any surviving shot must be out of
        // the way first.
        for (Unit* unit : {&bystander, &first, &second})
            unit->Owner().Destroy();
        if (shot)
            shot->Owner().Destroy();
        _game.RunFrames();
    }
}

// Both units stand on the same spot, so one physics step reports two contacts. Only the first may
// count, both for a pooled shot and for one made directly.
TEST_F(Projectiles, EndOnceWhenTwoUnitsAreTouchedInOneStep) {
    Pool& pool = *_game.Make(R"({"components": {"Pool": {"name": "Projectile"}}})").Get<Pool>();
    const Template& pooled = _game.Define(R"({"extends": "Prefab/Combat/TestProjectile",
        "components": {"Projectile": {"_usingObjectPool": true}}})");
    const Template& made = _game.Define(R"({"extends": "Prefab/Combat/TestProjectile",
        "components": {"Projectile_Boulder": {"_sprite": ".", "_damage": 1}, "Projectile": null}})");
    for (const bool fromPool : {true, false}) {
        Unit& one = Spawn({1.4f, Row});
        Unit& other = Spawn({1.4f, Row});
        Object& item = fromPool ? *pool.Spawn(pooled) : made.Instantiate();
        item.Get<Projectile>()->Init({1.0f, Row}, Right, nullptr, TrapSource);
        _game.RunFor(0.5f);

        // Each comparison counts as 0 or 1, so a sum of 1 means that exactly one unit was hurt,
        // whichever it was.
        EXPECT_EQ((Lost(one) > 0.0f) + (Lost(other) > 0.0f), 1) << fromPool;
        if (fromPool) {
            EXPECT_FALSE(item.IsActive());
            // The first spawn must hand the item out again, and the second must not. Had the shot
            // been returned once per contact, the pool could give the same object to two users.
            EXPECT_EQ(pool.Spawn(pooled), &item);
            EXPECT_NE(pool.Spawn(pooled), &item);
        }
        one.Owner().Destroy();
        other.Owner().Destroy();
        _game.RunFrames();
    }
}

TEST_F(Projectiles, WallsEndThemUnlessIgnoredOrBouncedOff) {
    // The point is the middle of the wall column, (1.92 + 2.16) / 2 = 2.04. If no wall is there,
    // at(0) throws and the test fails here instead of passing a null collider on.
    const Collider* const wall = Physics::OverlapPoint({2.04f, LowRow}, GameConstants::WallLayer).at(0);
    const struct {
        std::string fields;
        bool ignoreWall;
        bool flies;
    } cases[]{
        {"", false, false},
        {"", true, true},
        {R"("_shouldBounceOffWalls": true)", false, true},
        // A shot that can hit no unit is still stopped by walls.
        {R"("_targetType": "Count")", false, false},
    };
    // Without the wall a shot would go from 1.6 to 2.6 in 0.5 s, beyond the wall's far side at
    // 2.16, so each case has had time to meet it.
    for (const auto& each : cases) {
        Ref<Projectile> shot = &Launch({1.6f, LowRow}, Right, each.fields, "Projectile",
                                       each.ignoreWall ? const_cast<Collider*>(wall) : nullptr);
        _game.RunFor(0.5f);
        EXPECT_EQ(static_cast<bool>(shot), each.flies) << each.fields;
        if (shot)
            shot->Owner().Destroy();
        _game.RunFrames();
    }
}

TEST_F(Projectiles, HitOnlyTheLayersOfTheirTargetType) {
    Object& door = _game.Make(R"({"layer": "Object", "components": {"Body": {"kind": "Static"},
        "BoxCollider": {"size": [0.1, 0.4]}, "DestructibleBody": {}}})");
    // One unit above Row, so the door is clear of the shots in the cases below and matters only to
    // the three fired at the end.
    door.SetLocalPosition({1.2f, Row + 1.0f});
    const struct {
        std::string fields;
        std::string layer;
        bool hits;
    } cases[]{
        {R"("_targetType": "AirOnly")", "Unit", false},
        {R"("_targetType": "AirOnly")", "Air", true},
        {R"("_targetType": "GroundOnly")", "Air", false},
        {R"("_targetType": "GroundOnly")", "Unit", true},
    };
    for (const auto& each : cases) {
        Unit& unit = Spawn({1.2f, Row}, "", each.layer);
        _game.RunFrames();
        Ref<Projectile> shot = &Launch({0.8f, Row}, Right, each.fields);
        _game.RunFor(0.4f);
        EXPECT_EQ(Lost(unit) > 0.0f, each.hits) << each.fields << " " << each.layer;
        // These shots do not pierce, so hitting the unit and ending must go together; one without
        // the other is an error.
        EXPECT_EQ(!shot, each.hits);
        unit.Owner().Destroy();
        if (shot)
            shot->Owner().Destroy();
        _game.RunFrames();
    }

    // Door bodies stop what does not damage them, and are no target of air shots.
    Ref<Projectile> air = &Launch({0.8f, Row + 1.0f}, Right, R"("_targetType": "AirOnly")");
    // Piercing units does not carry a shot through a door. Only the next one, which also damages
    // destructibles, flies on. The small height offsets keep all three within the door's 0.4
    // height.
    Ref<Projectile> ground = &Launch({0.8f, Row + 1.05f}, Right, R"("_piercesUnits": true)");
    Ref<Projectile> breaker =
        &Launch({0.8f, Row + 0.95f}, Right, R"("_piercesUnits": true, "_damageDestructibles": true)");
    _game.RunFor(0.4f);
    EXPECT_TRUE(air);
    EXPECT_FALSE(ground);
    EXPECT_TRUE(breaker);
}

// The shot has the piercing flag set, so its end must come from the barricade itself.
TEST_F(Projectiles, BarricadesStopEvenPiercingShotsAndLoseTheWholeDamage) {
    Object& object = _game.Make(R"({"layer": "Object", "components": {"Body": {"kind": "Static"},
        "BoxCollider": {"size": [0.2, 0.2]}, "Trap_Barricade": {"_type": "Barricade"}}})");
    object.SetLocalPosition({1.3f, Row});
    _game.RunFrames();
    Trap_Barricade& barricade = *object.Get<Trap_Barricade>();
    const int before = barricade.HP();
    Ref<Projectile> shot =
        &Launch({0.8f, Row}, Right, R"("_piercesUnits": true, "_damageBarricade": true, "_damage": 2.9)");
    _game.RunFor(0.5f);
    EXPECT_FALSE(shot);
    // Barricade HP is whole, and the fraction of the damage is dropped: 2.9 takes 2, not 3. The
    // max covers a barricade that starts with less than 2 HP.
    EXPECT_EQ(barricade.HP(), std::max(0, before - 2));
}

TEST_F(Projectiles, AccelerateEachFrameUntilTheirSpeedIsReached) {
    Projectile& shot =
        Launch({0.5f, Row + 1.5f}, Right, R"("_startingSpeed": 1, "_acceleration": 10, "_moveSpeed": 3)");
    _game.RunFrames(6);
    // Six frames give five steps of acceleration, because the launch frame still moves at the
    // starting speed.
    EXPECT_NEAR(shot.CurrentSpeed(), 1.0f + 10.0f * 5.0f * TestGame::FrameTime, 0.02f);
    // Going from 1 to 3 at 10 per second takes 0.2 s, so these frames together with the earlier
    // ones must span at least that long.
    _game.RunFrames(15);
    const float reached = shot.CurrentSpeed();
    EXPECT_GE(reached, 3.0f);
    // The speed is not clamped to 3: the last step may overshoot by up to one frame's
    // acceleration, and the value then stays where it landed.
    EXPECT_LT(reached, 3.0f + 10.0f * TestGame::FrameTime + 0.001f);
    _game.RunFrames(3);
    EXPECT_EQ(shot.CurrentSpeed(), reached);

    // A zero direction is allowed: the shot stays exactly where it was put, yet its life time
    // still runs. The checks at 0.4 s and 0.6 s lie on either side of its 0.5 s.
    Ref<Projectile> still = &Launch({0.5f, Row + 1.0f}, {}, R"("_lifeTime": 0.5)");
    _game.RunFor(0.4f);
    ASSERT_TRUE(still);
    EXPECT_EQ(still->Position(), (Vector2{0.5f, Row + 1.0f}));
    _game.RunFor(0.2f);
    EXPECT_FALSE(still);
}

// Bolts add 1% of the maximum HP and harpoons 10%, both capped at 50. A bolt on 10000 HP would add
// 100 and gives 50; a harpoon on 100 HP adds 10. The robot boss takes no share at all.
TEST_F(Projectiles, BoltsAndHarpoonsAddAShareOfTheMaximumUpToACap) {
    const struct {
        std::string_view kind;
        std::string unit;
        float extra;
    } cases[]{
        {"Projectile_Bolt", R"("_maxHP": 10000)", 50.0f},
        {"Projectile_Bolt", R"("_maxHP": 100)", 1.0f},
        {"Projectile_Bolt", R"("_maxHP": 10000, "_type": "Boss_Robot")", 0.0f},
        {"Projectile_Harpoon", R"("_maxHP": 100)", 10.0f},
        {"Projectile_Harpoon", R"("_maxHP": 1000)", 50.0f},
        {"Projectile_Harpoon", R"("_maxHP": 1000, "_type": "Boss_Robot")", 0.0f},
    };
    for (const auto& each : cases) {
        // Zero resistance lets the damage arrive whole, so the sums can be compared exactly. The
        // unit's own fields go first and must not be empty, or the JSON would have two commas in a
        // row.
        Unit& unit = Spawn({3.0f, Row}, each.unit + R"(, "_physicalResistance": 0)");
        _game.RunFrames();
        Projectile& shot =
            Launch({1.0f, Row + 1.0f}, Right, R"("_damage": 2, "_piercesUnits": true)", each.kind);
        // The hit is applied by hand, with the shot far from the unit and no frame run in between,
        // so it lands exactly once. Piercing keeps the shot alive for the Destroy below.
        shot.OnHitUnit(unit);
        EXPECT_FLOAT_EQ(Lost(unit), 2.0f + each.extra) << each.kind << " " << each.unit;
        unit.Owner().Destroy();
        shot.Owner().Destroy();
        _game.RunFrames();
    }
}

TEST_F(Projectiles, DartsThrowBackOnlyFromTierThree) {
    for (const int tier : {2, 3}) {
        Unit& unit = Spawn({1.2f, Row}, R"("_maxHP": 50)");
        _game.RunFrames();
        // Fast enough to cross a unit within one step: it must hit all the same.
        const std::string fields = R"("_moveSpeed": 8, "_tier": )" + std::to_string(tier);
        Launch({0.8f, Row}, Right, fields, "Projectile_Dart");
        // The dart reaches the unit after about 0.05 s; the knockback must still be going on when
        // the state is read at 0.35 s.
        _game.RunFor(0.35f);
        EXPECT_GT(Lost(unit), 0.0f);
        EXPECT_EQ(unit.State() == Unit::UnitState::Knockback, tier == 3) << tier;
        unit.Owner().Destroy();
        _game.RunFrames();
    }
}

// At speed 2 the boulder is at 1.8 after 0.6 s, past the three weak units but short of the knight
// at 2.4. The next 0.5 s would take it to 2.8, so it meets the knight only in the second run.
TEST_F(Projectiles, BouldersCountTheirKillsAndBreakOnTheBossKnightAfterOneHit) {
    std::vector<Unit*> victims;
    for (const float x : {1.0f, 1.3f, 1.6f})
        victims.push_back(&Spawn({x, Row}, R"("_maxHP": 2)"));
    Unit& knight = Spawn({2.4f, Row}, R"("_maxHP": 100, "_type": "Boss_Knight")");
    _game.RunFrames();
    Ref<Projectile> boulder =
        &Launch({0.6f, Row}, Right, R"("_piercesUnits": true, "_damage": 5)", "Projectile_Boulder");
    const auto* const rolling = static_cast<const Projectile_Boulder*>(boulder.Get());
    _game.RunFor(0.6f);
    ASSERT_TRUE(boulder);
    EXPECT_EQ(rolling->KillCount(), 3);
    _game.RunFor(0.5f);
    EXPECT_FALSE(boulder);
    // Exactly one hit of 5, although the boulder pierces: it must break on the first contact.
    EXPECT_FLOAT_EQ(Lost(knight), 5.0f);
}

// Harpoons from a trap at the left, fired at a sturdy unit.
class Harpoons : public Projectiles {
protected:
    static constexpr Vector2 Tie{0.6f, Row};

    // The base fixture is built first, so the game and its map already exist when the trap is
    // added.
    Harpoons() {
        Object& object = _game.Make(R"({"components": {"Trap_Harpoon": {"_type": "Harpoon"}}})");
        object.SetLocalPosition(Tie);
        _trap = object.Get<Trap_Harpoon>();
        _game.RunFrames();
    }

    // The harpoon may start away from the trap but still belongs to it: `at` moves only the launch
    // point, while the trap stays at Tie.
    Projectile_Harpoon& Fire(Vector2 at = Tie) {
        Object& object = _game.Make(R"({"extends": "Prefab/Combat/TestHarpoon"})");
        auto& harpoon = *object.Get<Projectile_Harpoon>();
        harpoon.Init(at, Right, nullptr, TrapSource, *_trap);
        return harpoon;
    }

    Trap_Harpoon* _trap = nullptr;
};

TEST_F(Harpoons, OneHarpoonPullsAndASecondMakesBothHurt) {
    Unit& unit = Spawn({1.0f, Row}, R"("_maxHP": 100)");
    _game.RunFrames();
    Ref<Projectile_Harpoon> first = &Fire();
    _game.RunFor(0.3f);
    ASSERT_TRUE(first && first->IsAttachedToUnit());
    EXPECT_EQ(unit._harpoonCount, 1);
    const float afterHit = unit.HP();
    // The hit itself takes 1, and the harpoon's share adds a tenth of 100.
    EXPECT_FLOAT_EQ(Lost(unit), 1.0f + 10.0f);
    const float heldAt = unit.X();
    _game.RunFor(0.5f);
    // A single harpoon drags the unit towards the trap without costing it HP; the pull hurts only
    // once a second one is attached.
    EXPECT_EQ(unit.HP(), afterHit);
    EXPECT_LT(unit.X(), heldAt);

    // The unit has been dragged left by now, so the start is taken from its current position.
    Ref<Projectile_Harpoon> second = &Fire({unit.X() - 0.3f, Row});
    _game.RunFor(0.25f);
    ASSERT_TRUE(second && second->IsAttachedToUnit());
    EXPECT_EQ(unit._harpoonCount, 2);
    const float afterSecond = unit.HP();
    _game.RunFor(0.5f);
    // Each of the two ticks about every 0.2 s.
    const float ticks = (afterSecond - unit.HP()) / _trap->PullDamage();
    // In 0.5 s each harpoon ticks two or three times, depending on where its interval stood, which
    // makes 4 to 6 for both.
    EXPECT_GE(ticks, 4.0f);
    EXPECT_LE(ticks, 6.0f);

    // Below 2 HP the next tick finishes the unit, and every harpoon in it lets go.
    const Ref<Unit> held = &unit;
    unit.SetHP(1.5f);
    // Slightly longer than one interval of 0.2 s, so a tick is due whatever the timing was. The
    // unit may be dead or already removed by then, hence the Ref.
    _game.RunFor(0.22f);
    EXPECT_TRUE(!held || held->IsDead());
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(Harpoons, LetGoWhenTheUnitIsGoneOrTheRopeSnaps) {
    Unit& unit = Spawn({1.0f, Row}, R"("_maxHP": 100)");
    _game.RunFrames();
    Ref<Projectile_Harpoon> harpoon = &Fire();
    _game.RunFor(0.3f);
    ASSERT_TRUE(harpoon && harpoon->IsAttachedToUnit());
    unit.Owner().Destroy();
    _game.RunFrames(2);
    EXPECT_FALSE(harpoon);

    Unit& strong = Spawn({1.0f, Row}, R"("_maxHP": 100)");
    _game.RunFrames();
    Ref<Projectile_Harpoon> snapping = &Fire();
    _game.RunFor(0.3f);
    ASSERT_TRUE(snapping && snapping->IsAttachedToUnit());
    // Puts the unit 1.1 away from the trap in one go, too far for the rope. The harpoon must end
    // and also take itself off the unit's count.
    strong.SetPosition({Tie.x + 1.1f, Row});
    _game.RunFrames(2);
    EXPECT_FALSE(snapping);
    EXPECT_EQ(strong._harpoonCount, 0);

    // A miss ends after its flight time.
    Ref<Projectile_Harpoon> miss = &Fire({0.6f, Row + 1.5f});
    // The harpoon must still fly at 0.35 s and be gone at 0.45 s, so the template's flight time
    // has to lie between the two.
    _game.RunFor(0.35f);
    EXPECT_TRUE(miss);
    _game.RunFor(0.1f);
    EXPECT_FALSE(miss);
}

// No frame may run between Spawn and Update, since the point is a unit that has not had its first
// one. The hit and the update are therefore called directly, and the unit must not move at all.
TEST_F(Harpoons, DoNotPullAUnitBeforeItsFirstFrame) {
    Projectile_Harpoon& harpoon = Fire({0.6f, Row + 1.5f});
    Unit& fresh = Spawn({1.0f, Row + 1.5f}, R"("_maxHP": 100)");
    harpoon.OnHitUnit(fresh);
    EXPECT_NO_THROW(harpoon.Update());
    EXPECT_EQ(fresh.Position(), (Vector2{1.0f, Row + 1.5f}));
}

TEST_F(Projectiles, PooledFlamesAndPoisonStartFromTheirTemplateEachLaunch) {
    Pool& pool = *_game.Make(R"({"components": {"Pool": {"name": "Projectile"}}})").Get<Pool>();
    const Template& flame = _game.Define(R"({"extends": "Prefab/Combat/TestFlame"})");
    const Template& poison = _game.Define(R"({"extends": "Prefab/Combat/TestPoison"})");

    Projectile& slowed = *pool.Spawn(flame)->Get<Projectile>();
    slowed.Init({0.5f, Row + 1.5f}, Right, nullptr, TrapSource);
    slowed.SetMoveSpeed(0.5f);
    // Set after Init, this does not prolong the current flight: the flame is gone within 0.6 s, as
    // its template's 0.5 s demands.
    slowed.SetLifeTime(3.0f);
    _game.RunFor(0.6f);
    ASSERT_FALSE(slowed.Owner().IsActive());
    Projectile& again = *pool.Spawn(flame)->Get<Projectile>();
    // Getting the same object back is what gives the next checks their meaning, as a new one would
    // have the template's values anyway. They are read before Init, so they must already be
    // restored when Spawn returns.
    EXPECT_EQ(&again, &slowed);
    EXPECT_EQ(again.MoveSpeed(), 2.0f);
    EXPECT_EQ(again.LifeTime(), 0.5f);

    auto& cloud = *pool.Spawn(poison)->Get<Projectile_Poison>();
    cloud.Init({0.5f, Row + 1.0f}, Right, nullptr, TrapSource);
    cloud.SetStartingSpeed(6.0f);
    cloud.SetAcceleration(0.0f);
    _game.RunFor(0.5f);
    // The cloud shrinks as it ages and is at about half size after 0.5 s. The relaunched one must
    // start at full size again.
    EXPECT_NEAR(cloud._sprite->Scale().x, 0.5f, 0.05f);
    _game.RunFor(0.6f);
    ASSERT_FALSE(cloud.Owner().IsActive());
    auto& relaunched = *pool.Spawn(poison)->Get<Projectile_Poison>();
    relaunched.Init({0.5f, Row + 1.0f}, Right, nullptr, TrapSource);
    EXPECT_EQ(relaunched.StartingSpeed(), 2.0f);
    EXPECT_EQ(relaunched.Acceleration(), -4.0f);
    // No frame has run since Init, so the deceleration has not yet acted and the speed is still
    // the starting speed.
    EXPECT_EQ(relaunched.CurrentSpeed(), 2.0f);
    EXPECT_EQ(relaunched._sprite->Scale().x, 1.0f);
}

// How a kind's object goes away rests on its template alone: the launchers of flames and poison take them
// from the pool, and a harpoon or boulder that did not pierce would end at its first hit.
TEST(ProjectileTemplates, CarryTheirKindsClassAndHowTheyAreMade) {
    // Only the last asset folder is kept, so the prefabs are read from there and not from the
    // other folders.
    const TestGame game(
        [](EngineSettings& settings) { settings.assetFolders = {settings.assetFolders.back()}; });
    const struct {
        ProjectileType type;
        std::string_view kind;
        bool pooled;
        bool pierces;
    } cases[]{
        {ProjectileType::BoltSmall, "Projectile_Bolt", false, false},
        {ProjectileType::Dart, "Projectile_Dart", false, false},
        {ProjectileType::Flame, "Projectile_Flame", true, false},
        {ProjectileType::Necroball, "Projectile", false, false},
        {ProjectileType::Boulder, "Projectile_Boulder", false, true},
        {ProjectileType::Harpoon, "Projectile_Harpoon", false, true},
        {ProjectileType::FlameSpread, "Projectile_FlameSpread", true, false},
        {ProjectileType::Poison, "Projectile_Poison", true, false},
        {ProjectileType::Firebat, "Projectile_Firebat", false, false},
    };
    // A new projectile type stops the build until it gets a row here.
    static_assert(std::size(cases) == ToIndex(ProjectileType::Count));
    for (const auto& each : cases) {
        const std::string name = "Prefab/Projectile_" + std::string(EnumName(each.type));
        const Json file = Resources::ReadJson(name);
        const Json* const components = file.Find("components");
        ASSERT_TRUE(components && components->AsMembers()) << name;
        int kinds = 0;
        // Plain "Projectile" and each derived kind share this prefix, so a prefab that carries
        // both, or two kinds, is caught.
        for (const auto& [key, value] : *components->AsMembers())
            kinds += key.starts_with("Projectile") ? 1 : 0;
        EXPECT_EQ(kinds, 1) << name;
        const Json* const projectile = components->Find(each.kind);
        ASSERT_TRUE(projectile) << name;
        // A field that is absent, not a boolean or false reads as false, so prefabs may leave out
        // flags they do not need.
        const auto flag = [&](std::string_view field) {
            const Json* const value = projectile->Find(field);
            return value && value->AsBool() && *value->AsBool();
        };
        EXPECT_EQ(flag("_usingObjectPool"), each.pooled) << name;
        // Checked in one direction only: a row with false here does not forbid the prefab to
        // pierce.
        if (each.pierces) {
            EXPECT_TRUE(flag("_piercesUnits")) << name;
        }
        EXPECT_TRUE(components->Find("Body")) << name;
    }
}

} // namespace
} // namespace kestrune
