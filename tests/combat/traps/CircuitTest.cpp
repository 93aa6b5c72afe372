/*
 * Runs signals through circuits on a stage's walls and checks which pieces they reach, when, and
 * what follows: wires light and take shape, a delay holds, blades cut, and a fortune machine draws
 * and pays. A signal is a shared CircuitSignal that counts the traps it has reached, and a piece
 * refuses one it has already carried. The fixture writes its unit prefabs, opens the stage and
 * steps a frame before a test begins. Tests then let the plate fire by itself or start a signal, a
 * click or a draw directly, and mostly step frames to see the result.
 */
#include "battle/BattleScene.h"
#include "battle/effects/objects/Lightning.h"
#include "combat/traps/Trap_Slot.h"
#include "combat/traps/circuits/Trap_Blade.h"
#include "combat/traps/circuits/Trap_Circuit_Button.h"
#include "combat/traps/circuits/Trap_Circuit_Delay.h"
#include "combat/traps/circuits/Trap_Circuit_Wire.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <map>

namespace kestrune {
namespace {

// A corridor under a wall that carries a circuit: a trigger plate, a wire, a delay, a wire, a junction with a
// wire going up from it, a wire and two blades, and further on a fortune machine. The walls below the
// corridor are free for the tests' own circuits.
constexpr std::string_view CircuitHall = R"({
    "title": "Circuit Hall",
    "startGold": 1000,
    "route": [["A", "7"]],
    "field": ["11111111111111",
              "11111111111111",
              "11111111111111",
              "A0000000000007",
              "11111111111111",
              "11111111111111",
              "11111111111111"],
    "prebuiltTraps": [
        {"row": 4, "col": 2, "type": "Circuit_Button", "tier": 0, "direction": 0},
        {"row": 4, "col": 3, "type": "Circuit_Wire", "tier": 0, "direction": 0},
        {"row": 4, "col": 4, "type": "Circuit_Delay", "tier": 0, "direction": 0},
        {"row": 4, "col": 5, "type": "Circuit_Wire", "tier": 0, "direction": 0},
        {"row": 4, "col": 6, "type": "Circuit", "tier": 0, "direction": 0},
        {"row": 5, "col": 6, "type": "Circuit_Wire", "tier": 0, "direction": 0},
        {"row": 4, "col": 7, "type": "Circuit_Wire", "tier": 0, "direction": 0},
        {"row": 4, "col": 8, "type": "Blade", "tier": 0, "direction": 0},
        {"row": 4, "col": 9, "type": "Blade", "tier": 0, "direction": 0},
        {"row": 4, "col": 11, "type": "Slot", "tier": 0, "direction": 0}
    ]
})";

// One enemy, at once: the waves are over soon after the start.
constexpr std::string_view OneWave = R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 0}]}]})";

// Rows count upwards, so the circuit on row 4 hangs on the wall just above the corridor, and a
// unit at a given column stands in front of the piece in that column.
constexpr int CorridorRow = 3;
constexpr float BladeDamage = 12.0f;
constexpr float DelayTime = 0.25f;

