/*
 * Sets units against each other on a single-row map and checks when skills are used, when they
 * hurt and whom a guard pursues. The tests give skills and stats as template fields, then step
 * until a state or a loss of health shows up, and read cooldown timers at that moment. Timers are
 * compared exactly, so the frame at which they are read matters.
 */
#include "combat/units/Formula.h"
#include "combat/units/UnitScene.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using State = Unit::UnitState;

class UnitSkills : public UnitScene {
protected:
    UnitSkills() {
        Formula::Init();
        Build({"A00000007"});
    }

    // Runs frames until the test holds, for at most that long; answers whether it did.
    template <class Test>
    bool StepUntil(Test test, float seconds) {
        // Tests before stepping, so a condition that already holds uses up no frame; the call
        // after the loop catches one that comes true in the last frame.
        for (int frame = 0; frame * TestGame::FrameTime < seconds; ++frame) {
            if (test())
                return true;
            Step();
        }
        return test();
    }
};

TEST_F(UnitSkills, AnEnemyMeetsAGuardAndStrikesAtTheCastsEventFrame) {
    Unit& enemy = Spawn(At(0, 1), R"("_strength": 2, "_availableBasicSkill": 1,
        "_basicSkill1": {"Animation": "Cast0", "MaximumRange": 0.15, "Cooldown": 1},
        "_basicSkill2": {"Cooldown": 2})");
    Unit& guard = SpawnPlayerUnit(At(0, 3), R"("_maxHP": 100)");
    ASSERT_TRUE(StepUntil([&] { return enemy.State() == State::Casting; }, 4.0f));
    EXPECT_EQ(enemy.TargetUnit(), &guard);
    EXPECT_EQ(guard.HP(), 100.0f);
    // Both basic skills wait out their own cooldowns, and neither counts down during the cast.
    EXPECT_EQ(enemy.BasicSkill1()._cooldownTimer, 1.0f);
    EXPECT_EQ(enemy.BasicSkill2()._cooldownTimer, 2.0f);
    EXPECT_EQ(DynamicObstacleManager::Obstacles.size(), 1U);
    ASSERT_TRUE(StepUntil([&] { return guard.HP() < 100.0f; }, 0.3f));
    EXPECT_EQ(guard.HP(), 98.0f);
    EXPECT_EQ(enemy.BasicSkill1()._cooldownTimer, 1.0f);
    ASSERT_TRUE(StepUntil([&] { return enemy.State() == State::Battle; }, 0.3f));
    // Long enough for the 1 s cooldown and one more strike, but not for a third: with a strength
    // of 2 the guard goes from 98 to 96.
    StepFor(1.5f);
    EXPECT_EQ(guard.HP(), 96.0f);

    guard.Dead(UnitDeathReason::Hex);
    ASSERT_TRUE(StepUntil([&] { return enemy.State() == State::Move; }, 0.5f));
    EXPECT_TRUE(DynamicObstacleManager::Obstacles.empty());
}

TEST_F(UnitSkills, AReadySpecialSkillWithoutATargetIsUsedAtOnceAndABasicOneNever) {
    Unit& caster = Spawn(At(0, 2), R"("_availableSpecialSkill": 1,
        "_specialSkill1": {"TargetFindFunctionType": "NoTarget", "EffectFunctionType": "Heal", "Cooldown": 5})");
    Unit& idler = SpawnPlayerUnit(At(0, 5), R"("_availableBasicSkill": 1,
        "_basicSkill1": {"TargetFindFunctionType": "NoTarget", "EffectFunctionType": "Heal", "Cooldown": 5})");
    // The first frame, then the skill check searches on its third call.
    Step(3);
    EXPECT_EQ(caster.SpecialSkill1()._cooldownTimer, 0.0f);
    Step();
    EXPECT_EQ(caster.SpecialSkill1()._cooldownTimer, 5.0f);
    // The idler's skill differs from the caster's only in being a basic one; a use would have set
    // its timer to 5 as well.
    Step(30);
    EXPECT_EQ(idler.BasicSkill1()._cooldownTimer, 0.0f);
}

TEST_F(UnitSkills, AGuardChasesOnlyOpponentsNearItsPostUnlessItIsANecromancer) {
    struct Case {
        const char* type;
        bool chases;
    };
    for (const Case test : {Case{"Peasant", false}, Case{"Necromancer", true}}) {
        SCOPED_TRACE(test.type);
        const Vector2 post = At(0, 3);
        // Within sight of the guard, but farther than a tile from its post.
        const Ref<Unit> opponent = &Spawn(post + Vector2{0.28f, 0.0f}, R"("_moveSpeed": 0, "_maxHP": 100)");
        const Ref<Unit> guard = &SpawnPlayerUnit(
            post, std::string(R"("_availableBasicSkill": 1, "_type": ")") + test.type + "\"");
        StepFor(1.5f);
        // Stops the case before the lines below reach through an empty Ref. The opponent has no
        // speed, so a gap that shrinks from 0.28 to under 0.13 is the guard's doing.
        ASSERT_TRUE(guard && opponent);
        if (test.chases) {
            EXPECT_LT(Distance(guard->Position(), opponent->Position()), 0.13f);
            EXPECT_LT(opponent->HP(), 100.0f);
        } else {
            EXPECT_LT(Distance(guard->Position(), post), 0.01f);
            EXPECT_EQ(opponent->HP(), 100.0f);
        }
        // Both must be gone before the next case, or they would stand among its units as further
        // opponents and allies.
        guard->Owner().Destroy();
        opponent->Owner().Destroy();
        Step();
    }
}

} // namespace
} // namespace kestrune
