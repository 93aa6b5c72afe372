/*
 * Plays soul harvesters, hexes, a fortune machine and one-use consumables against real units in a
 * small hall, then checks gold, hit points, buffs and messages. The fixture writes two enemies
 * that stand still with known hit points, opens the hall and lends helpers to the tests. Placed
 * consumables go through Place, which waits for them to fire, while boost and repair act at once
 * through UseConsumableSkill. A successful use spends the skill, so SetConsumableSkill must hand
 * out a fresh one before the next. Loops that build a trap each round end it with ClearMap. The
 * sound test runs its own game instead.
 */
#include "battle/BattleScene.h"
#include "combat/traps/Trap_Barricade.h"
#include "combat/traps/Trap_Harvester.h"
#include "combat/traps/Trap_Hex.h"
#include "combat/traps/Trap_Slot.h"
#include "combat/traps/consumables/ConsumableKinds.h"
#include "combat/traps/consumables/ConsumableSkill.h"
#include "combat/units/Unit_Critter.h"
#include "core/text/TextManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/sound/MixMeter.h"
#include "engine/sound/Sound.h"
#include "map/objects/DestructibleObject.h"
#include "support/TestWave.h"
#include "ui/hud/rings/TrapRange.h"

#include <functional>

namespace kestrune {
namespace {

// A corridor under two rows of wall that carry the wall traps, with a pool of lava in the harvester's reach.
constexpr std::string_view SoulHall = R"({
    "title": "Soul Hall",
    "startGold": 90000,
    "route": [["A", "7"]],
    "field": ["1111111111111",
              "1111111111111",
              "1000020000001",
              "A000000000007",
              "1000000000001",
              "1111111111111"]
})";

// Rows count from 0 at the bottom string of the field, so row 4 is the lower of the two wall rows,
// row 3 holds the lava at column 5, and row 2 is the lane from A to 7.
constexpr int WallRow = 4;
constexpr int HarvesterCol = 5;
constexpr int HexCol = 9;
constexpr int LavaRow = 3;

// The fixture keeps the hit points and the speed of its enemies fixed, so the tests can compare
// exact numbers and know that a unit which moves was moved by something else.
class Souls : public BattleScene {
protected:
    // The templates are written before the hall opens, so the units spawned in it are built from
    // them. The field pointer is fetched last because the field belongs to the stage that
    // OpenStarted sets up.
    void SetUp() override {
        // A sturdy enemy that stands still, and one just too strong to be hexed at once.
        game.WriteAsset("Prefab/Units/Unit_Brute.json",
                        R"({"extends": "Prefab/Units/TestUnit", "components": {"Unit": {"_type": "Brute",
                            "_moveSpeed": 0, "_maxHP": 100}}})");
        // The half point above 100 matters: a hex takes 100, so this unit survives its first
        // strike with 0.5 left, where the brute's even 100 is used up.
        game.WriteAsset("Prefab/Units/Unit_Knight.json",
                        R"({"extends": "Prefab/Units/TestUnit", "components": {"Unit": {"_type": "Knight",
                            "_moveSpeed": 0, "_maxHP": 100.5}}})");
        OpenStarted(SoulHall);
        field = Field::Instance.Get();
    }

public:
    // The cases of the consumables' table call these.
    using BattleScene::BuildTrap;
    using BattleScene::manager;
    using BattleScene::SpawnAt;
    using BattleScene::StepFor;

    // Places the consumable as the tap-hold does, and plays until it has fired and gone.
    void Place(ConsumableTrapType type, int row, int col) {
        // A fatal assertion here leaves only this helper, not the test that called it, so the
        // caller's own checks still run after a placement that failed.
        ASSERT_NE(manager->InstallConsumableTrap(row, col, type), nullptr);
        // The tile's reference to the consumable empties once it has fired and removed itself. The
        // limit of 3 seconds turns one that never fires into a failure instead of an endless loop.
        ASSERT_TRUE(StepUntil([&] { return !field->GetTile(row, col)->InstalledConsumableTrap; }, 3.0f));
        Step();
    }

    // Dead units are skipped because a body can still be in the world for a while after the death;
    // counting it would spoil the checks on how many creatures a trap has made.
    static std::vector<Unit*> UnitsOf(UnitType type) {
        std::vector<Unit*> found;
        for (Unit* const unit : Units()) {
            if (unit->Type() == type && !unit->IsDead())
                found.push_back(unit);
        }
        return found;
    }

    // With no message shown yet this gives an empty text, so a comparison with an expected warning
    // fails cleanly rather than reading the back of an empty list.
    std::string LastMessage() const { return hud->Messages().empty() ? "" : hud->Messages().back().text; }

    // The level goes into the player's upgrade profile and not into a trap, so it has to be set
    // before the consumable that should profit from it is used.
    static void SetMastery(ConsumableTrapType type, int level) {
        UserProfile::UpgradeProfile()->SetUpgradeLevel(type, level);
    }

    Field* field = nullptr;
};

