/*
 * Takes a spike trap through loading, attacking and reloading in a built room, and checks its
 * state, clip and the enemy's health at each stage. One fixture lets the trap fire by itself. The
 * other overrides its prefab so that it attacks only on a call to UseSkill, after a delay. Most
 * tests read the enemy's health first and then step for chosen times, so each check depends on the
 * steps before it. The rest cover tiers, boosts, mastery and the selling price.
 */
#include "TrapScene.h"
#include "combat/traps/Trap_Spike.h"
#include "core/data/DataManager.h"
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
    // The damage comes a little after the attack begins, so a few frames pass before the health is
    // compared.
    Step(6);
    EXPECT_EQ(ClipOf(spike), "Attack");
    EXPECT_FLOAT_EQ(enemy.HP(), hp - spike.DamageValue());
    EXPECT_FALSE(spike.IsUsingSkill());
    EXPECT_GT(spike.CooldownProgress(), 0.0f);

    // Not again before the reload is over, then at once.
    StepFor(spike.Cooldown() - 0.3f);
    EXPECT_FLOAT_EQ(enemy.HP(), hp - spike.DamageValue());
    // The two waits bracket the end of the reload. With a cooldown of 1 second the checks fall 0.7
    // and 1.3 seconds after the first stab was seen, late enough for a second stab and too early
    // for a third.
    StepFor(0.6f);
    EXPECT_FLOAT_EQ(enemy.HP(), hp - 2.0f * spike.DamageValue());
}

TEST_F(TrapCycle, AStunDuringTheAttackCallsItOffAndTheTrapFiresAgainWhenItEnds) {
    Trap& spike = Install(TrapType::Spike, 3, 4);
    Unit& enemy = Enemy(3, 4);
    Step(2);
    const float hp = enemy.HP();
    ASSERT_TRUE(StepUntilAttack(spike));
    ASSERT_EQ(ClipOf(spike), "Attack");

    // This falls between the start of the attack and its damage. The cancelled attack costs no
    // reload, which is why the trap still counts as loaded.
    spike.Stun(0.5f);
    EXPECT_TRUE(spike.IsStun());
    EXPECT_FALSE(spike.IsUsingSkill());
    EXPECT_TRUE(spike.IsLoaded());
    // Just short of the 0.5 seconds of stun. The next wait ends at 0.6, which leaves about 0.1 for
    // the new stab to land.
    StepFor(0.45f);
    EXPECT_FLOAT_EQ(enemy.HP(), hp);

    // Loaded all along, it stabs as soon as the stun is over.
    StepFor(0.15f);
    EXPECT_FALSE(spike.IsStun());
    EXPECT_FLOAT_EQ(enemy.HP(), hp - spike.DamageValue());
}

// A spike that waits before its stab and fires only when told, so that nothing but a pending attack strikes.
class TrapCycleByHand : public TrapScene {
protected:
    TrapCycleByHand() {
        // Only these two fields differ from the test prefab. The asset has to be written before a
        // trap is installed from it.
        game.WriteAsset("Prefab/Traps/Trap_Spike.json", R"({"extends": "Prefab/TestTraps/Trap_Spike",
            "components": {"Trap_Spike": {"_skillDelay": 0.3, "_useSkillAutomatically": false}}})");
        BuildRoom();
    }
};

TEST_F(TrapCycleByHand, ATierChangeWhileTheAttackWaitsForItsDelayCallsTheAttackOff) {
    Trap& spike = Install(TrapType::Spike, 3, 4);
    Unit& enemy = Enemy(3, 4);
    Step(2);
    const float hp = enemy.HP();
    ASSERT_TRUE(spike.IsLoaded());
    // Left alone, it never fires at the enemy on it.
    StepFor(0.5f);
    ASSERT_FLOAT_EQ(enemy.HP(), hp);

    spike.UseSkill();
    StepFor(0.1f);
    // 0.1 seconds into a delay of 0.3. The wait that follows ends at 0.7, so an attack that had
    // survived the change would show in the enemy's health.
    spike.SetTier(1);
    StepFor(0.6f);
    EXPECT_FLOAT_EQ(enemy.HP(), hp);
    EXPECT_EQ(ClipOf(spike), "Idle_1");
    EXPECT_TRUE(spike.IsLoaded());
    EXPECT_FALSE(spike.IsUsingSkill());

    // Uninterrupted, the same attack lands after its delay.
    spike.UseSkill();
    // Still inside the delay of 0.3; the next wait reaches 0.5, past both the delay and the stab.
    StepFor(0.2f);
    EXPECT_FLOAT_EQ(enemy.HP(), hp);
    StepFor(0.3f);
    EXPECT_FLOAT_EQ(enemy.HP(), hp - spike.DamageValue());
}

