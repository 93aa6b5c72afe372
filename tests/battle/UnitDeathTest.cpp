/*
 * Checks what a death is worth in gold, experience, lives, living enemies and kill streak, and how
 * the robot's death or escape ends the battle. Many tests report deaths straight to the manager
 * through Die, with no unit on the field, while others spawn units and hurt them. Totals build up
 * within a battle, so results are mostly compared as differences from values read just before.
 */
#include "BattleScene.h"

#include "core/services/AchievementManager.h"

namespace kestrune {
namespace {

// A unit that leaves a peasant behind when it dies.
class SplittingUnit : public Unit {
protected:
    // Spawns through the field and not through the spawner, so the peasant does not enter
    // AliveEnemyUnitCount.
    void OnDead(UnitDeathReason) override { Field::Instance->SpawnUnit(UnitType::Peasant, 0); }
};

class UnitDeath : public BattleScene {
protected:
    void SetUp() override { OpenStarted(Room); }

    // Reports a death without any unit behind it. Mind the order of the last arguments: Die takes
    // combo, side and pit, while OnUnitDead takes the side early and the pit before the combo.
    void Die(UnitType type, UnitDeathReason reason, int combo = 1, SideType side = SideType::Enemy,
             int pitIndex = -1) {
        manager->OnUnitDead(type, side, {1.0f, 0.36f}, reason, pitIndex, combo);
    }

    // For kinds that have a record only, since the result is used without a check. The tables
    // write out 0 for UnitType::Count instead of asking.
    static int Gold(UnitType type) { return DataManager::GetEnemyData(type)->Gold; }
    static int Exp(UnitType type) { return DataManager::GetEnemyData(type)->Exp; }
};

TEST_F(UnitDeath, PaysForEnemiesTakesLivesForPortalsAndCountsTheLiving) {
    struct Case {
        UnitType type;
        SideType side;
        UnitDeathReason reason;
        int combo;
        int gold;
        int exp;
        int life;
        int alive;
        int streak;
    };
    // All numbers from `gold` on are changes and not totals. Only an enemy that is killed adds to
    // the streak; one that walks into a portal does not.
    const Case cases[] = {
        {UnitType::Peasant, SideType::Enemy, UnitDeathReason::Damage, 1, Gold(UnitType::Peasant),
         Exp(UnitType::Peasant), 0, -1, 1},
        // Every source that took part multiplies the experience, not the gold.
        {UnitType::Knight, SideType::Enemy, UnitDeathReason::Fall, 3, Gold(UnitType::Knight),
         3 * Exp(UnitType::Knight), 0, -1, 1},
        {UnitType::Adventurer, SideType::Enemy, UnitDeathReason::StuckInWall, 1, Gold(UnitType::Adventurer),
         Exp(UnitType::Adventurer), 0, -1, 1},
        // A critter pays but was never counted among the living.
        {UnitType::Critter, SideType::Enemy, UnitDeathReason::Damage, 1, 0, 0, 0, 0, 1},
        {UnitType::Demon, SideType::Player, UnitDeathReason::Damage, 1, 0, 0, 0, 0, 0},
        // A kind without a record is worth nothing.
        {UnitType::Count, SideType::Enemy, UnitDeathReason::Damage, 1, 0, 0, 0, -1, 1},
        // A portal costs one life whatever walks in, and pays nothing.
        {UnitType::King, SideType::Enemy, UnitDeathReason::EnterPortal, 1, 0, 0, -1, -1, 0},
        {UnitType::Skeleton, SideType::Player, UnitDeathReason::EnterPortal, 1, 0, 0, -1, 0, 0},
    };
    // One battle serves all cases. No frame is stepped between them, so the streak cannot run out
    // and spoil a difference.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const int gold = manager->Gold();
        const int exp = manager->EXP();
        const int life = manager->Life();
        const int alive = manager->AliveEnemyUnitCount;
        const int streak = manager->KillStreak();
        Die(c.type, c.reason, c.combo, c.side);
        EXPECT_EQ(manager->Gold() - gold, c.gold);
        EXPECT_EQ(manager->EXP() - exp, c.exp);
        EXPECT_EQ(hud->ExperienceText(), manager->EXP());
        EXPECT_EQ(manager->Life() - life, c.life);
        EXPECT_EQ(manager->AliveEnemyUnitCount - alive, c.alive);
        EXPECT_EQ(manager->KillStreak() - streak, c.streak);
    }
}

TEST_F(UnitDeath, AUnitKilledInTheBattlePaysByTheSourcesThatHurtItAndMoreWhenGolden) {
    struct Case {
        const char* name;
        std::vector<int> sources;
        bool isGolden;
        int combo;
    };
    // The combo is the number of different sources, five at most: 3, 4, 3, 5 holds three, and the
    // seven different ones of the third case still count as five.
    const Case cases[] = {
        {"OneTrap", {3}, false, 1},
        {"ThreeTraps", {3, 4, 3, 5}, false, 3},
        {"ManySourcesCountFive", {1, 2, 3, 4, 1002, 2003, 5000}, false, 5},
        {"Golden", {3}, true, 1},
    };
    const int gold = Gold(UnitType::Peasant);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit& unit = *Field::Instance->SpawnUnit(UnitType::Peasant, 0);
        Step(2);
        if (c.isGolden)
            unit.AddBuff(Buff(unit, BuffType::Midas, 10.0f, 0));
        const int goldBefore = manager->Gold();
        const int expBefore = manager->EXP();
        // Hits of 0.1 register each source without killing; the assertion below makes sure of
        // that. The killing hit repeats the last source, so it adds none to the combo.
        for (const int source : c.sources)
            unit.Damage(0.1f, AttackType::Explosive, DamageType::Once, source);
        ASSERT_FALSE(unit.IsDead());
        unit.Damage(100.0f, AttackType::Explosive, DamageType::Once, c.sources.back());
        EXPECT_EQ(manager->EXP() - expBefore, c.combo * Exp(UnitType::Peasant));
        // The golden bonus is a fixed sum on top, and the combo leaves the gold alone.
        EXPECT_EQ(manager->Gold() - goldBefore, gold + (c.isGolden ? GameConstants::MidasGoldBonus : 0));
        Step(2);
    }
}

