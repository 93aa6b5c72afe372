/*
 * Plays one short scene per table row in a real stage, each showing what sets a kind of unit
 * apart. SetUp opens the row's level, starts the wave and runs a frame; DoesItsJob then hands the
 * fixture to the row's function. That function places units and barricades by row and column, lets
 * time pass with Run or RunUntil, and checks the outcome. Units may be destroyed while time
 * passes, so scenes where that matters hold them as Refs and test the Ref before reading through
 * it.
 */
#include "battle/BattleScene.h"

#include "combat/traps/Trap_Barricade.h"
#include "combat/units/Unit_Air.h"
#include "combat/units/Unit_Boss_Robot.h"
#include "combat/units/Unit_Dwarf.h"
#include "core/profile/UserGameProfile.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "ui/hud/alerts/NotificationManager.h"

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <string_view>

namespace kestrune {
namespace {

// A yard with a pool of lava across the middle of the road and a pillar in its upper part.
constexpr std::string_view Yard = R"({
    "title": "Unit Yard",
    "startGold": 5000,
    "route": [["A", "7"]],
    "field": ["1111111111111",
              "1000000000001",
              "1000000001001",
              "A000022220007",
              "1000000000001",
              "1000000000001",
              "1111111111111"]
})";

// A corridor shut by a door.
constexpr std::string_view DoorCorridor = R"({
    "title": "Unit Door",
    "startGold": 5000,
    "route": [["A", "7"]],
    "field": ["111111111",
              "A000<0007",
              "111111111"]
})";

// The kinds with behaviour of their own at work in a real battle, spawned from their own templates among
// heroes that stand still.
class UnitKinds;
// The forward declaration above lets run take the fixture before it is defined. Rows that name no
// level are played in the Yard.
struct KindCase {
    const char* name;
    std::function<void(UnitKinds&)> run;
    std::string_view level = Yard;
};

// GoogleTest finds this by argument-dependent lookup and prints the scene's name for a row instead
// of the raw bytes of the struct.
void PrintTo(const KindCase& row, std::ostream* os) {
    *os << row.name;
}

class UnitKinds : public BattleScene, public ::testing::WithParamInterface<KindCase> {
public:
    void SetUp() override {
        OpenStage(GetParam().level, R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 1000}]}]})");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no scene runs without a
        // manager.
        ASSERT_NE(manager, nullptr);
        manager->NextWave();
        Step();
    }

    // Rows count from the bottom string, as the pillar shows: it is in the third string from the
    // top and lies at row 4, column 9. An occupied or deadly cell is no obstacle here, and some
    // scenes place units right in the lava.
    static Unit& Place(UnitType type, int row, int col) {
        Unit* const unit = Field::Instance->SpawnUnit(type, Field::GetTilePosition(row, col), 0);
        EXPECT_NE(unit, nullptr);
        return *unit;
    }

    Trap_Barricade& Barricade(int row, int col) {
        Trap* const trap = manager->InstallTrap(row, col, TrapType::Barricade, Direction::Down);
        EXPECT_NE(trap, nullptr);
        // The cast rests on the trap having been requested as TrapType::Barricade one line
        // earlier.
        return *static_cast<Trap_Barricade*>(trap);
    }

    void Run(float seconds) { StepFor(seconds); }
    template <class Condition>
    bool RunUntil(Condition condition, float seconds) {
        // Gives false when the time runs out first. The condition is asked again as the game
        // steps, so it must cope with a unit that has vanished meanwhile.
        return StepUntil(condition, seconds);
    }

    static float Scale(const Unit& unit) { return unit.Owner().GetInChildren<Sprite>()->Scale().x; }
};

