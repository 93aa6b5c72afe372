#include "battle/BattleScene.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/Projectile_Poison.h"
#include "combat/traps/Trap_Blackhole.h"
#include "combat/traps/Trap_Grind.h"
#include "combat/traps/Trap_Spin.h"
#include "combat/traps/Trap_Wind.h"
#include "core/utility/Utility.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Atlas.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/physics/Body.h"
#include "map/PrefabManager.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <regex>

namespace kestrune {
namespace {

// A corridor under two rows of wall, the lower of which carries the fan.
constexpr std::string_view CrowdHall = R"({
    "title": "Crowd Hall",
    "startGold": 90000,
    "route": [["A", "7"]],
    "field": ["1111111111111",
              "1111111111111",
              "1000000000001",
              "A000000000007",
              "1000000000001",
              "1111111111111"]
})";

// An open hall, where a burst of poison spreads without reaching a wall.
constexpr std::string_view OpenHall = R"({
    "title": "Open Hall",
    "startGold": 90000,
    "route": [["A", "7"]],
    "field": ["1111111111111",
              "1000000000001",
              "1000000000001",
              "1000000000001",
              "A000000000007",
              "1000000000001",
              "1000000000001",
              "1000000000001",
              "1111111111111"]
})";

constexpr int WallRow = 4;
constexpr int FloorRow = 2;
constexpr int TrapCol = 6;

class CrowdTraps : public BattleScene {
protected:
    CrowdTraps() : BattleScene(false) {}

    void SetUp() override {
        // The game's own units, held where they are put so that only the traps move them.
        for (const char* const kind : {"Peasant", "Knight", "Brute"}) {
            const std::string path = std::string("Prefab/Units/Unit_") + kind + ".json";
            const std::optional<std::string> source =
                platform::Files::Read(platform::Files::ExecutableDirectory() + "/../assets/" + path);
            ASSERT_TRUE(source.has_value()) << path;
            game.WriteAsset(path, std::regex_replace(*source, std::regex(R"("_moveSpeed": [0-9.]+)"),
                                                     R"("_moveSpeed": 0)"));
        }
        OpenStarted(level);
        field = Field::Instance.Get();
    }

public:
    using BattleScene::BuildTrap;
    using BattleScene::SpawnAt;
    using BattleScene::Step;
    using BattleScene::StepFor;
    using BattleScene::StepUntil;

    static Vector2 Centre(int row, int col) { return Field::GetTilePosition(row, col); }
    static float DistanceTo(const Unit& unit, Vector2 point) {
        return Distance(unit.Owner().WorldPosition(), point);
    }
    static int LivePoisonClouds() {
        int count = 0;
        for (const Projectile_Poison* const cloud : World::FindAll<Projectile_Poison>())
            count += cloud->Owner().IsActive() && !cloud->IsEnded() ? 1 : 0;
        return count;
    }

    Field* field = nullptr;
    std::string_view level = CrowdHall;
};

class OpenCrowdTraps : public CrowdTraps {
protected:
    OpenCrowdTraps() { level = OpenHall; }
};

// Raises the tier the way the menu does; the tiers' own numbers come from the tables.
struct CrowdCase {
    TrapType type;
    int tier;
    std::function<void(CrowdTraps&, Trap&)> check;
};

void GrindsOncePerCooldown(CrowdTraps& test, Trap& trap, float threshold) {
    auto& grind = dynamic_cast<Trap_Grind&>(trap);
    EXPECT_FLOAT_EQ(grind.JamThreshold(), threshold);
    Unit& brute = test.SpawnAt(UnitType::Brute, FloorRow, TrapCol);
    // It starts grinding once its cooldown has run, and deals its first blow one whole cooldown later.
    ASSERT_TRUE(test.StepUntil([&] { return grind.CurrentState() == Trap_Grind::State::Grind; }, 2.0f));
    const float hp = brute.HP();
    test.StepFor(grind.Cooldown() + 0.05f);
    const float blow = hp - brute.HP();
    // The brute's hide takes a little off; the gauge fills by the trap's own damage.
    EXPECT_GT(blow, 0.8f * grind.DamageValue());
    EXPECT_GT(grind.JamAmount(), 0.8f * grind.DamageValue());
    EXPECT_LE(grind.JamAmount(), grind.DamageValue());
    test.StepFor(grind.Cooldown());
    EXPECT_FLOAT_EQ(brute.HP(), hp - 2.0f * blow);
}