class Circuits : public BattleScene {
protected:
    // The prefabs have to be on hand before the stage opens and units are spawned from them. A
    // fatal failure in here keeps the test body from running, so the tests use manager and field
    // unchecked.
    void SetUp() override {
        // A sturdy enemy that stands still, so that several cuts can be measured on one.
        game.WriteAsset("Prefab/Units/Unit_Brute.json",
                        R"({"extends": "Prefab/Units/TestUnit", "components": {"Unit": {"_type": "Brute",
                            "_moveSpeed": 0, "_maxHP": 100}}})");
        // For the machine's lightning: a unit too strong for the whole tenth of its health, the robot, which
        // gets none of it, and one of the player's.
        game.WriteAsset(
            "Prefab/Units/Unit_Boss_Knight.json",
            R"({"extends": "Prefab/Units/TestUnit", "components": {"Unit": {"_type": "Boss_Knight",
                            "_moveSpeed": 0, "_maxHP": 3000}}})");
        game.WriteAsset("Prefab/Units/Unit_Boss_Robot.json",
                        R"({"extends": "Prefab/Units/TestUnit", "components": {"Unit": {"_type": "Boss_Robot",
                            "_moveSpeed": 0, "_maxHP": 3000}}})");
        game.WriteAsset("Prefab/Units/Unit_Firebat.json",
                        R"({"extends": "Prefab/Units/TestUnit", "components": {"Unit": {"_type": "Firebat",
                            "_side": 0, "_moveSpeed": 0, "_maxHP": 100}}})");
        OpenStage(CircuitHall, OneWave);
        ASSERT_NE(manager, nullptr);
        field = Field::Instance.Get();
        ASSERT_NE(field, nullptr);
        Step();
    }

    // Null for a cell outside the field, an empty one, or a trap of another class than T, so
    // callers can ask whether a trap is there as well as use it.
    template <class T = Trap>
    T* TrapAt(int row, int col) const {
        const Tile* const tile = field->GetTile(row, col);
        return tile ? dynamic_cast<T*>(tile->_installedTrap.Get()) : nullptr;
    }

    template <class T = Trap>
    T& Build(TrapType type, int row, int col) {
        T* const trap = dynamic_cast<T*>(field->InstallTrap(row, col, type, Direction::Down, false));
        EXPECT_NE(trap, nullptr);
        Step();
        return *trap;
    }

    void Remove(int row, int col) {
        field->RemoveTrap(row, col);
        Step();
    }

    // The name fits the default type, but the lightning test also spawns the player's Firebat
    // through it; the side comes from the prefab.
    Unit& Enemy(int row, int col, UnitType type = UnitType::Brute) {
        Unit* const unit = field->SpawnUnit(type, Field::GetTilePosition(row, col), 0);
        EXPECT_NE(unit, nullptr);
        Step();
        return *unit;
    }

    static std::string ClipOf(const Trap& trap) {
        const Animator* const animator = trap.Owner().Get<Animator>();
        const AnimationClip* const clip = animator ? animator->CurrentClip() : nullptr;
        return clip ? clip->name : "";
    }

    Field* field = nullptr;
};

// Whether a circuit shows that the signal has reached it: a wire or a junction lights, a delay holds, a blade
// swings.
bool IsReached(const Trap& trap) {
    if (const auto* delay = dynamic_cast<const Trap_Circuit_Delay*>(&trap))
        return delay->IsReserved();
    // The prefix is compared because a shaped wire plays a numbered clip such as Attack_2.
    if (trap.Type() == TrapType::Circuit_Wire || trap.Type() == TrapType::Circuit) {
        const Animator* const animator = trap.Owner().Get<Animator>();
        return animator && animator->CurrentClip() && animator->CurrentClip()->name.starts_with("Attack");
    }
    return trap.IsUsingSkill();
}

TEST_F(Circuits, AnEnemyOnTheTriggerSendsASignalThatTheDelayHoldsBeforeTheBladesCut) {
    Unit& victim = Enemy(CorridorRow, 8);
    const float fullHP = victim.HP();
    // This unit stands before the plate and sets it off; the victim stands before the first blade,
    // which leaves the second one nothing to cut.
    Enemy(CorridorRow, 2);

    struct Case {
        int row;
        int col;
        float delay;
    };
    // After the plate's press: at once up to the delay, the delay's time for what lies beyond it.
    const Case cases[] = {
        {4, 3, 0.0f},      {4, 4, 0.0f},      {4, 5, DelayTime}, {4, 6, DelayTime},
        {5, 6, DelayTime}, {4, 7, DelayTime}, {4, 8, DelayTime}, {4, 9, DelayTime},
    };
    // Holds the time at which a piece first shows the signal; later frames do not overwrite it,
    // although the piece may have gone dark by then.
    std::map<std::pair<int, int>, float> reachedAt;
    auto& button = *TrapAt<Trap_Circuit_Button>(4, 2);
    float pressedAt = -1.0f;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const float now = manager->PlayingTime();
        if (pressedAt < 0.0f && button.IsUsingSkill() && ClipOf(button) == "Attack")
            pressedAt = now;
        for (const Case& c : cases) {
            if (!reachedAt.contains({c.row, c.col}) && IsReached(*TrapAt(c.row, c.col)))
                reachedAt[{c.row, c.col}] = now;
        }
    }
    ASSERT_GE(pressedAt, 0.0f) << "the plate never fired for the enemy in front of it";
    // Times count from the first wire and not from the press, so the plate's own clip does not
    // blur them: column 6 must follow by 0.25 s, within 0.02.
    const float signalAt = reachedAt.at({4, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", column " << c.col);
        ASSERT_TRUE(reachedAt.contains({c.row, c.col}));
        EXPECT_NEAR(reachedAt.at({c.row, c.col}) - signalAt, c.delay, 0.02f);
    }
    // Within one clip of the press.
    EXPECT_LT(signalAt - pressedAt, 0.1f);

    // The first blade's cut, blunted by a tenth before it lands; the second blade cuts only the air.
    EXPECT_FLOAT_EQ(victim.HP(), fullHP - BladeDamage * 0.9f);
}

