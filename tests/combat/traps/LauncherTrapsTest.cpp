/*
 * Fires dart, bolt, harpoon and inferno traps in a small test room and checks the shots, damage,
 * buffs and animation clips that follow. A test either calls Fire, which runs the trap's attack
 * effect at once, or places an enemy and steps the game until the trap attacks by itself. Shots
 * are then collected from the whole world, not per trap, so the loops that install a new trap for
 * each tier remove the old one and let time pass before the next. Most shot counts are exact, and
 * a leftover projectile would break them.
 */
#include "TrapScene.h"
#include "combat/projectiles/Projectile_Flame.h"
#include "combat/projectiles/Projectile_FlameSpread.h"
#include "combat/projectiles/Projectile_Harpoon.h"
#include "combat/traps/Trap_Bolt.h"
#include "combat/traps/Trap_Dart.h"
#include "combat/traps/Trap_Harpoon.h"
#include "combat/traps/Trap_Inferno.h"
#include "engine/scene/World.h"

#include <cmath>

namespace kestrune {
namespace {

class LauncherTraps : public TrapScene {
protected:
    // Goes through tiers 1 and 2 one at a time and then jumps straight to 3 or 4, so the last two
    // are alternatives and not successive steps. Tier 4 gives SetTier(1), SetTier(2), SetTier(4);
    // tier 0 makes no call at all.
    static void Raise(Trap& trap, int tier) {
        for (int step = 1; step <= std::min(tier, 2); ++step)
            trap.SetTier(step);
        if (tier > 2)
            trap.SetTier(tier);
    }

    // The effect of one event frame of the attack clip, or of another clip.
    static void Fire(Trap& trap, std::string_view clipName = "Attack") {
        // Calls the trap's handler directly, without waiting for a cooldown or for the clip to
        // reach its event. The clip name must exist in the trap's animator, because the result of
        // FindClip is dereferenced.
        Animator& animator = *trap.Owner().Get<Animator>();
        trap.OnSkillAction(animator, *animator.FindClip(clipName), 1);
    }

    // The returned vector is a snapshot, so a test may destroy the shots while looping over it.
    // The default type gathers projectiles of any kind.
    template <class T = Projectile>
    static std::vector<T*> Flying() {
        return World::FindAll<T>();
    }

    // The angle between two directions, in radians.
    static float Between(Vector2 a, Vector2 b) {
        // Takes atan2 of the cross and dot products, so neither vector needs unit length and the
        // sign of the turn is dropped. For (1, 0) and (0, 1) the cross is 1 and the dot 0, which
        // gives a quarter turn, about 1.571.
        return std::abs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y));
    }
};

TEST_F(LauncherTraps, DartsLeaveTheTwoBarrelsInTurnWithinTheirSpread) {
    BuildRoom();
    auto& dart = Install<Trap_Dart>(TrapType::Dart, 3, 6, Direction::Left);
    // No frame is stepped between the three shots or before the checks, so the darts are still at
    // their barrels when their positions are read.
    Fire(dart);
    Fire(dart);
    Fire(dart);
    const std::vector<Projectile*> darts = Flying();
    ASSERT_EQ(darts.size(), 3U);
    // Facing left, the barrels' x offsets become y offsets.
    const Vector2 origin = dart.Owner().WorldPosition();
    // The third dart is back at the first barrel's offset, which shows the alternation. Matching
    // by index relies on the darts being listed in the order they were fired.
    for (const auto& [index, y] : {std::pair{0, -0.02f}, {1, 0.02f}, {2, -0.02f}}) {
        const Projectile& shot = *darts[static_cast<size_t>(index)];
        EXPECT_NEAR(shot.Owner().WorldPosition().x, origin.x - 0.12f, 1e-5f);
        EXPECT_NEAR(shot.Owner().WorldPosition().y, origin.y + y, 1e-5f);
        EXPECT_LE(Between(shot.FlightDirection(), {-1.0f, 0.0f}), 0.1f + 1e-5f);
        EXPECT_EQ(shot.Damage(), dart.DamageValue());
    }
}