void PoisonBurstsAtAKill(CrowdTraps& test, Trap& trap) {
    auto& grind = dynamic_cast<Trap_Grind&>(trap);
    Unit& peasant = test.SpawnAt(UnitType::Peasant, FloorRow, TrapCol);
    ASSERT_TRUE(test.StepUntil([&] { return peasant.IsDead(); }, 3.0f));
    EXPECT_EQ(grind.IsEmitting(), trap.Tier() == 3);
    test.StepFor(0.3f);
    EXPECT_EQ(CrowdTraps::LivePoisonClouds() > 20, trap.Tier() == 3);
}

void ThrowsAndCuts(CrowdTraps& test, Trap& trap) {
    auto& spin = dynamic_cast<Trap_Spin&>(trap);
    const Vector2 centre = CrowdTraps::Centre(FloorRow, TrapCol);
    // The one who springs it stands a little off the centre and is thrown outward by the pop-up.
    Unit& trigger = test.SpawnAt(UnitType::Peasant, FloorRow, TrapCol, {0.05f, 0.0f});
    ASSERT_TRUE(test.StepUntil([&] { return spin.IsSpinning(); }, 2.0f));
    EXPECT_GT(CrowdTraps::DistanceTo(trigger, centre), 0.07f);
    trigger.Owner().Destroy();

    // Touched early in the spin, a unit is only pushed, except by the razor pillar, which cuts from a lower
    // speed that it reaches sooner.
    Unit& early = test.SpawnAt(UnitType::Brute, FloorRow, TrapCol, {-0.06f, 0.0f});
    const float earlyHP = early.HP();
    test.StepFor(0.1f);
    EXPECT_EQ(early.HP() < earlyHP, trap.Tier() == 3);
    test.StepFor(0.2f);
    EXPECT_GT(CrowdTraps::DistanceTo(early, centre), 0.07f);
    early.Owner().Destroy();

    // Above the cutting speed every touch cuts, and at tier 3 the cut bleeds.
    ASSERT_TRUE(test.StepUntil([&] { return spin.SpinSpeed() > 700.0f; }, 1.0f));
    Unit& victim = test.SpawnAt(UnitType::Brute, FloorRow, TrapCol, {0.0f, 0.06f});
    const float hp = victim.HP();
    // The porcupine sprays its crosses of darts meanwhile.
    size_t darts = 0;
    for (int frame = 0; frame < 8; ++frame) {
        test.Step();
        darts = std::max(darts, World::FindAll<Projectile>().size());
    }
    EXPECT_LT(victim.HP(), hp);
    EXPECT_EQ(victim.FindBuff(BuffType::Bleeding) != nullptr, trap.Tier() == 3);
    EXPECT_EQ(darts >= 4, trap.Tier() == 4);

    // It sinks after its spin, and does not fire again while it is out, even when reloaded.
    ASSERT_TRUE(test.StepUntil([&] { return !spin.IsOperating(); }, 4.5f));
    EXPECT_FALSE(spin.IsSpinning());
}

// The cycle's own reload, from the gust until the fan is ready, lasts as long as the panel's at every tier.
void ReloadsAsLongAsThePanelSays(CrowdTraps& test, const Trap_Wind& wind) {
    EXPECT_FALSE(wind.IsLoaded());
    float reload = 0.0f;
    ASSERT_TRUE(test.StepUntil(
        [&] {
            reload += TestGame::FrameTime;
            return wind.IsLoaded();
        },
        7.0f));
    EXPECT_NEAR(reload, 6.0f, 0.1f);
}

