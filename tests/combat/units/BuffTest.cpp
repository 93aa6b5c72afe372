/*
 * Checks buffs by adding them to units in a one-row room, stepping frames and reading back speed,
 * HP, colour or state. Most tests start from a still player's unit with 100 HP, so lost health can
 * be read straight off as damage. Several buffs are added without a frame in between where a test
 * compares exact lifetimes; elsewhere the stepped time decides which ticks, endings and copies
 * have happened.
 */
#include "combat/traps/Trap_Harvester.h"
#include "combat/units/UnitScene.h"

#include <gtest/gtest.h>

#include <array>

namespace kestrune {
namespace {

// Damage source for the ticks and blows below. A player's unit takes half of a tick from it, so a
// poison of 2.0 costs 1 HP each time.
constexpr int TrapSource = 4;

class Buffs : public UnitScene {
protected:
    Buffs() { Build({"A000000007"}); }

    // A player's unit, which stands still, with the first frames behind it.
    Unit& Guard(float x, std::string_view fields = R"("_maxHP": 100)") {
        Unit& unit = SpawnPlayerUnit({x, At(0, 0).y}, fields);
        Step(2);
        return unit;
    }

    // A harvester that only stands there.
    static Trap_Harvester& Harvester(Vector2 at) {
        // The object is switched off before the component is added, so the harvester is never on
        // an active object.
        Object& object = World::Create("Harvester");
        object.SetActive(false);
        object.SetLocalPosition(at);
        return object.Add<Trap_Harvester>();
    }