// The bomb stands in row 5, just under the top wall in row 6, with the hero and the guard on
// either side of it and the barricade below. The health values are read after 0.1 s, before the
// throw, so the losses are measured from there.
void BombThrownAtAWallGoesOff(UnitKinds& t) {
    Unit& bomb = t.Place(UnitType::Bobomb, 5, 3);
    Unit& hero = t.Place(UnitType::Peasant, 5, 4);
    Unit& guard = t.Place(UnitType::Demon, 5, 2);
    Trap_Barricade& barricade = t.Barricade(4, 3);
    t.Run(0.1f);
    const float heroHP = hero.HP();
    const float guardHP = guard.HP();
    const float bombHP = bomb.HP();
    const int barricadeHP = barricade.HP();
    // Walking along the wall sets nothing off.
    ASSERT_FALSE(bomb.IsDead());

    // Straight up into the wall, away from the barricade, which can then be harmed only by the
    // blast.
    bomb.Knockback({0.0f, 1.0f}, 100.0f, 0.0f);
    ASSERT_TRUE(t.RunUntil([&] { return bomb.IsDead(); }, 2.0f));
    EXPECT_FLOAT_EQ(hero.HP(), heroHP - 2.0f);
    // Either side is hurt, and so is the carrier's own body, which the wall killed without a blow.
    EXPECT_LT(guard.HP(), guardHP);
    // The 2 points are the bomb's own blast. The impact itself took no health, so the bomb can be
    // dead with some left.
    EXPECT_FLOAT_EQ(bomb.HP(), bombHP - 2.0f);
    // A barricade loses 1 to the blast where a unit loses 2.
    EXPECT_EQ(barricade.HP(), barricadeHP - 1);
}

// The lava fills columns 5 to 8 of row 3, so the bomb starts over it and the hero stands in the
// next cell up, close enough to be hurt if it went off.
void BombSunkInLavaHarmsNobody(UnitKinds& t) {
    Unit& hero = t.Place(UnitType::Peasant, 4, 6);
    const Ref<Unit> bomb = &t.Place(UnitType::Bobomb, 3, 6);
    t.Run(0.1f);
    const float heroHP = hero.HP();
    // The Ref is tested first, so IsDead is never called on a bomb that has already been removed.
    ASSERT_TRUE(t.RunUntil([&] { return !bomb || bomb->IsDead(); }, 4.0f));
    // Leaves time for a late blast to reach the hero before his health is compared.
    t.Run(0.2f);
    EXPECT_FLOAT_EQ(hero.HP(), heroHP);
}

void BombThrownAgainstADoorStaysWhole(UnitKinds& t) {
    const Vector2 doorAt = Field::GetTilePosition(1, 4);
    const Ref<Unit> bomb = &t.Place(UnitType::Bobomb, 1, 2);
    t.Run(0.1f);
    // A door is broken down, not a wall to burst against.
    bomb->Knockback({1.0f, 0.0f}, 400.0f, 0.0f);
    // Waits for the throw to end either way; the next line then tells a bomb at rest from one that
    // is gone.
    ASSERT_TRUE(t.RunUntil([&] { return !bomb || bomb->State() != Unit::UnitState::Knockback; }, 2.0f));
    ASSERT_TRUE(bomb);
    // Without this check, a push that stopped short of the door would pass the test without trying
    // anything.
    EXPECT_GT(bomb->X(), doorAt.x - 0.2f) << "never reached the door";
    EXPECT_FALSE(bomb->IsDead());
}

// The dwarf in column 3 has a clear line to the barricade in column 5, and the hero stands
// diagonally next to the cell between them. His starting position is saved before any time passes,
// so that the throw can be measured.
void DwarfBlowsUpTheBarricadeHeSees(UnitKinds& t) {
    Trap_Barricade& barricade = t.Barricade(1, 5);
    const int barricadeHP = barricade.HP();
    Unit& hero = t.Place(UnitType::Peasant, 2, 4);
    const Vector2 heroStart = hero.Position();
    auto& dwarf = static_cast<Unit_Dwarf&>(t.Place(UnitType::Dwarf, 1, 3));
    // Searches come at intervals, so the target may take part of a second to appear.
    ASSERT_TRUE(t.RunUntil([&] { return dwarf.TargetBarricade() != nullptr; }, 1.0f));
    // The player is warned, at the edge of the screen.
    ASSERT_NE(NotificationManager::Instance.Get(), nullptr);
    EXPECT_TRUE(std::ranges::any_of(NotificationManager::Instance->Notifications(), [](const auto& entry) {
        return entry.second.Type == NotificationType::Dwarf;
    }));
    ASSERT_TRUE(t.RunUntil([&] { return dwarf.IsDead(); }, 3.0f));
    EXPECT_EQ(barricade.HP(), barricadeHP - 1);
    // The blast has to move the hero first, as the wait above ends as soon as the dwarf dies.
    t.Run(0.2f);
    // The blast throws and hurts whoever stood by.
    EXPECT_GT(Distance(hero.Position(), heroStart), 0.05f);
    EXPECT_LT(hero.HP(), 10.0f);
}