void Freezes(CrowdTraps& test, Trap& trap, float slow, float duration) {
    auto& wind = dynamic_cast<Trap_Wind&>(trap);
    Unit& knight = test.SpawnAt(UnitType::Knight, FloorRow + 1, TrapCol);
    ASSERT_TRUE(test.StepUntil(
        [&] { return knight.FindBuff(BuffType::Frost) || knight.FindBuff(BuffType::Ice); }, 2.0f));
    if (trap.Tier() == 4) {
        EXPECT_NE(knight.FindBuff(BuffType::Ice), nullptr);
        EXPECT_NEAR(knight.StunTime(), 2.5f, 0.05f);
        ReloadsAsLongAsThePanelSays(test, wind);
        return;
    }
    const Buff* const frost = knight.FindBuff(BuffType::Frost);
    ASSERT_NE(frost, nullptr);
    EXPECT_FLOAT_EQ(frost->MoveSpeedMultiplier, slow);
    EXPECT_FLOAT_EQ(frost->AttackSpeedMultiplier, 0.8f);
    EXPECT_FLOAT_EQ(frost->LifeTime(), duration);
    EXPECT_FLOAT_EQ(wind.Duration(), duration);
    test.Step();
    EXPECT_FLOAT_EQ(knight.ReceivedDamageMultiplier(), trap.Tier() == 3 ? 1.2f : 1.0f);
    // The displayed reload starts again at the gust.
    EXPECT_NEAR(wind.CooldownExternal(), 6.0f, 0.1f);
    ReloadsAsLongAsThePanelSays(test, wind);
}

void Pulls(CrowdTraps& test, Trap& trap, float duration) {
    auto& hole = dynamic_cast<Trap_Blackhole&>(trap);
    EXPECT_FLOAT_EQ(hole.PullDuration(), duration);
    const Vector2 centre = CrowdTraps::Centre(FloorRow, TrapCol);
    Unit& knight = test.SpawnAt(UnitType::Knight, FloorRow, TrapCol, {0.2f, 0.0f});
    const float start = CrowdTraps::DistanceTo(knight, centre);
    ASSERT_TRUE(test.StepUntil([&] { return hole.IsUsingSkill(); }, 2.0f));
    test.StepFor(0.8f);
    EXPECT_LT(CrowdTraps::DistanceTo(knight, centre), start - 0.05f);
    if (trap.Tier() != 3)
        return;
    // The slam, a moment after the pull, throws the heap toward the centre and up.
    test.StepFor(duration - 1.0f);
    EXPECT_NE(knight.State(), Unit::UnitState::Knockback);
    const Vector2 before = knight.Owner().WorldPosition();
    ASSERT_TRUE(test.StepUntil([&] { return knight.State() == Unit::UnitState::Knockback; }, 1.0f));
    test.Step(3);
    EXPECT_GT(knight.Height(), 0.0f);
    EXPECT_GT(Dot(knight.GetBody()->Velocity(), centre - before), 0.0f);
}