TEST_F(Circuits, OnlyThePlateFiresByItselfAndEachClipEndsWhereTheCycleNeedsIt) {
    // Columns 3 to 12 are filled and column 2 is left out, so units stand before the other pieces
    // but none before the plate.
    for (int col = 3; col <= 12; ++col)
        Enemy(CorridorRow, col);
    StepFor(3.0f);
    for (const int col : {3, 4, 5, 6, 7, 8, 9, 11}) {
        SCOPED_TRACE(testing::Message() << "column " << col);
        const Trap& trap = *TrapAt(4, col);
        EXPECT_FALSE(IsReached(trap));
        EXPECT_TRUE(trap.IsLoaded());
    }

    // A lit wire goes back to its resting picture, whatever its shape.
    const Animator& wire = *TrapAt(4, 3)->GetAnimator();
    for (int shape = 0; shape <= Trap_Circuit_Wire::Cross; ++shape) {
        SCOPED_TRACE(testing::Message() << "shape " << shape);
        const std::string suffix = shape == 0 ? "" : "_" + std::to_string(shape);
        const AnimationClip* const idle = wire.FindClip("Idle" + suffix);
        const AnimationClip* const lit = wire.FindClip("Attack" + suffix);
        ASSERT_TRUE(idle && lit);
        EXPECT_EQ(lit->frames.back(), idle->frames.front());
    }
    // The machine counts its loops on every event frame: the lever's last, one a turn of the reels, and no
    // other.
    const Animator& machine = *TrapAt(4, 11)->GetAnimator();
    const AnimationClip* const pull = machine.FindClip("Attack");
    ASSERT_NE(pull, nullptr);
    EXPECT_EQ(pull->events, std::vector<int>{pull->FrameCount() - 1});
    EXPECT_EQ(machine.FindClip("Loop")->events, std::vector<int>{0});
    for (const char* const name : {"Idle", "Result", "Result Good", "Result Bad", "Load"}) {
        ASSERT_NE(machine.FindClip(name), nullptr) << name;
        EXPECT_TRUE(machine.FindClip(name)->events.empty()) << name;
    }
}

TEST_F(Circuits, AWireTakesTheShapeThatJoinsItsNeighboursAsTheyAreBuilt) {
    enum Side { Left, Right, Below, Above };
    constexpr int Row = 1;
    constexpr int Col = 5;
    // Indexed by Side, so both lists must keep the same order. Below is Row - 1 because rows count
    // upwards.
    const Cell sides[] = {{Row, Col - 1}, {Row, Col + 1}, {Row - 1, Col}, {Row + 1, Col}};
    struct Case {
        std::vector<Side> neighbors;
        int shape;
        // Counted from the unturned picture: a corner joining right and above is turned twice, so
        // unturned it joins left and below.
        int quarterTurns;
    };
    const Case cases[] = {
        {{}, Trap_Circuit_Wire::Bare, 0},
        {{Below}, Trap_Circuit_Wire::End, 1},
        {{Left, Right}, Trap_Circuit_Wire::Straight, 0},
        {{Below, Above}, Trap_Circuit_Wire::Straight, 1},
        {{Right, Above}, Trap_Circuit_Wire::Corner, 2},
        {{Left, Below, Above}, Trap_Circuit_Wire::Tee, 3},
        {{Left, Right, Below, Above}, Trap_Circuit_Wire::Cross, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.neighbors.size() << " neighbours, shape " << c.shape);
        auto& wire = Build<Trap_Circuit_Wire>(TrapType::Circuit_Wire, Row, Col);
        // Built after the wire, so it is they that make it turn.
        for (const Side side : c.neighbors)
            Build(TrapType::Circuit, sides[side].row, sides[side].col);
        EXPECT_EQ(wire.GetShape(), c.shape);
        EXPECT_EQ(wire.QuarterTurns(), c.quarterTurns);
        EXPECT_EQ(ClipOf(wire), c.shape == 0 ? "Idle" : "Idle_" + std::to_string(c.shape));
        EXPECT_FLOAT_EQ(wire.Owner().LocalRotation(), 90.0f * static_cast<float>(c.quarterTurns));
        // The cell and its neighbours are cleared for the next case; one left behind would join
        // the next wire and change its shape.
        Remove(Row, Col);
        for (const Side side : c.neighbors)
            Remove(sides[side].row, sides[side].col);
    }
}