// The pillar at row 4, column 9 lies exactly between the dwarf in column 8 and the barricade in
// column 10.
void DwarfDoesNotSeeThroughAWall(UnitKinds& t) {
    Trap_Barricade& barricade = t.Barricade(4, 10);
    auto& dwarf = static_cast<Unit_Dwarf&>(t.Place(UnitType::Dwarf, 4, 8));
    // Three searches, each of which meets the pillar first.
    t.Run(1.2f);
    EXPECT_EQ(dwarf.TargetBarricade(), nullptr);
    EXPECT_EQ(barricade.HP(), barricade.MaxHP());
}

// Same distance as in the open yard, but with the door in column 4 between the two: a door does
// not block the dwarf's sight as the pillar does.
void DwarfSeesABarricadePastADoor(UnitKinds& t) {
    Trap_Barricade& barricade = t.Barricade(1, 5);
    auto& dwarf = static_cast<Unit_Dwarf&>(t.Place(UnitType::Dwarf, 1, 3));
    ASSERT_TRUE(t.RunUntil([&] { return dwarf.TargetBarricade() != nullptr; }, 1.0f));
    EXPECT_EQ(dwarf.TargetBarricade(), &barricade);
}

// Finding the barricade once comes first, since the scene is about losing a target and not about
// failing to find one.
void DwarfThrownOutOfSightForgetsForGood(UnitKinds& t) {
    Trap_Barricade& barricade = t.Barricade(1, 5);
    auto& dwarf = static_cast<Unit_Dwarf&>(t.Place(UnitType::Dwarf, 1, 3));
    ASSERT_TRUE(t.RunUntil([&] { return dwarf.TargetBarricade() != nullptr; }, 1.0f));
    // Far up the yard, where the circle cast towards the barricade runs out before it meets anything.
    dwarf.SetPosition(Field::GetTilePosition(5, 1));
    ASSERT_TRUE(t.RunUntil([&] { return dwarf.TargetBarricade() == nullptr; }, 1.0f));
    // Back in plain sight, it still ignores the barricade.
    dwarf.SetPosition(Field::GetTilePosition(1, 3));
    // This is time enough for three searches, and the first sighting from this same spot needed
    // less than a second, so an empty target means the dwarf has given up for good.
    t.Run(1.2f);
    EXPECT_EQ(dwarf.TargetBarricade(), nullptr);
    EXPECT_EQ(barricade.HP(), barricade.MaxHP());
}

void WarriorsShieldTakesOneHit(UnitKinds& t) {
    for (const UnitType kind : {UnitType::Warrior, UnitType::Warrior_Veteran}) {
        Unit& warrior = t.Place(kind, 1, 1);
        t.Run(0.1f);
        const float maxHP = warrior.HP();
        // Read while the shield is whole, because the gain in speed is checked as a ratio to it.
        const float speed = warrior.AdjustedMoveSpeed();
        warrior.Damage(3.0f, AttackType::Explosive, DamageType::Once, -1);
        EXPECT_FLOAT_EQ(warrior.HP(), maxHP) << EnumName(kind);
        // The first hit costs no health at all; it moves the warrior to tier 1 and makes him half
        // as fast again. The second hit, of the same size, then costs its full 3 points.
        EXPECT_EQ(warrior.Tier(), 1) << EnumName(kind);
        EXPECT_FLOAT_EQ(warrior.AdjustedMoveSpeed(), speed * 1.5f) << EnumName(kind);
        warrior.Damage(3.0f, AttackType::Explosive, DamageType::Once, -1);
        EXPECT_FLOAT_EQ(warrior.HP(), maxHP - 3.0f) << EnumName(kind);

        // A killing blow goes through the shield.
        Unit& other = t.Place(kind, 5, 1);
        t.Run(0.1f);
        EXPECT_TRUE(other.Damage(100.0f, AttackType::Explosive, DamageType::Once, -1)) << EnumName(kind);
    }
}