TEST_F(Souls, TheHarvesterPaysItsTiersBonusForEveryMarkedEnemyThatDies) {
    // Indexed by tier. Tiers 3 and 4 are two alternative final forms, which is why the bonus does
    // not keep rising: 12 for the one, and 10 for the other, the same as tier 2.
    constexpr int GoldPerSoul[] = {5, 8, 10, 12, 10};
    for (int tier = 0; tier <= 4; ++tier) {
        SCOPED_TRACE(tier);
        auto& harvester = BuildTrap<Trap_Harvester>(TrapType::Harvester, WallRow, HarvesterCol, tier);
        Unit& enemy = SpawnAt(UnitType::Brute, 2, HarvesterCol);
        // Gives the harvester time to mark the enemy; without the mark its death would pay
        // nothing.
        StepFor(0.6f);
        ASSERT_NE(enemy.FindBuff(BuffType::SoulHarvest), nullptr);
        // Any death pays, not only the harvester's own kills, which it has none of.
        enemy.Dead(UnitDeathReason::Fall);
        Step();
        // The baseline is read after the death and one more step, so gold that the death itself
        // brings is already in it. The soul pays later, and the difference is the harvester's
        // bonus alone, for example 5 at tier 0.
        const int gold = manager->Gold();
        ASSERT_TRUE(StepUntil([&] { return harvester.TotalEarnedGold() > 0; }, 2.0f));
        EXPECT_EQ(harvester.GoldBonus(), GoldPerSoul[tier]);
        EXPECT_EQ(manager->Gold() - gold, GoldPerSoul[tier]);
        EXPECT_EQ(harvester.TotalEarnedGold(), GoldPerSoul[tier]);
        ClearMap();
    }
}

TEST_F(Souls, AHarvesterPaysNothingForAnExpiredMarkOrAfterItIsSoldAndIsNotBoosted) {
    auto& harvester = BuildTrap<Trap_Harvester>(TrapType::Harvester, WallRow, HarvesterCol);
    // Marked, then carried out of reach until the mark has run out.
    Unit& wanderer = SpawnAt(UnitType::Brute, 2, HarvesterCol);
    StepFor(0.3f);
    // Six columns away from the harvester, it gets no fresh mark. The old one then has 1.3 seconds
    // to run out, and the check for a null buff proves that it did before the enemy is killed.
    wanderer.SetPosition(Field::GetTilePosition(2, 11));
    StepFor(1.3f);
    EXPECT_EQ(wanderer.FindBuff(BuffType::SoulHarvest), nullptr);
    wanderer.Dead(UnitDeathReason::Damage);
    // Longer than a soul needs to arrive, so that a zero total means no payment rather than one
    // still under way.
    StepFor(1.5f);
    EXPECT_EQ(harvester.TotalEarnedGold(), 0);

    // A soul on its way when the harvester is sold finds nothing to pay it.
    Unit& marked = SpawnAt(UnitType::Brute, 2, HarvesterCol);
    StepFor(0.3f);
    marked.Dead(UnitDeathReason::Damage);
    Step();
    // The order is the point of this part: the enemy dies while marked, one step lets its soul set
    // out, and only then does the harvester go. Removing it before the death would test nothing
    // about a soul in flight.
    field->RemoveTrap(WallRow, HarvesterCol);
    const int gold = manager->Gold();
    StepFor(1.5f);
    EXPECT_EQ(manager->Gold(), gold);

    // The sale left the wall tile empty, so a new harvester is needed there for the boost to be
    // refused by the kind of trap and not for want of one.
    BuildTrap(TrapType::Harvester, WallRow, HarvesterCol);
    EXPECT_FALSE(ConsumableTrap::ProcessInstantEffect(ConsumableTrapType::Boost,
                                                      field->GetTile(WallRow, HarvesterCol), true));
    EXPECT_EQ(LastMessage(), TextManager::GetLocalizedText("@UI_BoostCantUse"));
}

TEST_F(Souls, OnlyTheDeepHarvesterMarksEnemiesFallingIntoTheLava) {
    // Tier 0 stands for the forms before the final choice, and 3 and 4 are the two final forms, of
    // which only 3 reaches a falling enemy.
    for (const int tier : {0, 3, 4}) {
        SCOPED_TRACE(tier);
        auto& harvester = BuildTrap<Trap_Harvester>(TrapType::Harvester, WallRow, HarvesterCol, tier);
        // It starts in the lane straight below the lava tile, in the same column, so the upward
        // knock carries it in.
        Unit& faller = SpawnAt(UnitType::Brute, 2, HarvesterCol);
        // Thrown into the lava, as a push trap throws it.
        faller.Knockback({0.0f, 1.0f}, 300.0f, 3.0f);
        ASSERT_TRUE(StepUntil([&] { return faller.IsFalling(); }, 1.0f));
        const std::vector<Unit*> targets = harvester.FindTargetUnits();
        // Both questions are asked while the enemy is still falling. The target list and the sight
        // check must agree, since a trap that saw the enemy but found no target, or the reverse,
        // would misfire.
        EXPECT_EQ(std::ranges::find(targets, &faller) != targets.end(), tier == 3);
        EXPECT_EQ(harvester.IsUnitInSight(), tier == 3);
        ClearMap();
    }
}