TEST_F(Circuits, AWireIsTierZeroWhateverItsShapeToPricesTheLayoutAndTheFinalTierCount) {
    const int price = DataManager::GetTrapPrice(TrapType::Circuit_Wire);
    auto& wire = Build<Trap_Circuit_Wire>(TrapType::Circuit_Wire, 1, 5);
    // Wires on the four sides give the centre its fullest shape, and with it a numbered clip that
    // could be mistaken for a tier.
    for (const Cell cell : {Cell{1, 4}, Cell{1, 6}, Cell{0, 5}, Cell{2, 5}})
        Build(TrapType::Circuit_Wire, cell.row, cell.col);
    ASSERT_EQ(wire.GetShape(), Trap_Circuit_Wire::Cross);
    EXPECT_EQ(wire.Tier(), 0);
    EXPECT_EQ(wire.SpentGold(), price);
    EXPECT_EQ(field->GetFinalTierTrapCount(TrapType::Circuit_Wire), 0);

    // Starting the wave stores the layout. Its five entries match the wires built here; the hall's
    // ten prebuilt pieces are not counted among them.
    manager->NextWave();
    const auto& layout = UserProfile::StageProfile()->TrapInstallInfos;
    ASSERT_TRUE(layout.has_value());
    ASSERT_EQ(layout->size(), 5U);
    for (const TrapInstallInfo& info : *layout)
        EXPECT_EQ(info.Tier, 0);

    // Removing the wire must not take from a count it never added to, so the count stays at 0.
    Remove(1, 5);
    EXPECT_EQ(field->GetFinalTierTrapCount(TrapType::Circuit_Wire), 0);
}

TEST_F(Circuits, ARingCarriesASignalOnceAndADelayDropsWhatReachesItWhileItHolds) {
    // Four wires in a square each touch two others, so the signal can come round to its start
    // either way.
    for (const Cell cell : {Cell{1, 2}, Cell{1, 3}, Cell{0, 2}, Cell{0, 3}})
        Build(TrapType::Circuit_Wire, cell.row, cell.col);
    const CircuitSignalList signal = std::make_shared<CircuitSignal>();
    EXPECT_TRUE(TrapAt<Trap_Circuit>(1, 2)->CircuitAction(signal));
    EXPECT_EQ(signal->Count(), 4);
    for (const Cell cell : {Cell{1, 2}, Cell{1, 3}, Cell{0, 2}, Cell{0, 3}})
        EXPECT_EQ(ClipOf(*TrapAt(cell.row, cell.col)), "Attack_2");
    // The same signal offered at the far corner is refused, since that wire has already carried
    // it.
    EXPECT_FALSE(TrapAt<Trap_Circuit>(0, 3)->CircuitAction(signal));

    // The delay's signals: one, a second while it holds the first, and a third after it has let go.
    Unit& victim = Enemy(CorridorRow, 8);
    auto& delay = *TrapAt<Trap_Circuit_Delay>(4, 4);
    std::vector<float> hits;
    float hp = victim.HP();
    // Steps a span of time and notes when the victim's health falls. The last health is kept
    // outside the lambda, so successive calls form one unbroken record.
    const auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / TestGame::FrameTime); ++i) {
            Step();
            if (victim.HP() < hp)
                hits.push_back(manager->PlayingTime());
            hp = victim.HP();
        }
    };
    const CircuitSignalList first = std::make_shared<CircuitSignal>();
    const CircuitSignalList second = std::make_shared<CircuitSignal>();
    const CircuitSignalList third = std::make_shared<CircuitSignal>();
    const float start = manager->PlayingTime();
    EXPECT_TRUE(delay.CircuitAction(first));
    run(0.1f);
    // This comes 0.1 s into a hold of 0.25 s. The call still returns true, so the drop shows in
    // the signal's count of 0 and not in the answer.
    EXPECT_TRUE(delay.CircuitAction(second));
    run(0.9f);
    EXPECT_TRUE(delay.CircuitAction(third));
    run(1.0f);
    // Each signal that goes on reaches the delay and everything beyond it; the dropped one reaches nothing.
    EXPECT_EQ(first->Count(), third->Count());
    // Nine pieces hang together from the plate to the second blade, so at least eight means the
    // signal missed no more than one. The machine on column 11 stands apart.
    EXPECT_GE(first->Count(), 8);
    EXPECT_EQ(second->Count(), 0);
    ASSERT_EQ(hits.size(), 2U);
    // Of the 0.4 s, the hold takes 0.25 and the blade's swing roughly the rest. The third signal
    // starts 1 s after the first, so its cut comes at about 1.4.
    EXPECT_NEAR(hits[0] - start, 0.4f, 0.1f);
    EXPECT_NEAR(hits[1] - start, 1.4f, 0.1f);
}

