/*
 * Checks spike, push, spring and tar traps by watching what they do to the units on their tile. A
 * test installs a trap in the fixture's room, may raise its tier, steps frames until it has acted,
 * and then reads health, buffs, positions and clip names. The tests that loop over tiers reuse the
 * same tiles, so a pass ends by removing the trap, destroying its units and stepping a frame.
 * Expected damage comes from the trap's own DamageValue, while forces, delays and speed factors
 * are written out as numbers.
 */
#include "TrapScene.h"
#include "combat/traps/Trap_Push.h"
#include "combat/traps/Trap_Spike.h"
#include "combat/traps/Trap_Spring.h"
#include "combat/traps/Trap_Tar.h"
#include "engine/drawing/Sprite.h"

#include <cmath>

namespace kestrune {
namespace {

class AreaTraps : public TrapScene {
protected:
    AreaTraps() { BuildRoom(); }

    // Raises a trap one tier at a time to 2, then to a final tier, as the menu does.
    static void Raise(Trap& trap, int tier) {
        // Tiers are climbed in order up to 2, and 3 and 4 are alternatives after that: tier 4 is
        // set as 1, 2, 4 without passing 3. Tier 0 leaves the trap as installed.
        for (int step = 1; step <= std::min(tier, 2); ++step)
            trap.SetTier(step);
        if (tier > 2)
            trap.SetTier(tier);
    }
};

TEST_F(AreaTraps, SpikesStabWhatStandsOnThemAndBurnAtTierThree) {
    for (const int tier : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(tier);
        Trap& spike = Install(TrapType::Spike, 3, 4);
        Raise(spike, tier);
        Unit& enemy = Enemy(3, 4, R"("_maxHP": 100)");
        Step();
        const float hp = enemy.HP();
        ASSERT_TRUE(StepUntilAttack(spike));
        Step(4);
        EXPECT_EQ(ClipOf(spike), tier == 0 ? "Attack" : "Attack_" + std::to_string(tier));
        EXPECT_FLOAT_EQ(enemy.HP(), hp - spike.DamageValue());
        // Tier 4 is reached without tier 3, so it must not show the burning.
        EXPECT_EQ(enemy.FindBuff(BuffType::Flame) != nullptr, tier == 3);
        field->RemoveTrap(3, 4);
        enemy.Owner().Destroy();
        Step();
    }
}

TEST_F(AreaTraps, SpikesAlsoStabThePlayersUnitsAtHalfDamageAndTheCorpses) {
    Trap& spike = Install(TrapType::Spike, 3, 4);
    Unit& enemy = Enemy(3, 4, R"("_maxHP": 100)");
    Unit& own = SpawnPlayerUnit(At(3, 4), R"("_moveSpeed": 0, "_maxHP": 100)");
    Unit& corpse = Enemy(3, 4);
    Step();
    // As a unit that leaves a corpse lies: dead, and moved to the default layer.
    corpse.SetState(Unit::UnitState::Dead);
    corpse.Owner().SetLayer(0);
    Step();
    const std::vector<Unit*> targets = spike.FindTargetUnits();
    EXPECT_NE(std::ranges::find(targets, &corpse), targets.end());
    // The search of the other kinds passes it by.
    const std::vector<Unit*> living = spike.Trap::FindTargetUnits();
    // The qualified call bypasses the override, so the same spike is searched here with the base
    // class's rule.
    EXPECT_EQ(std::ranges::find(living, &corpse), living.end());

    const float ownHP = own.HP();
    ASSERT_TRUE(StepUntilAttack(spike));
    Step(4);
    EXPECT_FLOAT_EQ(enemy.HP(), 100.0f - spike.DamageValue());
    EXPECT_FLOAT_EQ(own.HP(), ownHP - 0.5f * spike.DamageValue());
}

TEST_F(AreaTraps, TheSpikeLightPulsesAtEveryStabEvenWithNobodyLeftToStrike) {
    Trap& spike = Install(TrapType::Spike, 3, 4);
    const Sprite& light = *spike.Owner().Find("Light")->Get<Sprite>();
    Animator& animator = *spike.GetAnimator();
    // The action is called directly with no unit spawned, so the pulse cannot depend on a target.
    spike.OnSkillAction(animator, *animator.FindClip("Attack"), 1);
    EXPECT_FLOAT_EQ(light.Scale().x, 3.0f);
    // It shrinks back in steps of 0.2 every 0.02 s and stays at 2.
    Step(2);
    const float shrinking = light.Scale().x;
    EXPECT_LT(shrinking, 3.0f);
    EXPECT_GT(shrinking, 2.0f);
    // The scale must sit a whole number of 0.2 steps above 2: 2.8 gives 0.8001, whose remainder is
    // 0.0001. The small addition keeps a value a hair under a multiple from yielding a remainder
    // near 0.2.
    EXPECT_NEAR(std::fmod(shrinking - 2.0f + 1e-4f, 0.2f), 0.0f, 1e-3f);
    // From 3 down to 2 takes five steps of 0.02 s, so 0.3 s is well past the end and shows that
    // the shrinking stops.
    StepFor(0.3f);
    EXPECT_FLOAT_EQ(light.Scale().x, 2.0f);
    EXPECT_EQ(light.Scale().y, light.Scale().x);
}

TEST_F(AreaTraps, PushesAlongTheFacingAndHurtsOnlyWithAWallTwoTilesAhead) {
    struct Case {
        int tier;
        float force;
        float delay;
    };
    for (const Case& c : {Case{0, 200.0f, 0.0f}, Case{1, 250.0f, 0.0f}, Case{2, 320.0f, 0.0f},
                          Case{3, 320.0f, 0.0f}, Case{4, 320.0f, 0.4f}}) {
        SCOPED_TRACE(c.tier);
        // Facing down from row 2, the wall of row 0 lies two tiles ahead; from row 4, floor does.
        auto& againstWall = Install<Trap_Push>(TrapType::Push, 2, 3);
        auto& inTheOpen = Install<Trap_Push>(TrapType::Push, 4, 6);
        for (Trap_Push* const push : {&againstWall, &inTheOpen})
            Raise(*push, c.tier);
        EXPECT_EQ(againstWall.PushForce(), c.force);
        EXPECT_EQ(againstWall.SkillDelay(), c.delay);
        EXPECT_TRUE(againstWall.DoesDamage());
        EXPECT_FALSE(inTheOpen.DoesDamage());

        Unit& crushed = Enemy(2, 3, R"("_maxHP": 100)");
        Unit& shoved = Enemy(4, 6, R"("_maxHP": 100)");
        Step();
        ASSERT_TRUE(StepUntilAttack(againstWall));
        // Tier 4 holds its push back for 0.4 s, so its check waits 0.55 s where the other tiers
        // wait 0.15 s.
        StepFor(c.delay + 0.15f);
        EXPECT_FLOAT_EQ(crushed.HP(), 100.0f - againstWall.DamageValue());
        EXPECT_FLOAT_EQ(shoved.HP(), 100.0f);
        EXPECT_LT(shoved.Y(), At(4, 6).y - 0.05f);
        EXPECT_NEAR(shoved.X(), At(4, 6).x, 0.02f);

        field->RemoveTrap(2, 3);
        field->RemoveTrap(4, 6);
        crushed.Owner().Destroy();
        shoved.Owner().Destroy();
        Step();
    }
}

TEST_F(AreaTraps, ABarricadeTwoTilesAheadTurnsThePushsDamageOnAndItsRemovalOff) {
    // Column 5 lies two tiles to the right of column 3. One trap is asked three times, so its
    // answer has to follow the field as it changes and not be settled at installation.
    const auto& push = Install<Trap_Push>(TrapType::Push, 4, 3, Direction::Right);
    EXPECT_FALSE(push.DoesDamage());
    Install(TrapType::Barricade, 4, 5);
    EXPECT_TRUE(push.DoesDamage());
    field->RemoveTrap(4, 5);
    Step();
    EXPECT_FALSE(push.DoesDamage());
}

TEST_F(AreaTraps, SpringsThrowUnitsAndAtTierThreeSlowThemEvenWhileStunned) {
    for (const int tier : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(tier);
        Trap& spring = Install(TrapType::Spring, 3, 4, Direction::Up);
        Raise(spring, tier);
        Unit& enemy = Enemy(3, 4, R"("_maxHP": 100)");
        Step();
        ASSERT_TRUE(StepUntilAttack(spring));
        Step(3);
        EXPECT_GT(enemy.Y(), At(3, 4).y + 0.05f);
        EXPECT_FLOAT_EQ(enemy.HP(), 100.0f);

        Unit& idler = Enemy(3, 4);
        spring.Stun(5.0f);
        // Frames with the slow are counted because it may lapse briefly between pulses: at tier 3
        // at least 41 of the 60 must have it.
        int slowedFrames = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            slowedFrames += idler.FindBuff(BuffType::Tar) != nullptr ? 1 : 0;
        }
        // Each pulse's slow lasts about until the next pulse.
        if (tier == 3) {
            EXPECT_GT(slowedFrames, 40);
        } else {
            EXPECT_EQ(slowedFrames, 0);
        }
        field->RemoveTrap(3, 4);
        enemy.Owner().Destroy();
        idler.Owner().Destroy();
        Step();
    }
}

TEST_F(AreaTraps, TarSlowsInPulsesOfItsOwnAndBurnsAtTierThree) {
    struct Case {
        int tier;
        float speed;
    };
    for (const Case& c : {Case{0, 0.65f}, Case{1, 0.55f}, Case{2, 0.45f}, Case{3, 0.45f}, Case{4, 0.45f}}) {
        SCOPED_TRACE(c.tier);
        auto& tar = Install<Trap_Tar>(TrapType::Tar, 3, 4);
        Raise(tar, c.tier);
        EXPECT_EQ(tar.SpeedMultiplier(), c.speed);
        Unit& enemy = Enemy(3, 4, R"("_maxHP": 100)");
        // A boost does not hurry it.
        tar.SetCooldownMultiplier(0.1f, 10.0f);
        Step(2);
        // This pointer serves for the first slow alone; the later check looks the buff up again,
        // since a pulse may have replaced it.
        const Buff* const slow = enemy.FindBuff(BuffType::Tar);
        ASSERT_NE(slow, nullptr);
        EXPECT_EQ(slow->MoveSpeedMultiplier, c.speed);
        // The pulses keep the slow on.
        StepFor(2.0f);
        ASSERT_NE(enemy.FindBuff(BuffType::Tar), nullptr);
        EXPECT_EQ(enemy.HP() < 100.0f, c.tier == 3);
        EXPECT_FALSE(tar.IsUsingSkill());
        // The slow comes without an attack, so the clip must still be a resting one. Four letters
        // are compared to let a suffix through.
        EXPECT_EQ(ClipOf(tar).substr(0, 4), "Idle");
        field->RemoveTrap(3, 4);
        enemy.Owner().Destroy();
        Step();
    }
}

} // namespace
} // namespace kestrune