    // Lasts 4 s at tier 0 and deals 0.333 every 0.5 s. The stacking test depends on both the
    // lifetime and the damage.
    static Buff Flame(Unit& unit) {
        return Buff(unit, BuffType::Flame, 4.0f, 0).SetDamageOverTime(0.5f, 0.333f, TrapSource);
    }
};

// Stacking depends on the time left. After 1 s, 3.0 s remain, so the second flame adds 0.333; the
// third comes at 4.0 s left and adds nothing. After another 0.6 s, 3.4 s remain and the damage
// rises to 0.999; the next sum, 1.332, is cut to 1.0.
TEST_F(Buffs, AFlameOnABurningUnitBurnsHotterUpToTheCap) {
    Unit& unit = Guard(0.5f);
    unit.AddBuff(Flame(unit));
    StepFor(1.0f);
    unit.AddBuff(Flame(unit));
    // The reference is kept through the later calls: another flame changes the stored buff in
    // place instead of putting a new one in its stead.
    const Buff& burn = *unit.FindBuff(BuffType::Flame);
    EXPECT_NEAR(burn.DamagePerTick, 0.666f, 1e-5f);
    EXPECT_FLOAT_EQ(burn.RemainLifeTime(), 4.0f);
    // With more than 3.5 s left a flame only refreshes the burn.
    unit.AddBuff(Flame(unit));
    EXPECT_NEAR(burn.DamagePerTick, 0.666f, 1e-5f);
    StepFor(0.6f);
    unit.AddBuff(Flame(unit));
    EXPECT_NEAR(burn.DamagePerTick, 0.999f, 1e-5f);
    StepFor(0.6f);
    unit.AddBuff(Flame(unit));
    EXPECT_FLOAT_EQ(burn.DamagePerTick, 1.0f);
}

TEST_F(Buffs, OnlyAHigherTierReplacesAndDifferentTypesMultiply) {
    Unit& unit = Guard(0.5f);
    const float speed = unit.MoveSpeed();
    unit.AddBuff(Buff(unit, BuffType::Tar, 1.0f, 0).SetStatBonus(0.5f, 1.0f, 1.0f));
    // The higher tier wins although it slows less, 0.8 against 0.5; strength is not compared.
    unit.AddBuff(Buff(unit, BuffType::Tar, 2.0f, 1).SetStatBonus(0.8f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(unit.AdjustedMoveSpeed(), 0.8f * speed);
    EXPECT_EQ(unit.FindBuff(BuffType::Tar)->Tier(), 1);
    // Longer and stronger but of a lower tier, so it is dropped whole: neither its 0.1 nor its 9 s
    // reaches the buff in place.
    unit.AddBuff(Buff(unit, BuffType::Tar, 9.0f, 0).SetStatBonus(0.1f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(unit.AdjustedMoveSpeed(), 0.8f * speed);
    EXPECT_FLOAT_EQ(unit.FindBuff(BuffType::Tar)->RemainLifeTime(), 2.0f);
    unit.AddBuff(Buff(unit, BuffType::SnareSlow, 1.0f, 0).SetStatBonus(0.5f, 0.5f, 2.0f));
    // Two types multiply: 0.8 from the tar times 0.5 from the snare gives 0.4.
    EXPECT_FLOAT_EQ(unit.AdjustedMoveSpeed(), 0.4f * speed);
    EXPECT_FLOAT_EQ(unit.AttackSpeedMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(unit.ReceivedDamageMultiplier(), 2.0f);
}

TEST_F(Buffs, OneEndingLeavesTheOthersTickingAndItsTypeFreeForTheNext) {
    Unit& unit = Guard(0.5f);
    const float speed = unit.MoveSpeed();
    unit.AddBuff(Buff(unit, BuffType::Frost, 0.3f, 0).SetStatBonus(0.5f, 1.0f, 1.0f));
    unit.AddBuff(Buff(unit, BuffType::Poison, 2.0f, 0).SetDamageOverTime(0.25f, 2.0f, TrapSource));
    unit.AddBuff(Buff(unit, BuffType::RaiseDead, 2.0f, 0).SetStatBonus(0.8f, 1.0f, 1.0f));
    StepFor(0.4f);
    EXPECT_EQ(unit.FindBuff(BuffType::Frost), nullptr);
    EXPECT_FLOAT_EQ(unit.AdjustedMoveSpeed(), 0.8f * speed);
    // The second frost must start afresh after the first has ended: 0.25 times the remaining 0.8
    // gives 0.2 of the speed.
    unit.AddBuff(Buff(unit, BuffType::Frost, 0.3f, 0).SetStatBonus(0.25f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(unit.AdjustedMoveSpeed(), 0.2f * speed);
    StepFor(0.4f);
    EXPECT_EQ(unit.FindBuff(BuffType::Frost), nullptr);
    EXPECT_FLOAT_EQ(unit.AdjustedMoveSpeed(), 0.8f * speed);
    // The poison on the slot between the two kept ticking: at 0.25, 0.5 and 0.75 s, halved as the trap's.
    EXPECT_FLOAT_EQ(unit.HP(), 97.0f);
}

TEST_F(Buffs, ABuffThatRunsOutInAFrameDealsNoLastTick) {
    Unit& unit = Guard(0.5f);
    // The interval is far shorter than the lifetime, so ticks would be due within the frame; the
    // buff's end has to be handled before them for the HP to stay at 100.
    unit.AddBuff(Buff(unit, BuffType::Poison, 0.01f, 0).SetDamageOverTime(0.001f, 5.0f, TrapSource));
    Step();
    EXPECT_EQ(unit.FindBuff(BuffType::Poison), nullptr);
    EXPECT_EQ(unit.HP(), 100.0f);
}

TEST_F(Buffs, TicksHurtTheOwnerUntilTheBuffEnds) {
    Unit& unit = Guard(0.5f);
    unit.AddBuff(Buff(unit, BuffType::Poison, 1.0f, 0).SetDamageOverTime(0.25f, 2.0f, TrapSource));
    StepFor(1.5f);
    // Ticks at 0.25, 0.5 and 0.75 s, halved on the player's side as the trap's; the one due at 1 s is too
    // late.
    EXPECT_FLOAT_EQ(unit.HP(), 97.0f);
}

TEST_F(Buffs, TintTheBodyAndTakeTheirEffectsAlongWhenTheyEnd) {
    Unit& unit = Guard(0.5f);
    Object& frost = game.Make("{}");
    // The tint is what is taken away from white: 1 - 0.4, 1 - 0.2 and 1 - 0 give the 0.6, 0.8, 1.0
    // expected below.
    unit.AddBuff(Buff(unit, BuffType::Frost, 0.5f, {0.4f, 0.2f, 0.0f}, 0));
    unit.AddBuffEffect(BuffType::Frost, frost);
    EXPECT_TRUE(unit.HasBuff(BuffType::Frost));
    // Under the unit body's material the missing red and green turn the body blue.
    EXPECT_EQ(unit._sprite->GetColor(), (Color{0.6f, 0.8f, 1.0f, 1.0f}));
    // A Ref turns empty when its object is destroyed, so it can be asked after the buff ends, when
    // the plain reference can no longer be used.
    const Ref<Object> effect = &frost;
    StepFor(0.6f);
    EXPECT_EQ(unit.FindBuff(BuffType::Frost), nullptr);
    EXPECT_FALSE(unit.HasBuff(BuffType::Frost));
    EXPECT_FALSE(effect);
    EXPECT_EQ(unit._sprite->GetColor(), Color::White);
}

TEST_F(Buffs, FearMakesTheUnitFleeUntilItEnds) {
    Unit& unit = Guard(0.5f);
    Buff fear(unit, BuffType::Fear, 0.5f, 0);
    fear._fear = true;
    unit.AddBuff(fear);
    EXPECT_TRUE(unit.IsFear());
    // Adding the buff sets the fear at once, but the state changes in the unit's next update.
    EXPECT_EQ(unit.State(), Unit::UnitState::Idle);
    Step();
    EXPECT_EQ(unit.State(), Unit::UnitState::Move);
    StepFor(0.5f);
    EXPECT_FALSE(unit.IsFear());
}

TEST_F(Buffs, SpreadingCopiesLiveShorterEachGenerationUntilTheyStop) {
    // A row of units 0.12 apart, each within reach of its neighbours only.
    std::array<Unit*, 8> row{};
    for (size_t i = 0; i < row.size(); ++i)
        row[i] = &Guard(0.36f + 0.12f * static_cast<float>(i));
    // In the air and 0.05 from the first unit, so well within reach: its layer, not its distance,
    // keeps the poison off it.
    Unit& flyer = Spawn({0.36f, At(0, 0).y + 0.05f}, R"("_side": "Player")", "TestUnit", "Air");
    Step(2);
    row[0]->AddBuff(Buff(*row[0], BuffType::Poison, 4.0f, 0).SetSpread(0.1f, 0.15f, 0.75f, 1.0f));
    StepFor(1.2f);
    // The first copy keeps 0.75 of the life, each later one 0.8: 4 to 3, then 2.4, 1.92 and so on.
    // At 0.98304 the life is below the 1.0 given to SetSpread, so the seventh unit passes nothing
    // to the eighth.
    const std::array<float, 7> lives{4.0f, 3.0f, 2.4f, 1.92f, 1.536f, 1.2288f, 0.98304f};
    for (size_t i = 0; i < lives.size(); ++i) {
        const Buff* const buff = row[i]->FindBuff(BuffType::Poison);
        ASSERT_NE(buff, nullptr) << "unit " << i;
        EXPECT_NEAR(buff->LifeTime(), lives[i], 1e-4f) << "unit " << i;
    }
    EXPECT_EQ(row[7]->FindBuff(BuffType::Poison), nullptr);
    EXPECT_EQ(flyer.FindBuff(BuffType::Poison), nullptr);
}

TEST_F(Buffs, ADeadOwnerSpreadsNothing) {
    // Spawned without the 100 HP of the other guards, since the blow below has to kill it. The
    // neighbour is 0.1 away, inside the reach of 0.15.
    Unit& owner = Guard(0.5f, "");
    Unit& neighbour = Guard(0.6f);
    owner.AddBuff(Buff(owner, BuffType::Poison, 4.0f, 0).SetSpread(0.1f, 0.15f, 0.75f, 1.0f));
    owner.Damage(100.0f, AttackType::Magic, DamageType::Once, TrapSource);
    StepFor(0.5f);
    EXPECT_EQ(neighbour.FindBuff(BuffType::Poison), nullptr);
}

TEST_F(Buffs, TheNearerHarvesterTakesTheSoulAndAGoneOneTakesNone) {
    Unit& unit = Guard(0.5f);
    Trap_Harvester& far = Harvester({2.0f, 0.12f});
    Trap_Harvester& near = Harvester({0.7f, 0.12f});
    // Both buffs have tier 0, so distance decides: the far harvester is 1.5 away along the row,
    // the near one 0.2.
    unit.AddBuff(Buff(unit, BuffType::SoulHarvest, 5.0f, 0).SetHarvester(far));
    unit.AddBuff(Buff(unit, BuffType::SoulHarvest, 5.0f, 0).SetHarvester(near));
    EXPECT_EQ(unit.FindBuff(BuffType::SoulHarvest)->Harvester.Get(), &near);
    // Sold before the unit dies: the soul goes nowhere.
    near.Owner().Destroy();
    Step();
    EXPECT_FALSE(unit.FindBuff(BuffType::SoulHarvest)->Harvester);
    // Twice the unit's 100 HP, enough to kill even if the damage is halved.
    EXPECT_TRUE(unit.Damage(200.0f, AttackType::Magic, DamageType::Once, TrapSource));
    Step(2);
}

} // namespace
} // namespace kestrune