// The same hall, with junctions that take a signal in but send nothing on.
class QuietJunctions : public Circuits {
protected:
    void SetUp() override {
        // Written before the base SetUp opens the stage, so that the hall's prebuilt junction is
        // made from this prefab with _isSignalSender off.
        game.WriteAsset("Prefab/Traps/Trap_Circuit.json", R"({
            "components": {
                "Sprite": {"sprite": "trap_junction_idle", "order": 16},
                "Animator": {"library": "Animation/Traps/Circuit"},
                "Trap_Circuit": {"_animator": ".", "_sprite": ".", "_installPosition": "Wall",
                                 "_useSkillAutomatically": false, "_isSignalSender": false, "_type": "Circuit"}
            }
        })");
        Circuits::SetUp();
    }
};

TEST_F(QuietJunctions, AJunctionThatSendsNothingKeepsTheSignalFromWhatLiesBehindIt) {
    // From the wire beyond the junction: the blades on its other side are reached, the junction too, but not
    // the wires behind it.
    const CircuitSignalList signal = std::make_shared<CircuitSignal>();
    auto& junction = *TrapAt<Trap_Circuit>(4, 6);
    ASSERT_FALSE(junction.IsSignalSender());
    EXPECT_TRUE(TrapAt<Trap_Circuit>(4, 7)->CircuitAction(signal));
    // The wire on column 7, the junction and the two blades make four. The second blade is reached
    // through the first, so a blade passes signals on.
    EXPECT_EQ(signal->Count(), 4);
    EXPECT_TRUE(signal->Contains(junction));
    for (const Cell cell : {Cell{4, 5}, Cell{5, 6}, Cell{4, 3}})
        EXPECT_FALSE(IsReached(*TrapAt(cell.row, cell.col))) << cell.row << ", " << cell.col;
    EXPECT_TRUE(IsReached(*TrapAt(4, 8)));
    EXPECT_TRUE(IsReached(*TrapAt(4, 9)));

    // Reached first, it ends the signal there.
    const CircuitSignalList own = std::make_shared<CircuitSignal>();
    EXPECT_TRUE(junction.CircuitAction(own));
    EXPECT_EQ(own->Count(), 1);
    // The junction records the signal even though it sends it no further, so a second offer is
    // refused.
    EXPECT_FALSE(junction.CircuitAction(own));
}