TEST_F(UnitDeath, RoundsTheGoldUnderTheNilRune) {
    UserProfile::StageProfile()->_difficultyState[DifficultyType::Nil] = true;
    // The rune counts when the battle opens, so the battle is opened again with the flag on. The
    // flag can then be cleared at once, which keeps it out of later tests, and the reduced gold
    // still applies.
    SetUp();
    UserProfile::StageProfile()->_difficultyState[DifficultyType::Nil] = false;
    for (const UnitType type : {UnitType::Peasant, UnitType::Adventurer, UnitType::Boss_Knight}) {
        const int gold = manager->Gold();
        Die(type, UnitDeathReason::Damage);
        // Adding 0.5 before the cast rounds to the nearest whole number: a gold of 7 gives 6.3 +
        // 0.5 = 6.8, so 6.
        EXPECT_EQ(manager->Gold() - gold, static_cast<int>(0.9f * static_cast<float>(Gold(type)) + 0.5f));
    }
}

TEST_F(UnitDeath, PaysAStreakByItsSizeOnceTwoSecondsPassWithoutAKill) {
    struct Case {
        int kills;
        int gold;
        int exp;
        std::string title;
    };
    // The experience fits kills * 5 * (1 + kills / 100), cut to a whole number: 10 kills give 50 *
    // 1.1 = 55, 25 give 125 * 1.25 = 156.25, so 156, and 200 give 1000 * 3. Below 10 kills a
    // streak pays nothing and shows no message.
    const Case cases[] = {
        {9, 0, 0, ""},
        {10, 10, 55, "Kill Streak 10\n$10 @55"},
        {25, 25, static_cast<int>(25.0f * 5.0f * 1.25f), "Juicy! 25\n$25 @156"},
        {200, 200, 3000, "Awesome! 200\n$200 @3000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        for (int i = 0; i < c.kills; ++i)
            Die(UnitType::Critter, UnitDeathReason::Damage);
        EXPECT_EQ(manager->KillStreak(), c.kills);
        EXPECT_EQ(hud->KillStreak(), c.kills);
        // Read after the kills and before the wait, so the differences hold the streak's pay
        // alone.
        const int gold = manager->Gold();
        const int exp = manager->EXP();
        const size_t messages = hud->Messages().size();
        // The two waits, 1.9 s and then 0.2 s, close in on the limit of 2 s from both sides.
        StepFor(1.9f);
        EXPECT_EQ(manager->KillStreak(), c.kills);
        StepFor(0.2f);
        EXPECT_EQ(manager->KillStreak(), 0);
        EXPECT_EQ(manager->Gold() - gold, c.gold);
        EXPECT_EQ(manager->EXP() - exp, c.exp);
        if (c.title.empty()) {
            EXPECT_EQ(hud->Messages().size(), messages);
        } else {
            ASSERT_EQ(hud->Messages().size(), messages + 1);
            EXPECT_EQ(hud->Messages().back().text, c.title);
            EXPECT_EQ(hud->Messages().back().type, GameUIManager::MessageType::KillStreak);
        }
    }
    EXPECT_TRUE(UserProfile::GameProfile()->GetAchievementUnlockInfo(AchievementType::Streaker));
}

// Walking bombs that leave a peasant behind when they die, in place of their own template, which the map
// reads as the battle opens.
class UnitDeathOfSplitters : public UnitDeath {
protected:
    // The constructor runs before SetUp, which opens the battle; by then the component kind and
    // the template must be in place.
    UnitDeathOfSplitters() {
        ComponentKinds::Get().Add<SplittingUnit>("SplittingUnit");
        game.WriteAsset("Prefab/Units/Unit_Bobomb.json", R"({"extends": "Prefab/Units/TestUnit",
            "components": {"Unit": null, "SplittingUnit": {"_sprite": "Body", "_animator": "Body",
                           "_bodyTransform": "Body", "_type": "Bobomb", "_moveSpeed": 0}}})");
    }
};