TEST_F(CrowdTraps, EachKindAndTierDoesItsJobToRealUnits) {
    using namespace std::placeholders;
    const std::vector<CrowdCase> cases{
        {TrapType::Grind, 0, [](CrowdTraps& t, Trap& trap) { GrindsOncePerCooldown(t, trap, 20.0f); }},
        {TrapType::Grind, 1, [](CrowdTraps& t, Trap& trap) { GrindsOncePerCooldown(t, trap, 30.0f); }},
        {TrapType::Grind, 2, [](CrowdTraps& t, Trap& trap) { GrindsOncePerCooldown(t, trap, 45.0f); }},
        {TrapType::Grind, 3, PoisonBurstsAtAKill},
        {TrapType::Grind, 4, [](CrowdTraps& t, Trap& trap) { GrindsOncePerCooldown(t, trap, 45.0f); }},
        {TrapType::Grind, 4, PoisonBurstsAtAKill},
        {TrapType::Spin, 0, ThrowsAndCuts},
        {TrapType::Spin, 1, ThrowsAndCuts},
        {TrapType::Spin, 2, ThrowsAndCuts},
        {TrapType::Spin, 3, ThrowsAndCuts},
        {TrapType::Spin, 4, ThrowsAndCuts},
        {TrapType::Wind, 0, [](CrowdTraps& t, Trap& trap) { Freezes(t, trap, 0.5f, 6.0f); }},
        {TrapType::Wind, 1, [](CrowdTraps& t, Trap& trap) { Freezes(t, trap, 0.45f, 7.0f); }},
        {TrapType::Wind, 2, [](CrowdTraps& t, Trap& trap) { Freezes(t, trap, 0.4f, 8.0f); }},
        {TrapType::Wind, 3, [](CrowdTraps& t, Trap& trap) { Freezes(t, trap, 0.4f, 8.0f); }},
        {TrapType::Wind, 4, [](CrowdTraps& t, Trap& trap) { Freezes(t, trap, 0.4f, 8.0f); }},
        {TrapType::Blackhole, 0, [](CrowdTraps& t, Trap& trap) { Pulls(t, trap, 2.0f); }},
        {TrapType::Blackhole, 1, [](CrowdTraps& t, Trap& trap) { Pulls(t, trap, 2.0f); }},
        {TrapType::Blackhole, 2, [](CrowdTraps& t, Trap& trap) { Pulls(t, trap, 3.0f); }},
        {TrapType::Blackhole, 3, [](CrowdTraps& t, Trap& trap) { Pulls(t, trap, 3.0f); }},
        {TrapType::Blackhole, 4, [](CrowdTraps& t, Trap& trap) { Pulls(t, trap, 3.0f); }},
    };
    for (const CrowdCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " tier " << c.tier);
        const bool onWall = c.type == TrapType::Wind;
        Trap& trap = BuildTrap(c.type, onWall ? WallRow : FloorRow, TrapCol, c.tier);
        EXPECT_EQ(trap.Tier(), c.tier);
        c.check(*this, trap);
        ClearMap();
    }
}

TEST_F(CrowdTraps, AFullGaugeJamsTheGrinderMidPassForItsWholeDowntime) {
    struct Case {
        int tier;
        int units;
    };
    for (const Case& c : {Case{0, 9}, Case{4, 11}}) {
        SCOPED_TRACE(c.tier);
        auto& grind = BuildTrap<Trap_Grind>(TrapType::Grind, FloorRow, TrapCol, c.tier);
        std::vector<Unit*> crowd;
        for (int i = 0; i < c.units; ++i) {
            const Vector2 offset{static_cast<float>(i % 3 - 1) * 0.04f,
                                 static_cast<float>(i / 3 % 3 - 1) * 0.04f};
            crowd.push_back(&SpawnAt(UnitType::Brute, FloorRow, TrapCol, offset));
        }
        const float hp = crowd.front()->HP();
        ASSERT_TRUE(StepUntil([&] { return grind.CurrentState() == Trap_Grind::State::Jammed; }, 3.0f));
        // The blow that overfills the gauge is the last of the pass; the gauge is cut to its capacity.
        const int filling = static_cast<int>(std::ceil(grind.JamThreshold() / grind.DamageValue() - 0.001f));
        const auto spared = std::ranges::count_if(crowd, [&](const Unit* unit) { return unit->HP() == hp; });
        EXPECT_EQ(spared, c.units - filling);
        EXPECT_NEAR(grind.JamAmount(), grind.JamThreshold(), 0.1f);

        // A jam lasts its downtime whatever the gauge says, and the gauge drains meanwhile.
        StepFor(9.9f);
        EXPECT_EQ(grind.CurrentState(), Trap_Grind::State::Jammed);
        ASSERT_TRUE(StepUntil([&] { return grind.CurrentState() != Trap_Grind::State::Jammed; }, 0.2f));
        const float drain = c.tier == 4 ? 3.0f : 1.5f;
        EXPECT_NEAR(grind.JamAmount(), grind.JamThreshold() - drain * 10.0f, 0.15f);
        ClearMap();
    }
}