TEST_F(Circuits, ABladeBluntsWithEachSwingSharpensAtRestAndIgnoresSignalsWhileStunned) {
    Unit& victim = Enemy(CorridorRow, 8);
    auto& blade = *TrapAt<Trap_Blade>(4, 8);
    std::vector<float> cuts;
    // A swing takes a tenth off what is left before it cuts: 12 becomes 10.8, then 9.72, then
    // 8.748. Waiting for the skill to end keeps the swings apart, so that a cut is measured by
    // itself.
    for (int swing = 0; swing < 3; ++swing) {
        const float hp = victim.HP();
        blade.OnClickAction({});
        // A swing under way ignores a second one.
        blade.OnClickAction({});
        StepUntil([&] { return !blade.IsUsingSkill(); }, 1.0f);
        cuts.push_back(hp - victim.HP());
    }
    ASSERT_EQ(cuts.size(), 3U);
    EXPECT_NEAR(cuts[0], 10.8f, 1e-4f);
    EXPECT_NEAR(cuts[1], 9.72f, 1e-4f);
    EXPECT_NEAR(cuts[2], 8.748f, 1e-4f);

    const float penalty = blade.DamagePenalty();
    blade.Stun(2.0f);
    blade.OnClickAction({});
    EXPECT_FALSE(blade.IsUsingSkill());
    StepFor(1.5f);
    EXPECT_FLOAT_EQ(blade.DamagePenalty(), penalty);

    // Unstunned, it wins back 0.05 a full second.
    StepFor(1.6f);
    // By now 3.1 s have passed since the 2 s stun began, leaving about 1.1 s at rest. That allows
    // one gain of 0.05 or two, depending on where the full seconds fall, hence a range and not a
    // figure.
    EXPECT_LT(blade.DamagePenalty(), penalty);
    EXPECT_GE(blade.DamagePenalty(), penalty - 0.1f - 1e-4f);
}

TEST_F(Circuits, TheMachinesDrawDecidesWhatItPays) {
    struct Case {
        // The table takes the first and last draw of each result's span between 0 and 999, so a
        // limit shifted by one fails: 149 is still lightning, 150 already a small coin.
        int draw;
        Trap_Slot::ResultType result;
        int gold;
        int exp;
        // The explosion odds afterwards, in draws out of a thousand: they begin at 5, and a big
        // coin or experience adds 1.
        float odds;
        bool remains;
    };
    using Result = Trap_Slot::ResultType;
    const Case cases[] = {
        {0, Result::Explosion, 0, 0, 5, false},     {4, Result::Explosion, 0, 0, 5, false},
        {5, Result::Lightning, 0, 0, 5, true},      {149, Result::Lightning, 0, 0, 5, true},
        {150, Result::SmallCoin, 50, 0, 5, true},   {399, Result::SmallCoin, 50, 0, 5, true},
        {400, Result::BigCoin, 200, 0, 6, true},    {449, Result::BigCoin, 200, 0, 6, true},
        {450, Result::Experience, 0, 500, 6, true}, {649, Result::Experience, 0, 500, 6, true},
        {650, Result::Nothing, 0, 0, 5, true},      {999, Result::Nothing, 0, 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw);
        // A new machine is built for each draw, so that odds raised by one case do not carry into
        // the next. Gold is read after the build, which keeps the price out of the difference.
        auto& machine = Build<Trap_Slot>(TrapType::Slot, 5, 11);
        const int gold = manager->Gold();
        const int exp = manager->EXP();
        machine.DrawResult(c.draw);
        EXPECT_EQ(machine.Result(), c.result);
        machine.ResolveResult();
        // Read before the frame ends, which takes away a machine that blew up.
        EXPECT_FLOAT_EQ(machine.ExplosionOdd(), c.odds);
        Step();
        EXPECT_EQ(manager->Gold() - gold, c.gold);
        EXPECT_EQ(manager->EXP() - exp, c.exp);
        EXPECT_EQ(TrapAt(5, 11) != nullptr, c.remains);
        if (c.remains)
            Remove(5, 11);
    }
}

TEST_F(Circuits, LuckAndLateExperienceMakeTheMachineLikelierToExplode) {
    auto& machine = *TrapAt<Trap_Slot>(4, 11);
    // Ten wins, by turns a big coin and experience, add 1 each and take the odds from 5 to 15.
    // Draw 14 then explodes, and 15 is the first that does not.
    for (int i = 0; i < 10; ++i)
        machine.DrawResult(i % 2 == 0 ? 420 : 500);
    machine.DrawResult(14);
    EXPECT_EQ(machine.Result(), Trap_Slot::ResultType::Explosion);
    machine.DrawResult(15);
    EXPECT_EQ(machine.Result(), Trap_Slot::ResultType::Lightning);

    manager->NextWave();
    // Once spawning has finished, experience is no longer paid and adds 100 to the odds instead,
    // on top of the 1 for the draw: 15 + 1 + 100 = 116.
    ASSERT_TRUE(StepUntil([&] { return spawner->IsSpawnFinished(); }, 5.0f));
    const int exp = manager->EXP();
    machine.DrawResult(500);
    machine.ResolveResult();
    EXPECT_EQ(manager->EXP(), exp);
    EXPECT_FLOAT_EQ(machine.ExplosionOdd(), 15.0f + 1.0f + 100.0f);
    EXPECT_EQ(ClipOf(machine), "Result Bad");
}

