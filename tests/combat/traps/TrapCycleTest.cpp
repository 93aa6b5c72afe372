#include "TrapScene.h"
#include "combat/traps/Trap_Spike.h"
#include "core/data/TrapData.h"
#include "core/profile/UserProfile.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace kestrune {
namespace {

class TrapCycle : public TrapScene {
protected:
    TrapCycle() { BuildRoom(); }
};

TEST_F(TrapCycle, LoadsThenWaitsForAnEnemyThenFiresAndReloads) {
    Trap& spike = Install(TrapType::Spike, 3, 4);
    Step();
    EXPECT_TRUE(spike.IsLoaded());
    EXPECT_EQ(ClipOf(spike), "Idle");

    // Loaded with nobody in range, it waits and its reload does not run.
    StepFor(3.0f);
    EXPECT_TRUE(spike.IsLoaded());
    EXPECT_FALSE(spike.IsUsingSkill());
    EXPECT_EQ(spike.CooldownProgress(), 0.0f);

    Unit& enemy = Enemy(3, 4);
    Step();
    const float hp = enemy.HP();
    ASSERT_TRUE(StepUntilAttack(spike));
    EXPECT_FALSE(spike.IsLoaded());
    Step(6);
    EXPECT_EQ(ClipOf(spike), "Attack");
    EXPECT_FLOAT_EQ(enemy.HP(), hp - spike.DamageValue());
    EXPECT_FALSE(spike.IsUsingSkill());
    EXPECT_GT(spike.CooldownProgress(), 0.0f);

    // Not again before the reload is over, then at once.
    StepFor(spike.Cooldown() - 0.3f);
    EXPECT_FLOAT_EQ(enemy.HP(), hp - spike.DamageValue());
    StepFor(0.6f);
    EXPECT_FLOAT_EQ(enemy.HP(), hp - 2.0f * spike.DamageValue());
}

} // namespace
} // namespace kestrune