TEST_F(CrowdTraps, AnIdleGrinderSpinsUpToItsTopSpeedAndABoostDoesNotHurryIt) {
    auto& grind = BuildTrap<Trap_Grind>(TrapType::Grind, FloorRow, TrapCol);
    auto& heavy = BuildTrap<Trap_Grind>(TrapType::Grind, FloorRow, TrapCol + 3, 4);
    StepFor(3.0f);
    EXPECT_FLOAT_EQ(grind.SpinSpeed(), 500.0f);
    EXPECT_FLOAT_EQ(heavy.SpinSpeed(), 80.0f);

    grind.SetCooldownMultiplier(0.25f, 10.0f);
    Unit& brute = SpawnAt(UnitType::Brute, FloorRow, TrapCol);
    ASSERT_TRUE(StepUntil([&] { return grind.CurrentState() == Trap_Grind::State::Grind; }, 2.0f));
    const float hp = brute.HP();
    StepFor(grind.Cooldown() * 0.5f);
    EXPECT_EQ(brute.HP(), hp);
    StepFor(grind.Cooldown() * 0.5f + 0.05f);
    EXPECT_LT(brute.HP(), hp);
}

TEST_F(CrowdTraps, AStunSinksTheSpinningPillarWhichNeverFiresWhileItIsOut) {
    auto& spin = BuildTrap<Trap_Spin>(TrapType::Spin, FloorRow, TrapCol);
    // Reloaded almost at once, it still waits for its pillar.
    spin.SetCooldownMultiplier(0.01f, 30.0f);
    SpawnAt(UnitType::Brute, FloorRow, TrapCol, {0.05f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return spin.IsSpinning(); }, 2.0f));
    StepFor(0.5f);
    EXPECT_TRUE(spin.IsLoaded());
    EXPECT_FALSE(spin.IsUsingSkill());
    EXPECT_FALSE(spin.IsSkillUsable());

    spin.Stun(0.2f);
    // The sink begins in the next frame; the spin stops part of the way down and the pillar is gone after it.
    StepFor(0.2f);
    EXPECT_TRUE(spin.IsOperating());
    ASSERT_TRUE(StepUntil([&] { return !spin.IsSpinning(); }, 0.3f));
    ASSERT_TRUE(StepUntil([&] { return !spin.IsOperating(); }, 0.6f));
    EXPECT_FALSE(spin.Owner().Find("Pillar")->IsActiveSelf());
}

TEST_F(CrowdTraps, TheSpinningPillarPassesUnderUnitsHighInTheAir) {
    auto& spin = BuildTrap<Trap_Spin>(TrapType::Spin, FloorRow, TrapCol);
    Unit& trigger = SpawnAt(UnitType::Peasant, FloorRow, TrapCol, {0.05f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return spin.SpinSpeed() > 700.0f; }, 2.0f));
    trigger.Owner().Destroy();

    // Two brutes on the pillar above its cutting speed, one held above the blades and one on the floor.
    Unit& high = SpawnAt(UnitType::Brute, FloorRow, TrapCol, {0.0f, 0.05f});
    Unit& low = SpawnAt(UnitType::Brute, FloorRow, TrapCol, {0.0f, -0.05f});
    const float hp = high.HP();
    const Vector2 where = high.Owner().WorldPosition();
    for (int frame = 0; frame < 12; ++frame) {
        high.SetHeight(0.6f);
        Step();
    }
    EXPECT_FLOAT_EQ(high.HP(), hp);
    EXPECT_LT(Distance(high.Owner().WorldPosition(), where), 0.01f);
    EXPECT_LT(low.HP(), hp);
}