TEST_F(Circuits, TheMachinesLightningStrikesAtMostTwentyUnitsInItsRange) {
    // Eight units in each of columns 10 to 12 make 24 near the machine, so the result of 20 comes
    // from the cap and not from a lack of targets.
    for (int i = 0; i < 24; ++i)
        Enemy(CorridorRow, 10 + i % 3);
    Enemy(CorridorRow, 4);
    auto& machine = *TrapAt<Trap_Slot>(4, 11);
    machine.ShotLightnings();
    EXPECT_EQ(World::FindAll<Lightning>().size(), 20U);
}

TEST_F(Circuits, TheMachinesLightningAddsATenthOfEachUnitsHealthUpToAHundredButNothingForTheRobot) {
    auto& machine = *TrapAt<Trap_Slot>(4, 11);
    const float damage = machine.DamageValue();
    struct Case {
        int col;
        UnitType type;
        // What the bolt carries: the machine's damage plus a tenth of the unit's health, at most
        // 100. The Brute's 100 gives 10; the Boss_Knight's 3000 would give 300 and is cut to 100;
        // the robot gets no addition.
        float bolt;
        // Of the bolt's damage, what the unit takes.
        float share = 1.0f;
    };
    const Case cases[] = {
        {10, UnitType::Brute, damage + 10.0f},
        {11, UnitType::Boss_Knight, damage + 100.0f},
        {12, UnitType::Boss_Robot, damage},
        {11, UnitType::Firebat, damage + 10.0f, GameConstants::FriendlyFireDamageRatio},
        // Out of its reach.
        {4, UnitType::Brute, 0.0f},
    };
    std::vector<std::pair<Unit*, float>> struck;
    for (const Case& c : cases) {
        Unit& unit = Enemy(CorridorRow, c.col, c.type);
        struck.emplace_back(&unit, unit.HP());
    }
    machine.ShotLightnings();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "unit " << i);
        // Bolts are looked up by target before a frame is stepped, while they are still there to
        // be found. A case with a bolt of 0 must have none aimed at it.
        const std::vector<Lightning*> bolts = World::FindAll<Lightning>();
        const auto bolt = std::ranges::find(bolts, struck[i].first, &Lightning::Target);
        ASSERT_EQ(bolt != bolts.end(), cases[i].bolt > 0.0f);
        if (bolt != bolts.end()) {
            EXPECT_FLOAT_EQ((*bolt)->DamageValue(), cases[i].bolt);
        }
    }
    // Health is compared after a second, when the bolts have had time to land. The Firebat takes a
    // share alone: (damage + 10) times the friendly fire ratio.
    StepFor(1.0f);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "unit " << i);
        EXPECT_FLOAT_EQ(struck[i].second - struck[i].first->HP(), cases[i].bolt * cases[i].share);
    }
}