TEST_F(TrapCycle, ASecondBoostKeepsTheFirstMultiplierAndRestartsTheTime) {
    Trap& spike = Install(TrapType::Spike, 3, 4);
    spike.SetCooldownMultiplier(0.5f, 9.9f);
    EXPECT_EQ(spike.CooldownMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(spike.AdjustedCooldown(), spike.Cooldown() * 0.5f);
    StepFor(5.0f);
    // Made 5 seconds into the first boost, which alone would end 4.9 seconds from here. That the
    // multiplier still holds after 9.8 more shows the time began anew, and 10.0 is past its end.
    spike.SetCooldownMultiplier(0.25f, 9.9f);
    EXPECT_EQ(spike.CooldownMultiplier(), 0.5f);
    StepFor(9.8f);
    EXPECT_EQ(spike.CooldownMultiplier(), 0.5f);
    StepFor(0.2f);
    EXPECT_EQ(spike.CooldownMultiplier(), 1.0f);
}

TEST_F(TrapCycle, ABoostedTrapReloadsFaster) {
    Trap& spike = Install(TrapType::Spike, 3, 4);
    // Enough health to outlast the three stabs counted below.
    Unit& enemy = Enemy(3, 4, R"("_maxHP": 100)");
    Step(2);
    const float hp = enemy.HP();
    ASSERT_TRUE(StepUntilAttack(spike));
    // The boost ends the reload that this attack starts, so a second stab follows at once; the next reload
    // takes half its time.
    spike.SetCooldownMultiplier(0.5f, 9.9f);
    StepFor(0.25f);
    EXPECT_FLOAT_EQ(enemy.HP(), hp - 2.0f * spike.DamageValue());
    // With a cooldown of 1 second the halved reload takes 0.5. The third stab is therefore still
    // due at 0.6 seconds and has landed by 0.9, when a full reload would not yet be over.
    StepFor(0.35f);
    EXPECT_FLOAT_EQ(enemy.HP(), hp - 2.0f * spike.DamageValue());
    StepFor(0.3f);
    EXPECT_FLOAT_EQ(enemy.HP(), hp - 3.0f * spike.DamageValue());
}

TEST_F(TrapCycle, EachTierAddsItsBonusesPriceAndClips) {
    const TrapData& data = *DataManager::GetTrapData(TrapType::Spike);
    // Tiers 3 and 4 are alternatives that both follow tier 2, so each path gets a new trap.
    for (const std::vector<int>& path : {std::vector<int>{1, 2, 3}, std::vector<int>{1, 2, 4}}) {
        Trap& spike = Install(TrapType::Spike, 3, 4);
        spike.SetSpentGold(100);
        Step();
        for (const int tier : path) {
            SCOPED_TRACE(tier);
            const TrapTierData& bonus = *data.Tiers.Find(tier);
            // Read before the change, because each tier adds to the values the trap already has.
            const float cooldown = spike.Cooldown();
            const float damage = spike.DamageValue();
            const int spent = spike.SpentGold();
            spike.SetTier(tier);
            EXPECT_EQ(spike.Tier(), tier);
            // The bonus cannot take the cooldown below 0.1, yet one already shorter is not raised:
            // 1.0 less 0.95 gives 0.1, while 0.05 less 0.2 stays 0.05.
            EXPECT_FLOAT_EQ(spike.Cooldown(),
                            std::max(cooldown - bonus.CooldownBonus, std::min(cooldown, 0.1f)));
            EXPECT_GT(spike.Cooldown(), 0.0f);
            EXPECT_FLOAT_EQ(spike.DamageValue(), damage + bonus.DamageBonus);
            EXPECT_EQ(spike.SpentGold(), spent + DataManager::GetTrapUpgradePrice(TrapType::Spike, tier));
            EXPECT_TRUE(spike.IsLoaded());
            Step();
            EXPECT_EQ(ClipOf(spike), "Idle_" + std::to_string(tier));
        }
        // Before the battle has started it sells for all that was paid.
        EXPECT_EQ(spike.SellPrice(), spike.SpentGold());

        Unit& enemy = Enemy(3, 4);
        ASSERT_TRUE(StepUntilAttack(spike));
        EXPECT_EQ(ClipOf(spike), "Attack_" + std::to_string(path.back()));
        // A tier change in mid-attack leaves the trap loaded for its next one.
        spike.SetTier(path.back());
        // Setting the tier it already has is enough to call the attack off.
        EXPECT_FALSE(spike.IsUsingSkill());
        EXPECT_TRUE(spike.IsLoaded());

        // The next path uses the same tile, and an enemy left there would set off its trap while
        // the idle clips are checked.
        field->RemoveTrap(3, 4);
        enemy.Owner().Destroy();
        Step();
    }
}

TEST_F(TrapCycle, FreeAndPrebuiltTrapsSellOnlyForTheTiersBoughtAfterTheirFirstFrame) {
    Trap* const prebuilt = field->InstallTrap(3, 4, TrapType::Spike, Direction::Down, true);
    ASSERT_NE(prebuilt, nullptr);
    // Tier 1 comes before the price is zeroed and the first frame, so it adds nothing to the sale.
    // Tier 2 comes after both and counts in full.
    prebuilt->SetTier(1);
    prebuilt->SetSellPriceToZero();
    Step();
    EXPECT_EQ(prebuilt->SellPrice(), 0);
    prebuilt->SetTier(2);
    EXPECT_EQ(prebuilt->SellPrice(), DataManager::GetTrapUpgradePrice(TrapType::Spike, 2));
}

TEST(TrapSellPrice, KeepsAPenaltyOnlyOnceTheBattleHasStarted) {
    struct Case {
        TrapType type;
        int spent;
        bool isStarted;
        int price;
    };
    // Once started, the spike loses 100 of its 250 and the barricade 400 of its 500. The others
    // end at 0, never below.
    for (const Case& c : {Case{TrapType::Spike, 250, false, 250}, Case{TrapType::Spike, 250, true, 150},
                          Case{TrapType::Dart, 60, true, 0}, Case{TrapType::Barricade, 500, false, 500},
                          Case{TrapType::Barricade, 500, true, 100}, Case{TrapType::Blade, 300, true, 0},
                          Case{TrapType::Harpoon, 0, true, 0}}) {
        EXPECT_EQ(Trap::SellPriceOf(c.type, c.spent, c.isStarted), c.price);
    }
}

TEST_F(TrapCycle, MasteryShortensTheCooldownAndRaisesTheDamageButNeverBelowZero) {
    UserUpgradeProfile& upgrades = *UserProfile::UpgradeProfile();
    const auto install = [&](int level, int col) -> Trap& {
        // Set before installing, so that each trap is built under its own level.
        upgrades.SetUpgradeLevel(TrapType::Spike, level);
        return Install(TrapType::Spike, 3, col);
    };
    const Trap& plain = install(1, 2);
    EXPECT_FLOAT_EQ(plain.Cooldown(), 1.0f);
    EXPECT_FLOAT_EQ(plain.DamageValue(), 2.0f);

    const Trap& mastered = install(11, 4);
    // Level 1 gives no bonus, hence the subtraction. If the profile holds 11, ten steps give a
    // cooldown of 0.94 and a damage of 2.8.
    const float level = static_cast<float>(upgrades.GetUpgradeLevel(TrapType::Spike) - 1);
    EXPECT_FLOAT_EQ(mastered.Cooldown(), 1.0f * (1.0f - level * 0.006f));
    EXPECT_FLOAT_EQ(mastered.DamageValue(), 2.0f * (1.0f + level * 0.04f));

    // Far beyond any real level the cooldown reaches 0, and the reload bar still reads 0.
    upgrades.SetUpgradeLevel(TrapType::Spike, 100000);
    Trap* const extreme = field->InstallTrap(3, 6, TrapType::Spike, Direction::Down, false);
    ASSERT_NE(extreme, nullptr);
    extreme->InitUpgrade();
    Step();
    EXPECT_GE(extreme->Cooldown(), 0.0f);
    // Progress taken as a share of a zero cooldown could be 0 / 0, which is NaN.
    EXPECT_FALSE(std::isnan(extreme->CooldownProgress()));
}

} // namespace
} // namespace kestrune