TEST_F(CrowdTraps, TheDartCrossFollowsWhereThePillarPointsWhateverTurnsItHasMade) {
    auto& spin = BuildTrap<Trap_Spin>(TrapType::Spin, FloorRow, TrapCol, 4);
    Unit& trigger = SpawnAt(UnitType::Peasant, FloorRow, TrapCol, {0.05f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return spin.IsSpinning(); }, 2.0f));
    trigger.Owner().Destroy();

    // A whole turn and 30 degrees: the pillar points 30 degrees round, so the cross turns by 0.66 of that.
    constexpr float Pointing = 30.0f;
    Object& pillar = *spin.Owner().Find("Pillar");
    std::vector<const Projectile*> darts;
    for (int frame = 0; frame < 30 && darts.empty(); ++frame) {
        pillar.SetLocalRotation(360.0f + Pointing);
        Step();
        for (const Projectile* const dart : World::FindAll<Projectile>()) {
            if (dart->DamageSourceIndex() == spin.DamageSourceIndex())
                darts.push_back(dart);
        }
    }
    ASSERT_EQ(darts.size(), 4U);
    // The cross's arms lie a quarter turn apart, the first along the diagonal turned by the cross's angle.
    for (const Projectile* const dart : darts) {
        const Vector2 heading = dart->FlightDirection();
        const float degrees = std::atan2(heading.y, heading.x) * RadiansToDegrees;
        EXPECT_NEAR(std::fmod(degrees + 360.0f, 90.0f), 45.0f + Pointing * 0.66f, 0.5f);
    }
}

TEST_F(CrowdTraps, TheFrozenKeepALongerStunAndTheFansOwnReloadRunsBesideItsCycle) {
    auto& wind = BuildTrap<Trap_Wind>(TrapType::Wind, WallRow, TrapCol, 4);
    // The walls beside the fan narrow its gust to its own column.
    Unit& stunned = SpawnAt(UnitType::Knight, FloorRow + 1, TrapCol);
    Unit& walker = SpawnAt(UnitType::Knight, FloorRow, TrapCol);
    stunned.SetStunTime(6.0f);
    ASSERT_TRUE(StepUntil([&] { return walker.FindBuff(BuffType::Ice) != nullptr; }, 2.0f));
    EXPECT_NEAR(walker.StunTime(), 2.5f, 0.05f);
    EXPECT_GT(stunned.StunTime(), 5.0f);
    EXPECT_NE(stunned.FindBuff(BuffType::Ice), nullptr);

    // Right after the gust the panel's reload reads its whole length, and nothing once that has run.
    EXPECT_NEAR(wind.CooldownExternal(), 6.0f, 0.05f);
    StepFor(6.1f);
    EXPECT_FLOAT_EQ(wind.CooldownExternal(), 0.0f);
    EXPECT_FLOAT_EQ(wind.CooldownProgressExternal(), 1.0f);

    // A boost in the middle of the reload clip readies the fan at once and restarts the panel's reload.
    ClearMap();
    auto& fan = BuildTrap<Trap_Wind>(TrapType::Wind, WallRow, TrapCol);
    ASSERT_TRUE(StepUntil([&] { return fan.GetAnimator()->IsPlaying("Load"); }, 1.0f));
    fan.SetCooldownMultiplier(0.5f, 10.0f);
    EXPECT_TRUE(fan.IsLoaded());
    EXPECT_TRUE(fan.GetAnimator()->IsPlaying("Idle"));
    EXPECT_NEAR(fan.CooldownExternal(), 3.0f, 0.05f);
}