TEST_F(Circuits, ATapPullsTheLeverAndTheReelsTurnUntilTheDrawIsPaidThenItReloads) {
    manager->NextWave();
    Step();
    auto& machine = *TrapAt<Trap_Slot>(4, 11);
    Tile* const tile = field->GetTile(4, 11);
    ASSERT_TRUE(machine.IsLoaded());
    // A fixed seed makes the draw repeat from run to run; the checks below follow whichever result
    // it gives.
    Random::Seed(8);
    hud->OnRightClickTerrain(tile->Position(), tile);
    EXPECT_FALSE(machine.IsLoaded());
    ASSERT_TRUE(StepUntil([&] { return ClipOf(machine) == "Loop"; }, 1.0f));

    // Turning, it takes no second pull.
    StepFor(1.0f);
    const float loops = machine.LoopCount();
    EXPECT_GT(loops, 0.0f);
    hud->OnRightClickTerrain(tile->Position(), tile);
    EXPECT_EQ(ClipOf(machine), "Loop");

    const float pulledAt = manager->PlayingTime();
    ASSERT_TRUE(StepUntil([&] { return ClipOf(machine) == "Result"; }, 6.0f));
    // The reels stop at 30 loops and a turn lasts 4/30 s. With 8 loops counted, say, 22 remain and
    // take about 2.93 s.
    EXPECT_NEAR(manager->PlayingTime() - pulledAt, (30.0f - loops) * 4.0f / 30.0f, 0.2f);
    EXPECT_EQ(machine.LoopCount(), 0.0f);

    // The symbol of the draw stands in the window until the machine reloads.
    const Sprite& symbol = *machine.Owner().Find("Result")->Get<Sprite>();
    EXPECT_FLOAT_EQ(symbol.Alpha(), 1.0f);
    const int gold = manager->Gold();
    ASSERT_TRUE(StepUntil([&] { return ClipOf(machine) != "Result"; }, 2.0f));
    // Coins are the two results that change gold, so another draw must leave it as it was.
    const std::map<Trap_Slot::ResultType, int> paid{{Trap_Slot::ResultType::SmallCoin, 50},
                                                    {Trap_Slot::ResultType::BigCoin, 200}};
    EXPECT_EQ(manager->Gold() - gold, paid.contains(machine.Result()) ? paid.at(machine.Result()) : 0);
    // An explosion takes the machine away, so the reload and the symbol are checked for the other
    // results.
    if (machine.Result() != Trap_Slot::ResultType::Explosion) {
        StepFor(1.0f);
        EXPECT_FLOAT_EQ(symbol.Alpha(), 1.0f);
        EXPECT_TRUE(StepUntil([&] { return machine.IsLoaded(); }, 4.0f));
        EXPECT_EQ(ClipOf(machine), "Idle");
        EXPECT_FLOAT_EQ(symbol.Alpha(), 0.0f);
    }
}

TEST_F(Circuits, AStunStopsTheReelsAndLoadsTheMachineAndTheLoopsCountedSoFarCarryOver) {
    manager->NextWave();
    Step();
    auto& machine = *TrapAt<Trap_Slot>(4, 11);
    Tile* const tile = field->GetTile(4, 11);
    hud->OnRightClickTerrain(tile->Position(), tile);
    ASSERT_TRUE(StepUntil([&] { return ClipOf(machine) == "Loop"; }, 1.0f));
    StepFor(1.0f);
    // The stun lasts 0.2 s and the wait below 1 s, so the reels are shown to stay still even after
    // it has worn off.
    machine.Stun(0.2f);
    const float loops = machine.LoopCount();
    EXPECT_GT(loops, 1.0f);
    EXPECT_TRUE(machine.IsLoaded());
    EXPECT_EQ(ClipOf(machine), "Idle");
    // Stopped: no more loops, and no result.
    StepFor(1.0f);
    EXPECT_EQ(machine.LoopCount(), loops);
    EXPECT_EQ(ClipOf(machine), "Idle");

    // The next pull needs only the loops that were left; the lever's event frame counts one, and so does the
    // first turn of the reels as they start.
    const Animator& animator = *machine.GetAnimator();
    const AnimationClip& pull = *animator.FindClip("Attack");
    const AnimationClip& reels = *animator.FindClip("Loop");
    const float lever = static_cast<float>(pull.events.front()) / pull.fps;
    const float turn = static_cast<float>(reels.FrameCount()) / reels.fps;
    const float pulledAt = manager->PlayingTime();
    hud->OnRightClickTerrain(tile->Position(), tile);
    ASSERT_TRUE(StepUntil([&] { return ClipOf(machine) == "Result"; }, 6.0f));
    // Two of the 30 loops come from the lever and the reels' first turn, and the carried ones are
    // not repeated. With 8 carried over, 20 turns of 4/30 s remain, about 2.67 s after the lever's
    // event.
    EXPECT_NEAR(manager->PlayingTime() - pulledAt, lever + (30.0f - 2.0f - loops) * turn, 0.06f);
}

} // namespace
} // namespace kestrune