TEST_F(LauncherTraps, DartsHitTheEnemyAheadAndOnlyTierThreeDartsKnockBack) {
    BuildRoom();
    for (const int tier : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(tier);
        auto& dart = Install<Trap_Dart>(TrapType::Dart, 5, 4, Direction::Down);
        Raise(dart, tier);
        Unit& enemy = Enemy(3, 4, R"("_maxHP": 100)");
        Step();
        ASSERT_TRUE(StepUntilAttack(dart));
        Step(2);
        const std::vector<Projectile*> darts = Flying();
        ASSERT_EQ(darts.size(), 1U);
        // Only a tier 3 trap hands its tier on to the dart; a tier 4 dart reports 0 like the lower
        // ones.
        EXPECT_EQ(darts[0]->Tier(), tier == 3 ? 3 : 0);
        StepFor(0.4f);
        // Equality, not just a loss of health: exactly one dart must have landed by now, at its
        // full damage.
        EXPECT_FLOAT_EQ(enemy.HP(), 100.0f - dart.DamageValue());
        // With nobody left to shoot, it reloads through its loading clip and waits.
        enemy.Owner().Destroy();
        StepFor(dart.Cooldown() + 0.2f);
        EXPECT_TRUE(dart.IsLoaded());
        EXPECT_EQ(ClipOf(dart), tier == 0 ? "Load" : "Load_" + std::to_string(tier));
        field->RemoveTrap(5, 4);
        Step();
    }
}

TEST_F(LauncherTraps, BoltsFlyInARowOfThreeOrFiveAtTierThree) {
    BuildRoom();
    // Tier 4 is back to three bolts, so the wider row must not be treated as "tier 3 and above".
    for (const auto& [tier, count] : {std::pair{0, 3U}, {2, 3U}, {3, 5U}, {4, 3U}}) {
        SCOPED_TRACE(tier);
        auto& bolt = Install<Trap_Bolt>(TrapType::Bolt, 5, 4, Direction::Down);
        Raise(bolt, tier);
        Unit& enemy = Enemy(3, 4, R"("_maxHP": 100)");
        Step();
        ASSERT_TRUE(StepUntilAttack(bolt));
        Step(2);
        const std::vector<Projectile*> bolts = Flying();
        ASSERT_EQ(bolts.size(), count);
        for (const Projectile* const shot : bolts) {
            // Compared exactly, since bolts have no random spread, unlike the darts, which may
            // stray by 0.1 radians.
            EXPECT_EQ(shot->FlightDirection(), (Vector2{0.0f, -1.0f}));
            EXPECT_EQ(shot->Damage(), bolt.DamageValue());
        }
        // The middle one meets the enemy; the outer ones pass beside it.
        StepFor(0.4f);
        EXPECT_LT(enemy.HP(), 100.0f);
        field->RemoveTrap(5, 4);
        enemy.Owner().Destroy();
        Step();
    }
}

TEST_F(LauncherTraps, ABoltTrapThatAlwaysRechargesNeverPlaysItsLoadingClipAfterAnAttack) {
    // A chance of 1 makes the instant recharge certain, so the test does not depend on luck.
    game.WriteAsset(
        "Prefab/Traps/Trap_Bolt.json",
        R"({"extends": "Prefab/TestTraps/Trap_Bolt", "components": {"Trap_Bolt": {"_instantRechargeChance": 1}}})");
    BuildRoom();
    auto& bolt = Install<Trap_Bolt>(TrapType::Bolt, 5, 4, Direction::Down);
    // The very first load still plays the clip.
    StepFor(0.2f);
    Enemy(3, 4, R"("_maxHP": 1000)");
    for (int attack = 0; attack < 3; ++attack) {
        ASSERT_TRUE(StepUntilAttack(bolt));
        for (int frame = 0; frame < 20 && bolt.IsUsingSkill(); ++frame) {
            Step();
            // Comparing four letters also catches the tiered names, such as "Load_3".
            EXPECT_NE(ClipOf(bolt).substr(0, 4), "Load");
        }
        EXPECT_TRUE(bolt.IsLoaded());
    }
}