TEST_F(Souls, TheHexTurnsAWeakEnemyIntoItsTiersCreature) {
    struct Case {
        int tier;
        UnitType creature;
        SideType side;
        bool explodes;
    };
    // Tiers 0 and 1 make a harmless critter, 2 and 4 one that explodes, and 3 a demon that fights
    // for the player, so the side changes only in that row.
    const Case cases[] = {
        {0, UnitType::Critter, SideType::Enemy, false}, {1, UnitType::Critter, SideType::Enemy, false},
        {2, UnitType::Critter, SideType::Enemy, true},  {3, UnitType::Demon, SideType::Player, false},
        {4, UnitType::Critter, SideType::Enemy, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.tier);
        auto& hex = BuildTrap<Trap_Hex>(TrapType::Hex, WallRow, HexCol, test.tier);
        Unit& victim = SpawnAt(UnitType::Peasant, 2, HexCol);
        // The victim may be destroyed while the test steps, which would leave the plain reference
        // dangling. The Ref turns false instead, and either that or a dead unit counts as turned.
        const Ref<Unit> victimRef(&victim);
        ASSERT_TRUE(StepUntil([&] { return !victimRef || victimRef->IsDead(); }, 2.0f));
        Step();
        const std::vector<Unit*> creatures = UnitsOf(test.creature);
        ASSERT_EQ(creatures.size(), 1U);
        EXPECT_EQ(creatures.front()->Side(), test.side);
        // The creature has to appear where the victim stood, within a tenth of a unit, and not at
        // the start of the route.
        EXPECT_LT(Distance(creatures.front()->Position(), Field::GetTilePosition(2, HexCol)), 0.1f);
        // The demon of tier 3 is no Unit_Critter, so the cast gives null and the check is skipped
        // for it. For critters a jump count above zero is what marks one as set to explode.
        if (auto* const critter = dynamic_cast<Unit_Critter*>(creatures.front())) {
            EXPECT_EQ(critter->JumpCountUntilExplosion() > 0, test.explodes);
        }
        EXPECT_EQ(hex.SummonedUnitType(), test.creature);
        ClearMap();
    }
}

// A level that dresses its critter as a plain unit: nothing of it can be set to explode.
class SoulsWithPlainCritters : public Souls {
protected:
    // The test framework constructs the fixture before it calls SetUp, so this template is already
    // written when the hall opens. The base class is built first, so its game exists by then.
    SoulsWithPlainCritters() {
        game.WriteAsset("Prefab/Units/Unit_Critter.json",
                        R"({"extends": "Prefab/Units/TestUnit", "components": {"Unit": {"_type": "Critter",
                            "_side": "Enemy", "_moveSpeed": 0}}})");
    }
};

TEST_F(SoulsWithPlainCritters, AnExplodingHexWhoseCreatureIsNoCritterLeavesItAsItIs) {
    // Tier 2 is one of the forms that make their critter explode, so the hex here has a reason to
    // look for the critter component that this template leaves out.
    BuildTrap(TrapType::Hex, WallRow, HexCol, 2);
    const Ref<Unit> victim(&SpawnAt(UnitType::Peasant, 2, HexCol));
    ASSERT_TRUE(StepUntil([&] { return !victim || victim->IsDead(); }, 2.0f));
    Step();
    ASSERT_EQ(UnitsOf(UnitType::Critter).size(), 1U);
    // The null cast proves that the plain template was in use; otherwise the test would pass
    // without having met the case it is about.
    EXPECT_EQ(dynamic_cast<Unit_Critter*>(UnitsOf(UnitType::Critter).front()), nullptr);
}