TEST_F(UnitDeathOfSplitters, TheRobotTakesTheUnitsThatLiveAtItsDeathAndEndsTheBattle) {
    // Made by the spawner, so all three count as living enemies.
    for (const UnitType type : {UnitType::Bobomb, UnitType::Bobomb, UnitType::Peasant})
        spawner->SpawnUnit(type, 0);
    Step();
    ASSERT_EQ(UnitCount(), 3);
    const int gold = manager->Gold();

    // The robot is only reported and was never counted. The living count must still end at 0 and
    // not below.
    Die(UnitType::Boss_Robot, UnitDeathReason::Damage);
    EXPECT_TRUE(spawner->IsSpawnFinished());
    EXPECT_EQ(manager->AliveEnemyUnitCount, 0);
    EXPECT_EQ(manager->Gold() - gold,
              Gold(UnitType::Boss_Robot) + 2 * Gold(UnitType::Bobomb) + Gold(UnitType::Peasant));
    // The robot and the three units it takes along.
    EXPECT_EQ(manager->KillStreak(), 4);
    // The two peasants that the deaths left behind are not the robot's to take.
    const std::vector<Unit*> units = Units();
    // The three dead are still listed until the next step, beside the two new peasants.
    ASSERT_EQ(units.size(), 5U);
    EXPECT_EQ(std::ranges::count_if(units, [](const Unit* unit) { return !unit->IsDead(); }), 2);

    Step();
    // Victory comes although two peasants still live, since they are not in the count.
    EXPECT_TRUE(manager->IsVictory());
}

TEST_F(UnitDeath, TheRobotInAPortalLosesTheBattleAtOnce) {
    Die(UnitType::Boss_Robot, UnitDeathReason::EnterPortal);
    // Other units cost one life at a portal; the robot takes all that are left.
    EXPECT_EQ(manager->Life(), 0);
    ASSERT_NE(hud->Result(), nullptr);
    EXPECT_FALSE(hud->Result()->isVictory);
    // A further frame must not turn the defeat into a victory.
    Step();
    EXPECT_FALSE(manager->IsVictory());
}

} // namespace
} // namespace kestrune