TEST_F(LauncherTraps, HarpoonsAimAtTheFirstTargetsAndTierThreeFiresTwo) {
    BuildRoom({"111111111", "100000001", "100000001", "A00000007", "100000001", "100000001", "111111111"});
    auto& harpoon = Install<Trap_Harpoon>(TrapType::Harpoon, 5, 4, Direction::Down);
    // The long stun keeps the trap from attacking by itself, so every harpoon counted comes from a
    // call to Fire.
    harpoon.Stun(100.0f);
    Enemy(3, 4);
    Step();
    // A target straight ahead: straight down.
    Fire(harpoon);
    ASSERT_EQ(Flying<Projectile_Harpoon>().size(), 1U);
    EXPECT_LT(Between(Flying<Projectile_Harpoon>()[0]->FlightDirection(), {0.0f, -1.0f}), 1e-4f);
    // An event of the reload clip only makes its sound.
    Fire(harpoon, "Load");
    EXPECT_EQ(Flying<Projectile_Harpoon>().size(), 1U);
    // Clears the earlier shot, so that the two counted below come from the tier 3 volley alone.
    for (Projectile_Harpoon* const shot : Flying<Projectile_Harpoon>())
        shot->Owner().Destroy();
    Step();

    Raise(harpoon, 3);
    harpoon.Stun(100.0f);
    Fire(harpoon);
    const std::vector<Projectile_Harpoon*> pair = Flying<Projectile_Harpoon>();
    ASSERT_EQ(pair.size(), 2U);
    const Vector2 origin = harpoon.Owner().WorldPosition();
    EXPECT_NEAR(pair[0]->Owner().WorldPosition().x, origin.x + 0.05f, 1e-5f);
    EXPECT_NEAR(pair[1]->Owner().WorldPosition().x, origin.x - 0.05f, 1e-5f);
    // The first flies at the target, the second nearly straight down.
    // Aimed from the trap's centre, whichever muzzle it leaves.
    const Vector2 toTarget = (At(3, 4) - origin).Normalized();
    EXPECT_LT(Between(pair[0]->FlightDirection(), toTarget), 1e-4f);
    // With only one enemy in the room the second harpoon has no target of its own; it may stray up
    // to 0.05 radians, about 3 degrees.
    EXPECT_LE(Between(pair[1]->FlightDirection(), {0.0f, -1.0f}), 0.05f + 1e-5f);
}

TEST_F(LauncherTraps, AHarpoonAimsStraightAtATargetOffToTheSide) {
    BuildRoom({"111111111", "100000001", "100000001", "A00000007", "100000001", "100000001", "111111111"});
    auto& harpoon = Install<Trap_Harpoon>(TrapType::Harpoon, 5, 4, Direction::Down);
    harpoon.Stun(100.0f);
    // Two tiles down and two to the right: 45 degrees off the facing, and inside the test range.
    Unit& enemy = Enemy(4, 4);
    Step();
    enemy.SetPosition(harpoon.Position() + Vector2{0.1f, -0.1f});
    Step();
    Fire(harpoon);
    ASSERT_EQ(Flying<Projectile_Harpoon>().size(), 1U);
    const Vector2 direction = Flying<Projectile_Harpoon>()[0]->FlightDirection();
    // Both ends are read after the last step, so the expected direction uses the enemy's actual
    // position even if that frame moved it.
    const Vector2 toTarget = (enemy.Owner().WorldPosition() - harpoon.Owner().WorldPosition()).Normalized();
    EXPECT_LT(Between(direction, toTarget), 1e-4f);
}

TEST_F(LauncherTraps, HarpoonTiersPullHarder) {
    BuildRoom();
    auto& harpoon = Install<Trap_Harpoon>(TrapType::Harpoon, 5, 4);
    struct Case {
        int tier;
        float damage;
        float force;
    };
    // One trap climbs through all the cases, so their order matters; tier 0 is checked as
    // installed. Pull strength stops growing at tier 2.
    for (const Case& c : {Case{0, 0.5f, 110.0f}, Case{1, 1.0f, 200.0f}, Case{2, 2.0f, 400.0f},
                          Case{3, 2.0f, 400.0f}, Case{4, 2.0f, 400.0f}}) {
        if (c.tier > 0)
            harpoon.SetTier(c.tier);
        EXPECT_EQ(harpoon.PullDamage(), c.damage);
        EXPECT_EQ(harpoon.PullForcePerSecond(), c.force);
    }
}