TEST_F(Souls, TheHexStrikesOneEnemyAnAttackAndTakesAHundredFromAStrongOne) {
    auto& hex = BuildTrap<Trap_Hex>(TrapType::Hex, WallRow, HexCol);
    Unit& exact = SpawnAt(UnitType::Brute, 2, HexCol);
    Unit& strong = SpawnAt(UnitType::Knight, 1, HexCol);
    const Ref<Unit> exactRef(&exact);
    const Ref<Unit> strongRef(&strong);
    // Waiting for the skill to begin and then to end brackets exactly one attack, so a second
    // strike cannot blur the result.
    ASSERT_TRUE(StepUntil([&] { return hex.IsUsingSkill(); }, 1.0f));
    ASSERT_TRUE(StepUntil([&] { return !hex.IsUsingSkill(); }, 2.0f));
    // One of the two was struck, the other left for the next attack.
    const bool exactFirst = !exactRef || exactRef->IsDead();
    ASSERT_TRUE(exactFirst || strongRef->HP() < 100.5f);
    // Which of the two is struck first is left open, so both outcomes are checked. If it is the
    // brute, its 100 points are used up and one critter appears while the knight keeps 100.5. If
    // it is the knight, 100.5 less 100 leaves 0.5, no critter appears and the brute is untouched.
    EXPECT_EQ(UnitsOf(UnitType::Critter).size(), exactFirst ? 1U : 0U);
    if (exactFirst) {
        EXPECT_FLOAT_EQ(strongRef->HP(), 100.5f);
    } else {
        EXPECT_FLOAT_EQ(strongRef->HP(), 0.5f);
        EXPECT_FLOAT_EQ(exactRef->HP(), 100.0f);
    }
}

TEST_F(Souls, TheHexLeavesTheBossesAndTheCrittersAlone) {
    auto& hex = BuildTrap<Trap_Hex>(TrapType::Hex, WallRow, HexCol);
    for (const UnitType type : {UnitType::Critter, UnitType::Boss_Robot, UnitType::Boss_Knight}) {
        SCOPED_TRACE(EnumName(type));
        Unit& immune = SpawnAt(type, 2, HexCol);
        Step();
        // The hex is loaded and the unit stands where other victims are turned, so seeing nobody
        // must come from the unit's kind and not from reload or distance.
        EXPECT_TRUE(hex.IsLoaded());
        EXPECT_FALSE(hex.IsUnitInSight());
        // Even struck directly, the attack finds nobody to turn.
        hex.OnSkillAction(*hex.GetAnimator(), *hex.GetAnimator()->FindClip("Attack"), 2);
        EXPECT_FALSE(immune.IsDead());
        // Clears the lane for the next kind, which the same hex then faces.
        immune.Owner().Destroy();
        Step();
    }
}

