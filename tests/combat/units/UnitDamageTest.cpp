/*
 * Puts single units on a tiny field, harms, pushes or misplaces them, steps the game by frames or
 * seconds, and checks their health, state, sprite and whether they still exist. Where a test needs
 * a unit settled on the floor, it passes it through Ready first. Two suites run from tables: one
 * for the loss from a single hit, one for what a death leaves behind. A Ref taken before the steps
 * tells whether the unit was destroyed; the plain reference may be used afterwards only while that
 * Ref still holds. RecentDamageSources is tested with made-up times and needs no field.
 */
#include "battle/GameManager.h"
#include "combat/units/UnitScene.h"
#include "engine/animation/Animator.h"
#include "engine/controls/ProgressBar.h"
#include "engine/physics/Body.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrune {
namespace {

using State = Unit::UnitState;

class UnitDamage : public UnitScene {
protected:
    // Row 0 is the last string: At(0, 4) is the 7 at the corridor's end, At(1, 2) the lava and
    // At(1, 0) a wall.
    UnitDamage() {
        // A lava cell above the corridor's middle.
        Build({"10200", "A0007"});
    }

    // A unit that has had its first frame and its first update, which brings it up to the floor.
    Unit& Ready(Unit& unit) {
        Step(2);
        return unit;
    }
};

struct HitCase {
    const char* name;
    AttackType attack;
    int source;
    bool isPlayers;
    // Health gone after a hit of 10, with resistance and halving applied.
    float lost;
};

class UnitHit : public UnitDamage, public testing::WithParamInterface<HitCase> {};

// Physical and spike hits cost 10 x (1 - 0.5) = 5 and magic 10 x (1 - 0.25) = 7.5, while explosive
// and removal hits ignore both resistances. On the players' side an explosive hit from source 3 or
// -1 is halved to 5, but one from source 1002 costs the full 10.
TEST_P(UnitHit, TakesItsResistancesAndHalvesTrapsOnThePlayersSide) {
    const HitCase& test = GetParam();
    // With 100 health no row can kill, so Damage has to return false. The two resistances differ
    // so that using the wrong one shows up in the loss.
    const std::string fields = R"("_maxHP": 100, "_physicalResistance": 0.5, "_magicResistance": 0.25)";
    Unit& unit = Ready(test.isPlayers ? SpawnPlayerUnit(At(0, 2), fields) : Spawn(At(0, 2), fields));
    EXPECT_FALSE(unit.Damage(10.0f, test.attack, DamageType::Once, test.source));
    EXPECT_FLOAT_EQ(unit.HP(), 100.0f - test.lost);
    EXPECT_EQ(unit.LatestReceivedAttackType(), test.attack);
}

constexpr int Trap = 3;
constexpr int Consumable = 1002;
constexpr int EnemyUnit = 2003;

// TrapOnEnemy and TrapOnPlayers differ only in the side that is hit, which pins the halving to the
// players' side.
INSTANTIATE_TEST_SUITE_P(
    Hits, UnitHit,
    testing::Values(HitCase{"Physical", AttackType::Physical, EnemyUnit, false, 5.0f},
                    HitCase{"Spikes", AttackType::SpikeTrap, EnemyUnit, false, 5.0f},
                    HitCase{"Magic", AttackType::Magic, EnemyUnit, false, 7.5f},
                    HitCase{"Explosive", AttackType::Explosive, EnemyUnit, false, 10.0f},
                    HitCase{"Removal", AttackType::Removal, EnemyUnit, false, 10.0f},
                    HitCase{"TrapOnEnemy", AttackType::Explosive, Trap, false, 10.0f},
                    HitCase{"TrapOnPlayers", AttackType::Explosive, Trap, true, 5.0f},
                    HitCase{"NoSourceOnPlayers", AttackType::Explosive, -1, true, 5.0f},
                    HitCase{"ConsumableOnPlayers", AttackType::Explosive, Consumable, true, 10.0f},
                    HitCase{"UnitOnPlayers", AttackType::Magic, EnemyUnit, true, 7.5f}),
    [](const testing::TestParamInfo<HitCase>& param) { return std::string(param.param.name); });

TEST(RecentDamageSources, CountTogetherWithinThreeSecondsOfTheLastChange) {
    RecentDamageSources sources;
    sources.Add(1, 0.0f);
    sources.Add(1, 0.5f);
    // Source 1 has hit twice but is still one source.
    EXPECT_EQ(sources.Count(0.5f), 1);
    sources.Add(2, 1.0f);
    sources.Add(3, 2.0f);
    // The last change was at 2.0, so 4.9 is 2.9 s later and inside the limit, while 5.1 is 3.1 s
    // later and outside it.
    EXPECT_EQ(sources.Count(4.9f), 3);
    // More than 3 s after the last change they count for nothing, and the next hit starts a new set.
    EXPECT_EQ(sources.Count(5.1f), 0);
    sources.Add(4, 5.1f);
    EXPECT_EQ(sources.Count(5.1f), 1);
    for (int source = 5; source < 11; ++source)
        sources.Add(source, 6.0f);
    // Source 4 is just 0.9 s old and stays in the set, and sources 5 to 10 add six more, which
    // makes 7.
    EXPECT_EQ(sources.Count(6.0f), 7);
}

TEST(RecentDamageSources, ASourceHitAgainKeepsTheSetAliveForLessThanANewOne) {
    RecentDamageSources sources;
    sources.Add(1, 0.0f);
    sources.Add(2, 1.0f);
    // The same source again counts as if it had hit 1.5 s ago.
    sources.Add(2, 3.9f);
    // 3.9 - 1.5 = 2.4, so the set lives until 5.4: at 5.3 both sources count, at 5.5 neither does.
    // Counted as a fresh change, the repeat would have kept them until 6.9.
    EXPECT_EQ(sources.Count(5.3f), 2);
    EXPECT_EQ(sources.Count(5.5f), 0);
}

TEST_F(UnitDamage, HPStaysWithinItsBoundsAndAHeavyKillLeavesNoCorpse) {
    Unit& unit = Ready(Spawn(At(0, 2)));
    unit.SetHP(50.0f);
    // SetHP cuts the 50 down to this unit's maximum of 10.
    EXPECT_EQ(unit.HP(), 10.0f);
    EXPECT_TRUE(unit.Damage(100.0f, AttackType::Explosive, DamageType::Once, EnemyUnit));
    // 10 - 100 would give -90, but health stops at -10.
    EXPECT_EQ(unit.HP(), -10.0f);
    EXPECT_EQ(unit.State(), State::Dead);
    EXPECT_EQ(unit.Owner().Layer(), 0);
    // Taken while the dead unit's object still exists, so the check after the steps proves that it
    // was removed in between.
    const Ref<Unit> gone = &unit;
    Step(2);
    EXPECT_FALSE(gone);
}

// How a unit ends, by what it carried and how it died.
struct EndCase {
    const char* name;
    // Count stands for no buff at all.
    BuffType buff = BuffType::Count;
    AttackType lastHit = AttackType::Explosive;
    UnitDeathReason reason = UnitDeathReason::Damage;
    // Health the killing blow should end on. It is read only when the reason is Damage.
    float finalHP = 0.0f;
    bool leavesCorpse = false;
};

class UnitEnd : public UnitDamage, public testing::WithParamInterface<EndCase> {};

TEST_P(UnitEnd, LeavesACorpseOnlyWhenNothingTearsItApart) {
    const EndCase& test = GetParam();
    Unit& unit = Ready(Spawn(At(0, 1)));
    if (test.buff != BuffType::Count)
        unit.AddBuff(Buff(unit, test.buff, 10.0f, 0));
    if (test.reason == UnitDeathReason::Damage) {
        // The unit starts with 10 health, so a finalHP of 0 needs a hit of 10 and a finalHP of -3
        // a hit of 13.
        unit.Damage(10.0f - test.finalHP, test.lastHit, DamageType::Once, EnemyUnit);
    } else {
        // One point cannot kill, but it makes lastHit the latest attack the unit received. Dead
        // then ends the unit directly, with health left over.
        unit.Damage(1.0f, test.lastHit, DamageType::Once, EnemyUnit);
        unit.Dead(test.reason);
    }
    ASSERT_TRUE(unit.IsDead());
    const Ref<Unit> remains = &unit;
    Step(3);
    // This has to be an ASSERT: the lines below read the unit, which is valid only if the corpse
    // is still there.
    ASSERT_EQ(static_cast<bool>(remains), test.leavesCorpse);
    if (!test.leavesCorpse)
        return;
    EXPECT_TRUE(unit.GetAnimator()->IsPlaying("Dead_0"));
    EXPECT_EQ(unit._sprite->SortingOrder(), 7);
    // It fades after 5 s and is gone half a second later.
    StepFor(5.0f);
    EXPECT_TRUE(remains);
    // Removal is already booked at this point, yet the object stays alive while it fades.
    EXPECT_TRUE(unit._destroyReserved);
    StepFor(0.6f);
    EXPECT_FALSE(remains);
}

// Killed ends on exactly 0 and leaves a corpse, Overkilled ends on -3 and does not. Each remaining
// row without a corpse changes one thing from Killed, apart from HexedUnderFrost, which sets both
// a buff and a reason.
INSTANTIATE_TEST_SUITE_P(
    Deaths, UnitEnd,
    testing::Values(
        EndCase{.name = "Killed", .leavesCorpse = true},
        EndCase{
            .name = "RemovedWithItsSpawner", .reason = UnitDeathReason::SpawnerRemoved, .leavesCorpse = true},
        EndCase{.name = "Overkilled", .finalHP = -3.0f},
        EndCase{.name = "Crushed", .reason = UnitDeathReason::CrushedByBarricade},
        EndCase{.name = "Impaled", .reason = UnitDeathReason::ImpaledOnSpikedWall},
        EndCase{.name = "Removed", .lastHit = AttackType::Removal},
        EndCase{.name = "Frozen", .buff = BuffType::Frost}, EndCase{.name = "Iced", .buff = BuffType::Ice},
        EndCase{.name = "Golden", .buff = BuffType::Midas},
        EndCase{.name = "HexedUnderFrost", .buff = BuffType::Frost, .reason = UnitDeathReason::Hex},
        EndCase{.name = "StuckInAWall", .reason = UnitDeathReason::StuckInWall}),
    [](const testing::TestParamInfo<EndCase>& param) { return std::string(param.param.name); });

TEST_F(UnitDamage, SpikesTearACorpseApart) {
    Unit& unit = Ready(Spawn(At(0, 1)));
    unit.Damage(10.0f, AttackType::Physical, DamageType::Once, EnemyUnit);
    const Ref<Unit> remains = &unit;
    Step(3);
    ASSERT_TRUE(remains);
    // Damage still acts on a dead unit: a single point from spikes is enough to remove the corpse.
    unit.Damage(1.0f, AttackType::SpikeTrap, DamageType::Once, Trap);
    Step(2);
    EXPECT_FALSE(remains);
}

TEST_F(UnitDamage, AHitFlashesTheBodyWhite) {
    Unit& unit = Ready(Spawn(At(0, 1)));
    unit.Damage(1.0f, AttackType::Physical, DamageType::Once, EnemyUnit);
    // Black under the unit body's material is white.
    EXPECT_EQ(unit._sprite->GetColor(), (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(unit._sprite->GetMaterial().kind, MaterialKind::UnitBody);
    StepFor(0.1f);
    // This white is the plain tint after the flash has ended; the flash itself is the black
    // checked above.
    EXPECT_EQ(unit._sprite->GetColor(), Color::White);
}

TEST_F(UnitDamage, KnockbackIsCappedAndEndsWhenTheBodyRests) {
    Unit& unit = Ready(Spawn(At(0, 1)));
    unit.Knockback({1.0f, 0.0f}, 100000.0f, 0.0f);
    EXPECT_EQ(unit.State(), State::Knockback);
    // Velocity is set within the call, so the cap of 5 can be read before any frame has run.
    EXPECT_FLOAT_EQ(unit.GetBody()->Velocity().Length(), 5.0f);
    EXPECT_FLOAT_EQ(unit.LastKnockbackVelocity(), 5.0f);
    // A gentle push slides the unit, and its damping brings it to rest.
    Unit& pushed = Ready(SpawnPlayerUnit(At(0, 3)));
    pushed.Knockback({-1.0f, 0.0f}, 60.0f, 0.0f);
    const float startX = pushed.X();
    StepFor(2.0f);
    EXPECT_LT(pushed.X(), startX - 0.02f);
    EXPECT_EQ(pushed.State(), State::Idle);
    // The stored speed is cleared together with the Knockback state.
    EXPECT_EQ(pushed.LastKnockbackVelocity(), 0.0f);
}

TEST_F(UnitDamage, AnUpwardPushLiftsTheUnitUntilGravityBringsItDown) {
    Unit& unit = Ready(SpawnPlayerUnit(At(0, 3)));
    // 0.5 x 2 / a mass of 1: the unit leaves the ground at 1 unit a second.
    unit.Knockback({}, 0.0f, 2.0f);
    StepFor(0.05f);
    // Starting at 1 and pulled down at 10, the unit is at 0.05 - 0.5 x 10 x 0.05² = 0.0375. It
    // would land after about 0.2 s, so the later half second covers the rest of the flight.
    EXPECT_NEAR(unit.Height(), 0.0375f, 0.01f);
    // Drawn larger while aloft.
    EXPECT_NEAR(unit._sprite->Scale().x, 1.0f + unit.Height(), 1e-5f);
    EXPECT_EQ(unit.State(), State::Knockback);
    StepFor(0.5f);
    EXPECT_EQ(unit.Height(), 0.0f);
    EXPECT_EQ(unit._sprite->Scale().x, 1.0f);
    EXPECT_EQ(unit.State(), State::Idle);
}

TEST_F(UnitDamage, AUnitOverAHoleSinksShrinksAndFalls) {
    Unit& unit = Ready(Spawn(At(0, 2)));
    EXPECT_EQ(unit.Height(), 0.0f);
    const Ref<Unit> faller = &unit;
    // Placed off the hole's centre on purpose, so that the pull of the sprite towards the middle
    // can be seen as a negative local x.
    unit.SetPosition(At(1, 2) + Vector2{0.05f, 0.05f});
    StepFor(0.3f);
    ASSERT_TRUE(faller);
    EXPECT_TRUE(unit.IsFalling());
    EXPECT_EQ(unit.State(), State::Knockback);
    EXPECT_LT(unit.Height(), 0.0f);
    EXPECT_LT(unit._sprite->Scale().x, 1.0f);
    // Drawn towards the middle of the hole as it sinks.
    EXPECT_LT(unit._bodyTransform->LocalPosition().x, 0.0f);
    // Knockback does nothing to a falling unit.
    unit.Knockback({1.0f, 0.0f}, 1000.0f, 0.0f);
    EXPECT_EQ(unit.GetBody()->Velocity(), Vector2{});
    StepFor(1.5f);
    EXPECT_FALSE(faller);
}

TEST_F(UnitDamage, AUnitKeptInAWallDiesOnTheTenthFrameUnlessItIsTheRobot) {
    // The two stand 0.1 apart inside the same wall cell, and both are held as Refs because either
    // could be destroyed during the steps.
    const Ref<Unit> unit = &Spawn(At(1, 0) + Vector2{0.0f, 0.05f}, "", "TestUnit_Pinned");
    const Ref<Unit> robot =
        &Spawn(At(1, 0) - Vector2{0.0f, 0.05f}, R"("_type": "Boss_Robot")", "TestUnit_Pinned");
    // The first frame, then nine updates in the wall.
    Step(10);
    ASSERT_TRUE(unit);
    EXPECT_FALSE(unit->IsDead());
    // The eleventh step is the tenth update in the wall, the one that kills.
    Step();
    EXPECT_TRUE(unit->IsDead());
    Step(20);
    ASSERT_TRUE(robot);
    EXPECT_FALSE(robot->IsDead());
}

TEST_F(UnitDamage, AnEnemyAtAPortalGoesThroughWhateverItsState) {
    const Ref<Unit> stunned = &Spawn(At(0, 4) + Vector2{0.1f, 0.0f});
    // Stands on the same spot as the enemy, to show that the portal leaves the players' units
    // alone.
    const Ref<Unit> guard = &SpawnPlayerUnit(At(0, 4) + Vector2{0.1f, 0.0f});
    Step();
    stunned->SetStunTime(5.0f);
    EXPECT_EQ(stunned->State(), State::Stun);
    Step();
    EXPECT_TRUE(stunned->IsDead());
    EXPECT_FALSE(guard->IsDead());
    // Going through the portal leaves no corpse, unlike an ordinary kill.
    Step(2);
    EXPECT_FALSE(stunned);
}

TEST_F(UnitDamage, AHurtUnitInABattleShowsItsHealthAboveItself) {
    game.Make(R"({"components": {"Pool": {"name": "Game", "items": [{"template": "Prefab/UI/HPGauge"}]}}})");
    // Only asked whether health bars are shown.
    Object& manager = game.Make(R"({"active": false, "components": {"GameManager": {}}})");
    // Set before the hit, so that the battle is in place when the damage arrives.
    GameManager::Instance = manager.Get<GameManager>();
    Unit& unit = Ready(SpawnPlayerUnit(At(0, 2)));
    unit.Damage(4.0f, AttackType::Magic, DamageType::Once, EnemyUnit);
    const auto* const gauge = unit.Owner().GetInChildren<ProgressBar>();
    ASSERT_NE(gauge, nullptr);
    // (10 - 4) / 10 = 0.6.
    EXPECT_FLOAT_EQ(gauge->Value(), 0.6f);
    EXPECT_EQ(gauge->Owner().LocalPosition(), (Vector2{0.0f, 0.12f}));
    // Capped at 10, so the bar reads full, and it follows SetHP without another hit.
    unit.SetHP(20.0f);
    EXPECT_FLOAT_EQ(gauge->Value(), 1.0f);
    GameManager::Instance = nullptr;
}

} // namespace
} // namespace kestrune