TEST_F(CrowdTraps, AStunnedBlackHoleDropsItsPullAndNeverSlamsAndANewUnitWaitsForItsBody) {
    // A unit made in this very frame has no body yet: the pull passes it over until it has one.
    auto& hole = BuildTrap<Trap_Blackhole>(TrapType::Blackhole, FloorRow, TrapCol);
    const Vector2 centre = Centre(FloorRow, TrapCol);
    Unit* const fresh = field->SpawnUnit(UnitType::Knight, centre + Vector2{-0.2f, 0.0f}, 0);
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(fresh->GetBody(), nullptr);
    Animator& animator = *hole.GetAnimator();
    EXPECT_NO_THROW(hole.OnSkillAction(animator, *animator.FindClip("Attack"), 1));
    const float start = DistanceTo(*fresh, centre);
    StepFor(0.8f);
    EXPECT_LT(DistanceTo(*fresh, centre), start - 0.03f);
    ClearMap();

    auto& slammer = BuildTrap<Trap_Blackhole>(TrapType::Blackhole, FloorRow, TrapCol, 3);
    Unit& knight = SpawnAt(UnitType::Knight, FloorRow, TrapCol, {0.25f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return slammer.IsUsingSkill(); }, 2.0f));
    StepFor(0.5f);
    // Stunned for longer than the pull would have lasted, so that it does not fire again meanwhile.
    slammer.Stun(5.0f);
    StepFor(2.0f);
    const Vector2 dropped = knight.Owner().WorldPosition();
    StepFor(1.5f);
    EXPECT_NE(knight.State(), Unit::UnitState::Knockback);
    EXPECT_LT(Distance(knight.Owner().WorldPosition(), dropped), 0.01f);
}

TEST_F(CrowdTraps, AGrinderShowsItsTiersBladesWhetherRaisedStepByStepOrSetAtOnce) {
    const auto pictureOf = [](const Trap& trap, std::string_view part) {
        const Picture* const picture = trap.Owner().Find(part)->Get<Sprite>()->GetPicture();
        return picture ? picture->name : std::string();
    };
    struct Case {
        int tier;
        const char* top;
        const char* bottom;
        const char* cover;
    };
    for (const Case& c : {Case{2, "grinder_blade_wooden_2", "grinder_blade_wooden_3", "grinder_top_3"},
                          Case{3, "grinder_blade_wooden_2", "grinder_blade_wooden_3", "grinder_top_a"},
                          Case{4, "grinder_blade_1", "grinder_blade_dark_1", "grinder_top_b"}}) {
        SCOPED_TRACE(c.tier);
        Trap& raised = BuildTrap(TrapType::Grind, FloorRow, TrapCol, c.tier);
        Trap& set = BuildTrap(TrapType::Grind, FloorRow, TrapCol + 2);
        set.SetTier(c.tier);
        for (const Trap* const trap : {&raised, &set}) {
            EXPECT_EQ(pictureOf(*trap, "BladeTop"), c.top);
            EXPECT_EQ(pictureOf(*trap, "BladeBottom"), c.bottom);
            EXPECT_EQ(pictureOf(*trap, "Cover"), c.cover);
        }
        ClearMap();
    }
}

TEST_F(OpenCrowdTraps, KillsStartOnePoisonBurstAtATime) {
    constexpr int HallRow = 4;
    constexpr int CloudsInABurst = 75;
    // A unit torn apart is gone at once; a reference tells that apart from one still standing.
    const auto fallen = [](const Ref<Unit>& unit) { return !unit || unit->IsDead(); };
    auto& grind = BuildTrap<Trap_Grind>(TrapType::Grind, HallRow, TrapCol, 3);
    const Ref<Unit> first = &SpawnAt(UnitType::Peasant, HallRow, TrapCol, {-0.03f, 0.0f});
    const Ref<Unit> second = &SpawnAt(UnitType::Peasant, HallRow, TrapCol, {0.03f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return fallen(first); }, 3.0f));
    // Both fall to the same pass, and a third to the next one while the burst still runs: one burst in all.
    EXPECT_TRUE(fallen(second));
    EXPECT_TRUE(grind.IsEmitting());
    const Ref<Unit> third = &SpawnAt(UnitType::Peasant, HallRow, TrapCol);
    StepFor(0.75f);
    EXPECT_TRUE(fallen(third));
    EXPECT_EQ(LivePoisonClouds(), CloudsInABurst);
    StepFor(0.8f);
    EXPECT_FALSE(grind.IsEmitting());

    // Once it is over, the next kill starts another.
    SpawnAt(UnitType::Peasant, HallRow, TrapCol);
    ASSERT_TRUE(StepUntil([&] { return grind.IsEmitting(); }, 1.5f));
}

} // namespace
} // namespace kestrune