// Every consumable does its job on real units through the battle's own use of it, below and at the bonus
// mastery; each placed kind removes itself once it has fired.
TEST_F(Souls, EachConsumableDoesItsJobAndItsBonusAtMasteryTen) {
    struct Case {
        const char* name;
        ConsumableTrapType type;
        int mastery;
        std::function<void(Souls&)> run;
    };
    // These are compile-time constants passed by value, so the lambdas below can use them without
    // capturing them. A lambda with no capture reaches the battle only through its Souls argument,
    // which is why the fixture makes some inherited members public.
    constexpr int Row = 2;
    constexpr int Col = 3;
    const Case cases[] = {
        {"snare bites the nearest", ConsumableTrapType::Snare, 1,
         [](Souls& s) {
             // Both stand on the tile, but the first is at its centre and the second 0.08 to the
             // side, so nearness alone decides who loses the 30 points.
             Unit& near = s.SpawnAt(UnitType::Brute, Row, Col);
             Unit& far = s.SpawnAt(UnitType::Brute, Row, Col, {0.08f, 0.0f});
             s.Place(ConsumableTrapType::Snare, Row, Col);
             EXPECT_FLOAT_EQ(near.HP(), 70.0f);
             EXPECT_FLOAT_EQ(far.HP(), 100.0f);
             EXPECT_EQ(near.FindBuff(BuffType::SnareSlow), nullptr);
         }},
        {"snare bites twice as hard and lames", ConsumableTrapType::Snare, 10,
         [](Souls& s) {
             Unit& near = s.SpawnAt(UnitType::Brute, Row, Col);
             // Worked out: nine levels above the first give 30 times 1.54, or 46.2, and doubled
             // 92.4. The brute is left with 7.6, alive, so its slowing buff can still be
             // inspected.
             s.Place(ConsumableTrapType::Snare, Row, Col);
             // Mastery adds 6% of damage a level above the first, and the bonus doubles it.
             EXPECT_NEAR(near.HP(), 100.0f - 2.0f * 30.0f * (1.0f + 9.0f * 0.06f), 1e-3f);
             ASSERT_NE(near.FindBuff(BuffType::SnareSlow), nullptr);
             EXPECT_FLOAT_EQ(near.FindBuff(BuffType::SnareSlow)->MoveSpeedMultiplier, 0.2f);
         }},
        {"bomb throws and hurts all around, also one at its very centre", ConsumableTrapType::Bomb, 1,
         [](Souls& s) {
             // A unit exactly at the bomb's centre has no direction to be thrown in, yet it must
             // lose the same 20 points as the one beside it.
             Unit& centre = s.SpawnAt(UnitType::Brute, Row, Col);
             Unit& side = s.SpawnAt(UnitType::Brute, Row, Col, {0.1f, 0.0f});
             s.Place(ConsumableTrapType::Bomb, Row, Col);
             EXPECT_FLOAT_EQ(centre.HP(), 80.0f);
             EXPECT_FLOAT_EQ(side.HP(), 80.0f);
             // The brute's own speed is 0, so standing farther out than its starting offset can
             // only be the work of the blast.
             EXPECT_GT(side.Position().x, Field::GetTilePosition(Row, Col).x + 0.1f);
             EXPECT_EQ(side.FindBuff(BuffType::Flame), nullptr);
         }},
        {"bomb sets its victims alight", ConsumableTrapType::Bomb, 10,
         [](Souls& s) {
             Unit& victim = s.SpawnAt(UnitType::Brute, Row, Col);
             s.Place(ConsumableTrapType::Bomb, Row, Col);
             ASSERT_NE(victim.FindBuff(BuffType::Flame), nullptr);
             EXPECT_FLOAT_EQ(victim.FindBuff(BuffType::Flame)->LifeTime(), 4.0f);
         }},
        {"fear frightens enemies, not the player's own", ConsumableTrapType::Fear, 1,
         [](Souls& s) {
             Unit& enemy = s.SpawnAt(UnitType::Brute, Row, Col);
             Unit& own = s.SpawnAt(UnitType::Demon, Row, Col + 1);
             s.Place(ConsumableTrapType::Fear, Row, Col);
             ASSERT_NE(enemy.FindBuff(BuffType::Fear), nullptr);
             EXPECT_TRUE(enemy.IsFear());
             EXPECT_FLOAT_EQ(enemy.FindBuff(BuffType::Fear)->LifeTime(), 2.5f);
             EXPECT_EQ(own.FindBuff(BuffType::Fear), nullptr);
         }},
        {"fear lasts twice as long", ConsumableTrapType::Fear, 10,
         [](Souls& s) {
             Unit& enemy = s.SpawnAt(UnitType::Brute, Row, Col);
             s.Place(ConsumableTrapType::Fear, Row, Col);
             ASSERT_NE(enemy.FindBuff(BuffType::Fear), nullptr);
             // Exactly twice the 2.5 seconds at mastery 1: unlike the snare's damage, the length
             // gains nothing from the levels in between.
             EXPECT_FLOAT_EQ(enemy.FindBuff(BuffType::Fear)->LifeTime(), 5.0f);
         }},
        {"midas gilds the nearest enemy and holds it", ConsumableTrapType::Midas, 1,
         [](Souls& s) {
             Unit& near = s.SpawnAt(UnitType::Brute, Row, Col);
             Unit& far = s.SpawnAt(UnitType::Brute, Row, Col + 1);
             s.Place(ConsumableTrapType::Midas, Row, Col);
             ASSERT_NE(near.FindBuff(BuffType::Midas), nullptr);
             // A lower bound, because some of the stun may have run off while Place was still
             // stepping.
             EXPECT_GT(near.StunTime(), 4.5f);
             EXPECT_EQ(far.FindBuff(BuffType::Midas), nullptr);
         }},
        {"midas spends itself on the player's own for nothing", ConsumableTrapType::Midas, 10,
         [](Souls& s) {
             // The demon is nearest and the brute a tile away. The midas picks the demon, which
             // cannot be gilded, and does not turn to the brute instead; the check after each case
             // shows that the skill is spent all the same.
             Unit& own = s.SpawnAt(UnitType::Demon, Row, Col);
             Unit& enemy = s.SpawnAt(UnitType::Brute, Row, Col + 1);
             s.Place(ConsumableTrapType::Midas, Row, Col);
             EXPECT_EQ(own.FindBuff(BuffType::Midas), nullptr);
             EXPECT_EQ(enemy.FindBuff(BuffType::Midas), nullptr);
         }},
        {"firebat hatches an ally", ConsumableTrapType::Firebat, 1,
         [](Souls& s) {
             s.SpawnAt(UnitType::Brute, Row, Col);
             s.Place(ConsumableTrapType::Firebat, Row, Col);
             const std::vector<Unit*> bats = UnitsOf(UnitType::Firebat);
             ASSERT_EQ(bats.size(), 1U);
             EXPECT_EQ(bats.front()->Side(), SideType::Player);
         }},
        {"firebat hatches in a ring of flame", ConsumableTrapType::Firebat, 10,
         [](Souls& s) {
             Unit& enemy = s.SpawnAt(UnitType::Brute, Row, Col);
             s.Place(ConsumableTrapType::Firebat, Row, Col);
             EXPECT_EQ(UnitsOf(UnitType::Firebat).size(), 1U);
             // The flames need a moment to burn the brute, so its loss is checked after half a
             // second and only as a loss, not as an amount.
             s.StepFor(0.5f);
             EXPECT_LT(enemy.HP(), 100.0f);
         }},
        {"frost freezes all near it solid", ConsumableTrapType::Frost, 1,
         [](Souls& s) {
             Unit& enemy = s.SpawnAt(UnitType::Brute, Row, Col);
             Unit& own = s.SpawnAt(UnitType::Demon, Row, Col, {0.1f, 0.0f});
             Unit& away = s.SpawnAt(UnitType::Brute, Row, Col + 2);
             s.Place(ConsumableTrapType::Frost, Row, Col);
             // Frost takes no side: the player's demon freezes just like the enemy, where fear
             // spares it. Only the brute two tiles away stays free.
             for (const Unit* const unit : {&enemy, &own}) {
                 ASSERT_NE(unit->FindBuff(BuffType::Ice), nullptr);
                 EXPECT_FLOAT_EQ(unit->FindBuff(BuffType::Ice)->LifeTime(), 3.5f);
                 EXPECT_GT(unit->StunTime(), 3.0f);
             }
             EXPECT_EQ(away.FindBuff(BuffType::Ice), nullptr);
             EXPECT_GE(Sound::PlayCount("freeze"), 1);
         }},
        {"frost lasts twice as long", ConsumableTrapType::Frost, 10,
         [](Souls& s) {
             Unit& enemy = s.SpawnAt(UnitType::Brute, Row, Col);
             s.Place(ConsumableTrapType::Frost, Row, Col);
             ASSERT_NE(enemy.FindBuff(BuffType::Ice), nullptr);
             EXPECT_FLOAT_EQ(enemy.FindBuff(BuffType::Ice)->LifeTime(), 7.0f);
         }},
        {"boost halves a trap's reload", ConsumableTrapType::Boost, 1,
         [](Souls& s) {
             Trap& hex = s.BuildTrap(TrapType::Hex, WallRow, HexCol);
             ASSERT_TRUE(s.manager->UseConsumableSkill(WallRow, HexCol, ConsumableTrapType::Boost));
             EXPECT_FLOAT_EQ(hex.CooldownMultiplier(), 0.5f);
             // Ten seconds outlast the boost, after which the multiplier must be back at 1.
             s.StepFor(10.0f);
             EXPECT_FLOAT_EQ(hex.CooldownMultiplier(), 1.0f);
         }},
        {"boost more than triples it", ConsumableTrapType::Boost, 10,
         [](Souls& s) {
             Trap& hex = s.BuildTrap(TrapType::Hex, WallRow, HexCol);
             ASSERT_TRUE(s.manager->UseConsumableSkill(WallRow, HexCol, ConsumableTrapType::Boost));
             // The multiplier scales the reload time, so 0.3 means about 3.3 reloads in the time
             // of one.
             EXPECT_FLOAT_EQ(hex.CooldownMultiplier(), 0.3f);
         }},
        {"repair mends a barricade", ConsumableTrapType::Repair, 1,
         [](Souls& s) {
             auto& barricade = s.BuildTrap<Trap_Barricade>(TrapType::Barricade, 1, 7);
             barricade.Damage(2);
             ASSERT_TRUE(s.manager->UseConsumableSkill(1, 7, ConsumableTrapType::Repair));
             EXPECT_EQ(barricade.HP(), barricade.MaxHP());
             // A second blow after the mending must land, which shows that below the bonus mastery
             // repair restores but does not protect. The next case strikes the same blow at
             // mastery 10 and expects no loss.
             barricade.Damage(1);
             EXPECT_LT(barricade.HP(), barricade.MaxHP());
         }},
        {"repair also protects what it mends", ConsumableTrapType::Repair, 10,
         [](Souls& s) {
             auto& barricade = s.BuildTrap<Trap_Barricade>(TrapType::Barricade, 1, 7);
             barricade.Damage(2);
             ASSERT_TRUE(s.manager->UseConsumableSkill(1, 7, ConsumableTrapType::Repair));
             barricade.Damage(1);
             EXPECT_EQ(barricade.HP(), barricade.MaxHP());
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Mastery and deck are set before the skill is handed out, so each case starts with a
        // fresh, usable skill at its own level.
        SetMastery(test.type, test.mastery);
        UserProfile::StageProfile()->ConsumableDeck = test.type;
        manager->SetConsumableSkill(test.type);
        test.run(*this);
        // Not usable means the use counted and the recharge has begun. This holds even for the
        // boost case that plays on for ten seconds, so the recharge has to be longer than that.
        EXPECT_FALSE(manager->GetConsumableSkill()->IsUsable());
        ClearMap();
    }
}

TEST_F(Souls, APlacedConsumableLeavesNoRangeIndicatorBehindAndAMissingMasteryGroupGivesNoBonus) {
    // Compared with the number before the placement rather than with zero, so indicators that
    // already belong to the scene do not matter.
    const size_t indicators = World::FindAll<TrapRange>().size();
    ConsumableTrap* const snare = field->InstallConsumableTrap(2, 3, ConsumableTrapType::Snare);
    ASSERT_NE(snare, nullptr);
    Step();
    EXPECT_EQ(World::FindAll<TrapRange>().size(), indicators);
    EXPECT_EQ(snare->DamageSourceIndex(), 1000 + static_cast<int>(ConsumableTrapType::Snare));
    field->RemoveConsumableTrap(2, 3);
    Step();
    EXPECT_EQ(World::FindAll<TrapRange>().size(), indicators);

    // Tables without the bomb's mastery group: even a master's bomb deals its plain damage.
    game.WriteAsset(
        "Meta/ConsumableUpgradeData.json",
        R"({"Snare": {"icon": "icon_consumable_Snare", "values": {"cooldownBonusPerLevel": 0.01}}})");
    // The tables are read by Init, so the old instance has to go and be built again before the
    // rewritten file counts.
    DataManager::Instance.reset();
    DataManager::Init();
    SetMastery(ConsumableTrapType::Bomb, 20);
    // The recharge must equal the table's cooldown even at mastery 20, since the bomb has no group
    // to take a reduction from.
    EXPECT_FLOAT_EQ(ConsumableSkill(ConsumableTrapType::Bomb).RechargeTime(),
                    DataManager::GetConsumableTrapData(ConsumableTrapType::Bomb)->Cooldown);
    ConsumableTrap* const bomb = field->InstallConsumableTrap(2, 3, ConsumableTrapType::Bomb);
    ASSERT_NE(bomb, nullptr);
    Step();
    EXPECT_FLOAT_EQ(bomb->DamageValue(), 20.0f);
}

TEST_F(Souls, ATileThatHoldsAConsumableRefusesASecondAndThePlayerKeepsIt) {
    manager->SetConsumableSkill(ConsumableTrapType::Snare);
    ASSERT_NE(manager->InstallConsumableTrap(2, 3, ConsumableTrapType::Snare), nullptr);
    // The first placement spent the skill. A fresh one is handed out so that the last check can
    // tell a refused placement, which leaves it usable, from a successful one.
    manager->SetConsumableSkill(ConsumableTrapType::Snare);
    EXPECT_EQ(manager->InstallConsumableTrap(2, 3, ConsumableTrapType::Snare), nullptr);
    EXPECT_TRUE(manager->GetConsumableSkill()->IsUsable());
}

TEST_F(Souls, InstantConsumablesWarnWhereTheyFindNothingToWorkOn) {
    BuildTrap(TrapType::Barricade, 1, 7);
    struct Case {
        ConsumableTrapType type;
        int row;
        int col;
        const char* warning;
    };
    // The barricade at row 1, column 7 is whole and cannot be boosted, so it serves for two
    // refusals; row 2, column 3 is bare floor.
    const Case cases[] = {
        {ConsumableTrapType::Boost, 2, 3, "@UI_BoostTarget"},
        {ConsumableTrapType::Boost, 1, 7, "@UI_BoostCantUse"},
        {ConsumableTrapType::Repair, 1, 7, "@UI_HPisFull"},
        // An empty tile holds nothing to mend, and the player is told nothing.
        {ConsumableTrapType::Repair, 2, 3, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.type));
        manager->SetConsumableSkill(test.type);
        // Counted beforehand because messages from earlier cases stay in the list; silence can
        // only be seen as a count that has not grown.
        const size_t messages = hud->Messages().size();
        EXPECT_FALSE(
            ConsumableTrap::ProcessInstantEffect(test.type, field->GetTile(test.row, test.col), true));
        EXPECT_FALSE(manager->UseConsumableSkill(test.row, test.col, test.type));
        // The use that failed starts no recharge.
        EXPECT_TRUE(manager->GetConsumableSkill()->IsUsable());
        if (test.warning)
            EXPECT_EQ(LastMessage(), TextManager::GetLocalizedText(test.warning));
        else
            EXPECT_EQ(hud->Messages().size(), messages);
    }
}

// The machine that blows itself up is removed from its wall at once and starts no reload on its way out.
TEST_F(Souls, AnExplodingFortuneMachineIsGoneAndReloadsNothing) {
    auto& machine = BuildTrap<Trap_Slot>(TrapType::Slot, WallRow, HexCol);
    // The machine is destroyed during the steps below, so its end is read from the Ref and not
    // through the plain reference.
    const Ref<Trap_Slot> machineRef(&machine);
    machine.DrawResult(0);
    ASSERT_EQ(machine.Result(), Trap_Slot::ResultType::Explosion);
    machine.ResolveResult();
    // Checked without a step in between: the tile must be free as soon as the result is resolved,
    // while the object itself may take until the later check to vanish.
    EXPECT_EQ(field->GetTile(WallRow, HexCol)->_installedTrap.Get(), nullptr);
    StepFor(0.5f);
    EXPECT_FALSE(machineRef);
}

TEST_F(Souls, RepairMendsADamagedDoorAndWarnsAtAWholeOne) {
    OpenStage(R"({
        "title": "Door Hall",
        "startGold": 1000,
        "route": [["A", "7"]],
        "field": ["1111111111",
                  "A000<00007",
                  "A000<00007",
                  "1111111111"]
    })",
              LateWave);
    ASSERT_NE(manager, nullptr);
    Step();
    const std::vector<DestructibleObject*> doors = World::FindAll<DestructibleObject>();
    // The two door tiles, in rows 1 and 2 of column 4, form a single object. The test relies on
    // this by mending through the upper tile and asking again through the lower.
    ASSERT_EQ(doors.size(), 1U);
    DestructibleObject& door = *doors.front();
    manager->SetConsumableSkill(ConsumableTrapType::Repair);
    door.Damage(5.0f, AttackType::Physical, DamageType::Once);
    ASSERT_LT(door.HP(), door.MaxHP());
    ASSERT_TRUE(manager->UseConsumableSkill(2, 4, ConsumableTrapType::Repair));
    EXPECT_FLOAT_EQ(door.HP(), door.MaxHP());
    EXPECT_FALSE(manager->GetConsumableSkill()->IsUsable());

    // The successful repair spent the skill, so a new one is needed to show that a refusal at the
    // whole door leaves it usable.
    manager->SetConsumableSkill(ConsumableTrapType::Repair);
    EXPECT_FALSE(manager->UseConsumableSkill(1, 4, ConsumableTrapType::Repair));
    EXPECT_EQ(LastMessage(), TextManager::GetLocalizedText("@UI_HPisFull"));
    EXPECT_TRUE(manager->GetConsumableSkill()->IsUsable());
}