TEST_F(LauncherTraps, AHarpoonHoldsItsAttackWhileItPullsAndHurtsTheVictim) {
    BuildRoom();
    auto& harpoon = Install<Trap_Harpoon>(TrapType::Harpoon, 5, 4, Direction::Down);
    Unit& enemy = Enemy(3, 4, R"("_maxHP": 100)");
    Step();
    ASSERT_TRUE(StepUntilAttack(harpoon));
    StepFor(0.3f);
    ASSERT_GT(enemy._harpoonCount, 0);
    EXPECT_EQ(ClipOf(harpoon), "Pull");
    EXPECT_TRUE(harpoon.IsUsingSkill());
    EXPECT_LT(enemy.HP(), 100.0f);
    // It neither reloads nor fires again until the rope lets go.
    for (int frame = 0; frame < 300 && enemy._harpoonCount > 0; ++frame) {
        EXPECT_TRUE(harpoon.IsUsingSkill());
        EXPECT_EQ(Flying<Projectile_Harpoon>().size(), 1U);
        Step();
    }
    EXPECT_EQ(enemy._harpoonCount, 0);
    Step();
    // Then its reload begins.
    EXPECT_FALSE(harpoon.IsUsingSkill());
    EXPECT_EQ(ClipOf(harpoon), "Idle");
    EXPECT_FALSE(harpoon.IsLoaded());
}

TEST_F(LauncherTraps, AFlameStreamIsTenOrTwentyTwoVolleysOfThreeAndAStunCutsItShort) {
    // Flames that stand still and live 3 seconds stay in the world until the stream is over, so
    // one count at the end covers every volley.
    game.WriteAsset(
        "Prefab/Projectile_Flame.json",
        R"({"extends": "Prefab/TestTraps/Projectile_Flame", "components": {"Projectile_Flame": {"_moveSpeed": 0, "_lifeTime": 3}}})");
    game.WriteAsset(
        "Prefab/Projectile_FlameSpread.json",
        R"({"extends": "Prefab/TestTraps/Projectile_FlameSpread", "components": {"Projectile_FlameSpread": {"_moveSpeed": 0, "_lifeTime": 3}}})");
    BuildRoom();
    // The counts are volleys times three: 10 volleys give 30 flames and 22 give 66. Tier 4 fires
    // the spreading kind instead of the plain one, hence its zero.
    for (const auto& [tier, flames, spread] :
         {std::tuple{0, 30U, 0U}, {2, 30U, 0U}, {3, 66U, 0U}, {4, 0U, 30U}}) {
        SCOPED_TRACE(tier);
        auto& inferno = Install<Trap_Inferno>(TrapType::Inferno, 5, 4);
        Raise(inferno, tier);
        inferno.Stun(100.0f);
        inferno.StunTime = 0.0f;
        Fire(inferno);
        // Allows 0.05 seconds a volley plus a margin: 22 volleys need 1.1 seconds, so the wait is
        // 1.2, well inside the flames' 3 seconds.
        StepFor(0.05f * static_cast<float>(inferno.TickCount()) + 0.1f);
        EXPECT_EQ(Flying<Projectile_Flame>().size(), flames);
        EXPECT_EQ(Flying<Projectile_FlameSpread>().size(), spread);
        field->RemoveTrap(5, 4);
        // Outlasts the 3 second lifetime, so the next tier starts counting from none.
        StepFor(3.2f);
    }

    auto& inferno = Install<Trap_Inferno>(TrapType::Inferno, 5, 4);
    Fire(inferno);
    StepFor(0.1f);
    inferno.Stun(1.0f);
    // Counted right after the stun, about 0.1 seconds into the stream. The next 0.3 seconds would
    // have room for several more volleys, yet the number must not change, and no flame expires in
    // that time.
    const size_t fired = Flying<Projectile_Flame>().size();
    EXPECT_LT(fired, 30U);
    StepFor(0.3f);
    EXPECT_EQ(Flying<Projectile_Flame>().size(), fired);
}

TEST_F(LauncherTraps, FlamesSetTheEnemyAheadBurning) {
    BuildRoom();
    for (const int tier : {0, 3, 4}) {
        SCOPED_TRACE(tier);
        auto& inferno = Install<Trap_Inferno>(TrapType::Inferno, 5, 4);
        Raise(inferno, tier);
        Unit& enemy = Enemy(4, 4, R"("_maxHP": 100)");
        Step();
        ASSERT_TRUE(StepUntilAttack(inferno));
        StepFor(0.6f);
        EXPECT_NE(enemy.FindBuff(BuffType::Flame), nullptr);
        field->RemoveTrap(5, 4);
        enemy.Owner().Destroy();
        StepFor(1.2f);
    }
}

} // namespace
} // namespace kestrune