void RobotDiesTwiceAndOnlyTwice(UnitKinds& t) {
    auto& robot = static_cast<Unit_Boss_Robot&>(t.Place(UnitType::Boss_Robot, 3, 2));
    t.Run(0.1f);
    const float speed = robot.AdjustedMoveSpeed();
    // The hit far exceeds the robot's health, yet Damage returns false: instead of dying, the
    // robot is left with 10 health and starts to blow up, stunned.
    EXPECT_FALSE(robot.Damage(10000.0f, AttackType::Explosive, DamageType::Once, -1));
    EXPECT_FLOAT_EQ(robot.HP(), 10.0f);
    EXPECT_TRUE(robot.IsExploding());
    EXPECT_TRUE(robot.IsStun());
    const std::vector<Collider*> found =
        Physics::OverlapCircle(robot.Position(), 0.2f, GameConstants::UnitLayer);
    EXPECT_EQ(std::ranges::count(found, robot.GetCollider()), 0) << "searches still find it";

    // Burns, poison and bolts under way while it blows up neither kill it nor start the sequence again.
    for (int tick = 0; tick < 30; ++tick) {
        // Each tick of 15 is more than the 10 health the robot has, so one that counted would
        // finish it. Thirty of them, 0.2 s apart, cover the first 6 s of the sequence.
        robot.Damage(15.0f, AttackType::Magic, DamageType::Tick, -1);
        t.Run(0.2f);
    }
    ASSERT_TRUE(t.RunUntil([&] { return !robot.IsExploding(); }, 2.0f));
    EXPECT_FALSE(robot.IsDead());
    EXPECT_EQ(robot.Tier(), 1);
    EXPECT_FLOAT_EQ(robot.HP(), 10.0f);
    EXPECT_FLOAT_EQ(robot.AdjustedMoveSpeed(), speed * 12.0f);
    // The robot can be found and hit again once the sequence is over, which the last blow depends
    // on.
    EXPECT_TRUE(robot.GetCollider()->IsEnabled());
    EXPECT_EQ(robot.AvailableBasicSkill(), 0);

    // The first collapse must not unlock the achievement; the real death does, so it is looked up
    // on both sides of the final hit.
    EXPECT_EQ(UserProfile::GameProfile()->GetAchievementUnlockInfo(AchievementType::BossRobot), nullptr);
    EXPECT_TRUE(robot.Damage(20.0f, AttackType::Explosive, DamageType::Once, -1));
    EXPECT_NE(UserProfile::GameProfile()->GetAchievementUnlockInfo(AchievementType::BossRobot), nullptr);
}

void CopterSwaysExceptWhileThrown(UnitKinds& t) {
    Unit& copter = t.Place(UnitType::Copter, 5, 2);
    ASSERT_TRUE(copter.IsFlying());
    // Both start outside the expected range of 1.0 to 1.2, on the wrong side, so the first frame
    // replaces them.
    float low = 2.0f;
    float high = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
        t.Run(TestGame::FrameTime);
        low = std::min(low, UnitKinds::Scale(copter));
        high = std::max(high, UnitKinds::Scale(copter));
    }
    EXPECT_GE(low, 0.999f);
    EXPECT_LE(high, 1.201f);
    // Staying within bounds would also hold for a copter that never swayed, so it must cover most
    // of the 0.2 span.
    EXPECT_GT(high - low, 0.15f);

    // The push has no upward part, since lift would enlarge the sprite by itself and hide whether
    // the sway has stopped.
    copter.Knockback({1.0f, 0.0f}, 60.0f, 0.0f);
    t.Run(TestGame::FrameTime);
    const float thrown = UnitKinds::Scale(copter);
    // Ends early if the throw does, because the sway may then resume.
    for (int frame = 0; frame < 5 && copter.State() == Unit::UnitState::Knockback; ++frame) {
        t.Run(TestGame::FrameTime);
        EXPECT_FLOAT_EQ(UnitKinds::Scale(copter), thrown);
    }
}

// Same kind and same row, but one starts over the lava at column 6 and the other on the road at
// column 3. The limits do not overlap: the first may drift at most 0.04 in height, the second must
// turn aside by more than 0.05.
void BalloonTakesTheAirPathOnlyOverLava(UnitKinds& t) {
    Unit& overLava = t.Place(UnitType::Bloon, 3, 6);
    Unit& onGround = t.Place(UnitType::Bloon, 3, 3);
    const Vector2 lavaStart = overLava.Position();
    const Vector2 groundStart = onGround.Position();
    t.Run(0.8f);
    ASSERT_FALSE(overLava.IsDead());
    // Straight across, as the fliers go.
    EXPECT_GT(overLava.X() - lavaStart.x, 0.1f);
    EXPECT_LT(std::abs(overLava.Y() - lavaStart.y), 0.04f);
    // Round the lava, as the walkers go.
    EXPECT_GT(std::abs(onGround.Y() - groundStart.y), 0.05f);
}