// The repair and the ice mine's freeze are heard in full, where a sound placed on the map fades to a tenth of
// its loudness far from the view.
TEST(ConsumableSounds, AreHeardInFullFarFromTheView) {
    TestGame game([](EngineSettings& settings) { settings.soundOutput = SoundOutput::Loopback; });
    DataManager::Init();
    UserProfile::Init();
    // A tenth of a second of silence, 4410 samples at 44100 a second, replaces the shatter clips
    // so that they add nothing to the measured peaks.
    platform::Wave silence{.sampleRate = 44100};
    silence.samples.assign(4410, 0);
    for (const char* const clip : {"shatter1", "shatter2"})
        game.WriteAsset(std::string("Sound/") + clip + ".wav", silence.Encode());
    for (const char* const clip : {"repair", "freeze"})
        game.WriteAsset(std::string("Sound/") + clip + ".wav", ToneFile(0.2f));
    game.Make(R"({"position": [50, 2], "components": {"Camera": {"kind": "Map"}}})");
    // Played with no place on the map, this tone gives the full loudness. The freeze uses the same
    // tone, so one reference serves both checks.
    GameConstants::PlaySFX("repair");
    game.RunFor(0.3f);
    const float full = Sound::Meter().TakePeak();
    ASSERT_GT(full, 0.0f);

    FieldData level;
    level.Field = {"11111", "10001", "A0007", "11111"};
    level.Routes = {{"A", "7"}};
    RouteInfo::Clear();
    Field& field = *Template::Load("Prefab/Terrain/Field").Instantiate().Get<Field>();
    field.Init(std::move(level));
    auto* const barricade =
        dynamic_cast<Trap_Barricade*>(field.InstallTrap(2, 2, TrapType::Barricade, Direction::Down, false));
    ASSERT_NE(barricade, nullptr);
    ConsumableTrap* const mine = field.InstallConsumableTrap(1, 2, ConsumableTrapType::Frost);
    ASSERT_NE(mine, nullptr);
    game.RunFor(0.5f);
    // Repair refuses a whole barricade, so it is damaged first.
    barricade->Damage(1);
    game.RunFor(0.5f);
    // The value is dropped on purpose: taking the peak clears what building and damaging have
    // left, so the next reading covers the repair alone.
    Sound::Meter().TakePeak();

    ASSERT_TRUE(ConsumableTrap::ProcessInstantEffect(ConsumableTrapType::Repair, field.GetTile(2, 2), false));
    EXPECT_EQ(barricade->HP(), barricade->MaxHP());
    game.RunFor(0.3f);
    // Nine tenths leaves room for small differences in mixing, yet is far above the tenth that a
    // faded sound would reach.
    EXPECT_GT(Sound::Meter().TakePeak(), 0.9f * full) << "repair";

    // The mine's event frame, as its attack clip reaches it.
    const AnimationClip attack{.name = "Attack"};
    // No unit is spawned in this game to set the mine off, so its attack event is called by hand.
    mine->OnSkillAction(*mine->GetAnimator(), attack, 0);
    game.RunFor(0.3f);
    EXPECT_GT(Sound::Meter().TakePeak(), 0.9f * full) << "freeze";
}

} // namespace
} // namespace kestrune
