/*
 * Checks what a unit's first frame computes from its template: speed, health, mass, regeneration,
 * strength, cooldown, facing and range. The parameterised UnitStart tests put runes in the stage
 * profile and, if asked, a difficulty factor in a game manager, and only then spawn the unit and
 * run one step. That order matters because the scaling happens in the first frame. The
 * UnitFirstFrame tests set no runes and look at one unit or compare two.
 */
#include "battle/GameManager.h"
#include "combat/units/UnitScene.h"
#include "core/profile/UserProfile.h"
#include "core/profile/UserStageProfile.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrune {
namespace {

using enum DifficultyType;

// What a unit's first frame makes of its template under the runes and the endless run's factor.
struct StartCase {
    const char* name;
    std::vector<DifficultyType> runes;
    // The template's fields, and the battle's difficulty factor (0 for no battle manager).
    std::string fields;
    // The cases below fill this struct by position, so each writes this value, even as 0, to reach
    // the expected results after it. Trailing members may be left out and then expect the defaults
    // given here.
    float difficultyFactor = 0.0f;

    float moveSpeed;
    float maxHP;
    float mass;
    float healthRegen = 0.0f;
    float strength = 1.0f;
    float basicCooldown = 3.0f;
};

// Lies above the cap of 1.2 that enemies are held to, so the cap shows in the result.
constexpr std::string_view Fast = R"("_moveSpeed": 2)";

class UnitStart : public UnitScene, public testing::WithParamInterface<StartCase> {
protected:
    UnitStart() {
        UserProfile::Init();
        Build({"A00007"});
    }
};

TEST_P(UnitStart, ScalesEnemiesByTheRunesAndTheEndlessRun) {
    const StartCase& test = GetParam();
    // Starts from a blank state, so that only the runes listed by the case are on.
    UserProfile::StageProfile()->_difficultyState = DifficultyState();
    for (const DifficultyType rune : test.runes)
        UserProfile::StageProfile()->_difficultyState[rune] = true;
    Object* manager = nullptr;
    if (test.difficultyFactor > 0.0f) {
        // Not started: only its factor is read.
        manager = &game.Make(R"({"active": false, "components": {"GameManager": {}}})");
        GameManager::Instance = manager->Get<GameManager>();
        GameManager::Instance->SetDifficultyFactor(test.difficultyFactor);
    }
    Unit& unit = Spawn(At(0, 2), test.fields);
    Step();
    EXPECT_NEAR(unit.MoveSpeed(), test.moveSpeed, 1e-5f);
    EXPECT_NEAR(unit.MaxHP(), test.maxHP, 1e-4f);
    EXPECT_EQ(unit.HP(), unit.MaxHP());
    EXPECT_NEAR(unit.GetBody()->Mass(), test.mass, 1e-5f);
    EXPECT_NEAR(unit.HealthRegen(), test.healthRegen, 1e-5f);
    EXPECT_NEAR(unit.Strength(), test.strength, 1e-5f);
    EXPECT_NEAR(unit.BasicSkill1().Cooldown, test.basicCooldown, 1e-5f);
    // The pointer is static and would otherwise still point at this test's manager after the game
    // is torn down. The checks above are EXPECT rather than ASSERT, so a failing one does not skip
    // this line.
    GameManager::Instance = nullptr;
}

// Without runes the test unit has speed 0.5, 10 HP, mass 1, strength 1 and cooldown 3. Scythe
// turns speed 1 into 1.1, but 2 ends at the cap of 1.2. Breeze turns 1 into 0.85 and takes a tenth
// of the HP, at least one: 20 becomes 18, 4 becomes 3. Anchor gives mass 1 * 2 + 1 = 3. Frenzy
// halves the cooldown to 1.5, even beside Breeze and for a Critter, while its strength bonus is
// dropped in both cases. A critter also escapes the speed cap, as does a player's unit.
INSTANTIATE_TEST_SUITE_P(
    Runes, UnitStart,
    testing::Values(
        StartCase{"NoRunesCapTheSpeed", {}, std::string(Fast), 0, 1.2f, 10, 1},
        StartCase{"ScytheStillCapped", {Scythe}, std::string(Fast), 0, 1.2f, 10, 1},
        StartCase{"ScytheSpeedsUp", {Scythe}, R"("_moveSpeed": 1)", 0, 1.1f, 10, 1},
        StartCase{"BreezeSlows", {Breeze}, R"("_moveSpeed": 1)", 0, 0.85f, 9, 1},
        StartCase{"BreezeTakesATenthOfMuchHP", {Breeze}, R"("_maxHP": 20)", 0, 0.425f, 18, 1},
        StartCase{"BreezeTakesOneOfLittleHP", {Breeze}, R"("_maxHP": 4)", 0, 0.425f, 3, 1},
        StartCase{"BreezeRulesOutTheHarshRunes",
                  {Breeze, Scythe, Fort, Anchor, Vine, Frenzy},
                  R"("_maxHP": 20, "_availableBasicSkill": 1)",
                  0,
                  0.425f,
                  18,
                  1,
                  0,
                  1,
                  1.5f},
        StartCase{"FortAndAnchor", {Fort, Anchor}, "", 0, 0.5f, 12.5f, 3},
        StartCase{"AnchorDoublesTheMassAndAddsOne", {Anchor}, "", 0, 0.5f, 10.5f, 3},
        StartCase{"VineRegenerates", {Vine}, R"("_maxHP": 40)", 0, 0.5f, 40, 1, 2},
        StartCase{"VineSparesTheRobot", {Vine}, R"("_maxHP": 40, "_type": "Boss_Robot")", 0, 0.5f, 40, 1, 0},
        StartCase{"FrenzyStrengthensAndHastens",
                  {Frenzy},
                  R"("_availableBasicSkill": 1)",
                  0,
                  0.5f,
                  10,
                  1,
                  0,
                  1.1f,
                  1.5f},
        StartCase{"FrenzyNeedsASkillForStrength", {Frenzy}, "", 0, 0.5f, 10, 1},
        StartCase{"EndlessRun", {}, R"("_moveSpeed": 1)", 2, 1.03f, 11.77f, 1.24f},
        StartCase{"ACritterIsOnlyHastened",
                  {Scythe, Fort, Frenzy},
                  R"("_type": "Critter", "_moveSpeed": 2, "_availableBasicSkill": 1)",
                  0,
                  2,
                  10,
                  1,
                  0,
                  1,
                  1.5f},
        StartCase{"APlayersUnitIsLeftAlone",
                  {Scythe, Fort, Frenzy},
                  R"("_side": "Player", "_moveSpeed": 2, "_availableBasicSkill": 1)",
                  0,
                  2,
                  10,
                  1,
                  0,
                  1,
                  3}),
    [](const testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

class UnitFirstFrame : public UnitScene {
protected:
    UnitFirstFrame() { Build({"A00007"}); }
};

TEST_F(UnitFirstFrame, MarksOnlyEnemiesForEffectorsAndSendsEachToItsPost) {
    Unit& enemy = Spawn(At(0, 2));
    Unit& guard = SpawnPlayerUnit(At(0, 3));
    Step();
    EXPECT_TRUE(enemy.GetCollider()->IsUsedByEffector());
    EXPECT_FALSE(guard.GetCollider()->IsUsedByEffector());
    EXPECT_EQ(enemy.State(), Unit::UnitState::Move);
    EXPECT_EQ(guard.State(), Unit::UnitState::Idle);
    // The index is the unit's type offset by 2000.
    EXPECT_EQ(enemy.DamageSourceIndex(), 2000 + static_cast<int>(UnitType::Peasant));
}

TEST_F(UnitFirstFrame, TakesTheLongerRangeOfBothBasicSkills) {
    Unit& unit = Spawn(At(0, 2), R"("_availableBasicSkill": 1, "_basicSkill1": {"MaximumRange": 0.2},
                                   "_basicSkill2": {"MaximumRange": 0.5})");
    Step();
    // Only one basic skill is available, yet the range of the second still counts.
    EXPECT_FLOAT_EQ(unit.MaximumRangeOfBasicSkills(), 0.5f);
}

TEST_F(UnitFirstFrame, FacesDownAndCountsAsRangedOnlyWithAShootingFirstSkill) {
    Unit& archer = Spawn(
        At(0, 2), R"("_availableBasicSkill": 1, "_basicSkill1": {"EffectFunctionType": "ShotProjectile"})");
    Unit& idler = Spawn(At(0, 3), R"("_basicSkill1": {"EffectFunctionType": "ShotProjectile"})");
    Step();
    // Both units have a shooting first skill; only the archer has it available.
    EXPECT_TRUE(archer.isRangeUnit());
    EXPECT_FALSE(idler.isRangeUnit());
    // Read after a single step, before walking turns the unit along its route.
    EXPECT_NEAR(idler.FrontVector().x, 0.0f, 1e-5f);
    EXPECT_NEAR(idler.FrontVector().y, -1.0f, 1e-5f);
}

} // namespace
} // namespace kestrune