void PriestHealsAWoundedHero(UnitKinds& t) {
    Unit& hero = t.Place(UnitType::Peasant, 2, 2);
    t.Run(0.1f);
    hero.Damage(6.0f, AttackType::Explosive, DamageType::Once, -1);
    const float wounded = hero.HP();
    // The priest arrives after the wounded health is noted, so any rise above it comes later.
    t.Place(UnitType::Priest, 3, 1);
    ASSERT_TRUE(t.RunUntil([&] { return hero.HP() > wounded; }, 3.0f));
}

void PriestsWhoHealEachOtherWalkOn(UnitKinds& t) {
    // Shoulder to shoulder, both wounded: each heals the other, and neither may take the other for an
    // opponent and stand beside it for good.
    const Vector2 at = Field::GetTilePosition(5, 2);
    // Both spawn on one spot and are moved 0.1 apart before any frame runs. Refs are needed
    // because the priests leave the field before the scene ends.
    const std::array priests = {Ref<Unit>(&t.Place(UnitType::Priest, 5, 2)),
                                Ref<Unit>(&t.Place(UnitType::Priest, 5, 2))};
    priests[0]->SetPosition(at + Vector2{0.0f, 0.05f});
    priests[1]->SetPosition(at - Vector2{0.0f, 0.05f});
    t.Run(0.1f);
    for (const Ref<Unit>& priest : priests)
        priest->Damage(3.0f, AttackType::Explosive, DamageType::Once, -1);
    const auto healed = [&] { return priests[0]->HP() > 4.0f && priests[1]->HP() > 4.0f; };
    ASSERT_TRUE(t.RunUntil(healed, 4.0f));
    // The yard is crossed in a few seconds; both go out through the portal.
    const auto gone = [&] {
        // A priest counts as gone when his object has been removed or when he is dead but still
        // present. If either stays beside the other, the time runs out.
        return std::ranges::all_of(priests,
                                   [](const Ref<Unit>& priest) { return !priest || priest->IsDead(); });
    };
    EXPECT_TRUE(t.RunUntil(gone, 20.0f));
}

void WizardCallsUpAGolem(UnitKinds& t) {
    t.Place(UnitType::Wizard, 3, 1);
    const auto golems = [] {
        return std::ranges::count_if(World::FindAll<Unit>(),
                                     [](const Unit* unit) { return unit->Type() == UnitType::Golem; });
    };
    // The golems are counted afresh as time passes, and the wait ends at the first one.
    ASSERT_TRUE(t.RunUntil([&] { return golems() == 1; }, 3.0f));
}

// The first entry of a row also becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores. The two door scenes name their level.
const KindCase Cases[] = {
    {"BombThrownAtAWallGoesOff", BombThrownAtAWallGoesOff},
    {"BombSunkInLavaHarmsNobody", BombSunkInLavaHarmsNobody},
    {"BombThrownAgainstADoorStaysWhole", BombThrownAgainstADoorStaysWhole, DoorCorridor},
    {"DwarfBlowsUpTheBarricadeHeSees", DwarfBlowsUpTheBarricadeHeSees},
    {"DwarfDoesNotSeeThroughAWall", DwarfDoesNotSeeThroughAWall},
    {"DwarfSeesABarricadePastADoor", DwarfSeesABarricadePastADoor, DoorCorridor},
    {"DwarfThrownOutOfSightForgetsForGood", DwarfThrownOutOfSightForgetsForGood},
    {"WarriorsShieldTakesOneHit", WarriorsShieldTakesOneHit},
    {"RobotDiesTwiceAndOnlyTwice", RobotDiesTwiceAndOnlyTwice},
    {"CopterSwaysExceptWhileThrown", CopterSwaysExceptWhileThrown},
    {"BalloonTakesTheAirPathOnlyOverLava", BalloonTakesTheAirPathOnlyOverLava},
    {"PriestHealsAWoundedHero", PriestHealsAWoundedHero},
    {"PriestsWhoHealEachOtherWalkOn", PriestsWhoHealEachOtherWalkOn},
    {"WizardCallsUpAGolem", WizardCallsUpAGolem},
};

TEST_P(UnitKinds, DoesItsJob) {
    // An ASSERT inside a scene returns from that function only; GoogleTest still records the
    // failure against this test.
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnitKinds, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<KindCase>& row) { return row.param.name; });

} // namespace
} // namespace kestrune
