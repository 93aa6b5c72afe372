/*
 * Steps units over small maps and checks where they go: along a route, back along it, home to a
 * guard point, round obstacles, or nowhere. The UnitMovement tests share one single-row map, while
 * the UnitRoute tests build their own. The obstacle tables are static members of
 * DynamicObstacleManager and outlive a scene, so counts here rely on the UnitScene constructor
 * having cleared them.
 */
#include "combat/units/UnitScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace kestrune {
namespace {

using State = Unit::UnitState;

class UnitMovement : public UnitScene {
protected:
    UnitMovement() { Build({"A000000007"}); }

    // With its first frame and first update behind it.
    Unit& Ready(Unit& unit) {
        Step(2);
        return unit;
    }
};

TEST_F(UnitMovement, AStunStopsOnlyAMovingUnitButAlwaysEndsInItsDefault) {
    Unit& walker = Ready(Spawn(At(0, 2)));
    Unit& guard = Ready(SpawnPlayerUnit(At(0, 4)));
    walker.SetStunTime(0.5f);
    guard.SetStunTime(0.5f);
    EXPECT_EQ(walker.State(), State::Stun);
    EXPECT_EQ(guard.State(), State::Idle);
    const float stoppedAt = walker.X();
    // The checks fall at 0.4 s and 0.6 s, either side of the 0.5 s stun, which leaves 0.1 s each
    // way for rounding to whole frames.
    StepFor(0.4f);
    EXPECT_EQ(walker.X(), stoppedAt);
    StepFor(0.2f);
    EXPECT_FALSE(walker.IsStun());
    EXPECT_EQ(walker.State(), State::Move);
    EXPECT_EQ(guard.State(), State::Idle);
    Step(5);
    EXPECT_GT(walker.X(), stoppedAt);
}

TEST_F(UnitMovement, AnEnemyWalksItsRouteAndAFrightenedOneWalksBack) {
    Unit& walker = Ready(Spawn(At(0, 3)));
    const float start = walker.X();
    StepFor(0.5f);
    EXPECT_GT(walker.X(), start + 0.1f);
    // It faces the way it goes.
    EXPECT_GT(walker.FrontVector().x, 0.9f);
    Buff fear(walker, BuffType::Fear, 1.0f, 0);
    fear._fear = true;
    walker.AddBuff(fear);
    const float frightenedAt = walker.X();
    // Ends before the 1.0 s given to the buff, so the walker is still frightened when its position
    // and facing are read.
    StepFor(0.8f);
    EXPECT_LT(walker.X(), frightenedAt - 0.1f);
    EXPECT_LT(walker.FrontVector().x, -0.9f);
}

TEST_F(UnitMovement, AUnitThatMayNotMoveStandsStill) {
    Unit& frozen = Ready(Spawn(At(0, 3)));
    frozen.AddBuff(Buff(frozen, BuffType::Ice, 2.0f, 0).SetStatBonus(0.0f, 1.0f, 1.0f));
    StepFor(0.5f);
    const Vector2 at = frozen.Position();
    StepFor(0.5f);
    // An infinite coordinate would equal itself and could pass the next check, so finiteness is
    // asked for separately.
    EXPECT_TRUE(std::isfinite(frozen.X()) && std::isfinite(frozen.Y()));
    EXPECT_EQ(frozen.Position(), at);
    EXPECT_EQ(frozen.LastVelocity(), Vector2{});
}

TEST_F(UnitMovement, AGuardLeftAwayFromItsPostWalksBack) {
    Unit& guard = Ready(SpawnPlayerUnit(At(0, 4)));
    guard.SetPosition(At(0, 4) + Vector2{0.2f, 0.0f});
    // The guard waits about a second before going home: idle at 0.9 s, returning at 1.1 s, idle
    // again by 2.1 s. It need only end within 0.12 of its post.
    StepFor(0.9f);
    EXPECT_EQ(guard.State(), State::Idle);
    StepFor(0.2f);
    EXPECT_EQ(guard.State(), State::Return);
    StepFor(1.0f);
    EXPECT_EQ(guard.State(), State::Idle);
    EXPECT_LE(Distance(guard.Position(), At(0, 4)), 0.12f);
}

TEST_F(UnitMovement, AFightingUnitStandsInTheWayUntilItGoesHoweverItGoes) {
    Unit& fighter = Ready(SpawnPlayerUnit(At(0, 4)));
    fighter.SetState(State::Battle);
    ASSERT_EQ(DynamicObstacleManager::Obstacles.size(), 1U);
    // Going from one fighting state to another must keep the single entry, neither adding a second
    // nor dropping the first.
    fighter.SetState(State::Casting);
    EXPECT_EQ(DynamicObstacleManager::Obstacles.size(), 1U);
    fighter.SetState(State::Idle);
    EXPECT_TRUE(DynamicObstacleManager::Obstacles.empty());

    Unit& dying = Ready(SpawnPlayerUnit(At(0, 5)));
    dying.SetState(State::Battle);
    dying.Dead(UnitDeathReason::Hex);
    EXPECT_TRUE(DynamicObstacleManager::Obstacles.empty());

    // Destroyed without dying, as at a change of scene.
    fighter.SetState(State::Battle);
    fighter.Owner().Destroy();
    Step();
    EXPECT_TRUE(DynamicObstacleManager::Obstacles.empty());
    EXPECT_TRUE(DynamicObstacleManager::ObstacleGroups.empty());
}

class UnitRoute : public UnitScene {};

TEST_F(UnitRoute, AUnitPassesTheCheckpointOnItsWayToThePortal) {
    Build({"A000007"}, {"00!1111"});
    Unit& walker = Spawn(At(0, 0) + Vector2{0.06f, 0.0f});
    Step(2);
    EXPECT_EQ(walker.RouteCursor(), 0);
    StepFor(0.5f);
    EXPECT_EQ(walker.RouteCursor(), 0);
    StepFor(1.0f);
    EXPECT_EQ(walker.RouteCursor(), 1);
}

TEST_F(UnitRoute, ACheckpointThatNoEntranceReachesCountsAsPassed) {
    // The region lies apart from the entrance.
    Build({"A000007"}, {"11!1111"});
    ASSERT_EQ(field->GetCheckpointInfo(1).CurrentCheckPoint(), nullptr);
    Unit& walker = Spawn(At(0, 0) + Vector2{0.06f, 0.0f});
    // From the same starting point the walker in the test above still has cursor 0 after two
    // frames, so the 1 here comes from skipping the checkpoint, not from walking to it.
    Step(2);
    EXPECT_EQ(walker.RouteCursor(), 1);
}

TEST_F(UnitRoute, ACrowdFlowsRoundACornerToThePortalWithoutDyingInTheWalls) {
    Build({"111111111", "A00000011", "A00000011", "111110011", "111110011", "111110071", "111111111"});
    const Vector2 exit = At(1, 6);
    std::vector<Ref<Unit>> crowd;
    std::vector<Vector2> lastSeen;
    for (int i = 0; i < 12; ++i) {
        // Units of a pair start in different rows and pairs stand 0.05 apart, so no two share a
        // point: unit 5 is in pair 2, row 5, shifted by (0.10, 0.06). At counts rows from the
        // bottom, which makes rows 4 and 5 the two A rows.
        const int pair = i / 2;
        const Vector2 at =
            At(4 + i % 2, 0) + Vector2{0.05f * static_cast<float>(pair), 0.03f * static_cast<float>(i % 3)};
        crowd.emplace_back(&Spawn(at, R"("_moveSpeed": 0.8)"));
        lastSeen.push_back(at);
    }
    for (int frame = 0; frame < 1200; ++frame) {
        Step();
        // A Ref turns false once its unit is gone, so the last position is saved while it still
        // holds; afterwards it tells a unit that reached the exit from one that died on the way.
        for (size_t i = 0; i < crowd.size(); ++i) {
            if (crowd[i])
                lastSeen[i] = crowd[i]->Position();
        }
    }
    for (size_t i = 0; i < crowd.size(); ++i) {
        EXPECT_FALSE(crowd[i]) << "unit " << i << " is still on its way";
        EXPECT_LT(Distance(lastSeen[i], exit), 0.2f) << "unit " << i << " ended elsewhere";
    }
}

TEST_F(UnitRoute, ALoneUnitWalksIntoALargePortal) {
    // The exit is the upper-left cell of a 2 x 2 portal, whose middle lies off that cell's centre by more
    // than the portal's reach.
    Build({"1111111", "A000073", "1111133", "1111111"});
    const Tile& exit = *field->GetTile(2, 5);
    // Guards the premise: if the portal's middle were within reach of the cell's centre, the walk
    // below would prove nothing.
    ASSERT_GT(Distance(exit.Position(), At(2, 5)), 0.16f);
    const Ref<Unit> walker = &Spawn(At(2, 1));
    StepFor(4.0f);
    EXPECT_FALSE(walker) << "still on the map at (" << walker->X() << ", " << walker->Y() << ")";
}

TEST_F(UnitRoute, AWalkerSwervesRoundAFightingGroupAwayFromItsMiddle) {
    Build({"0000000000", "0000000000", "A000000007", "0000000000", "0000000000"});
    struct Case {
        const char* name;
        // Where the group stands across the walker's way; nothing stands there without one.
        std::optional<float> offset;
        // The side the walker passes on: +1 above its way, -1 below, 0 straight on.
        int side;
    };
    for (const Case test :
         {Case{"GroupBelow", -0.02f, 1}, Case{"GroupAbove", 0.02f, -1}, Case{"NoGroup", {}, 0}}) {
        SCOPED_TRACE(test.name);
        // Obstacles outlast a case, so without this the second walker would meet the first group
        // as well.
        DynamicObstacleManager::Clear();
        const Vector2 group = At(2, 5) + Vector2{0.0f, test.offset.value_or(0.0f)};
        if (test.offset)
            DynamicObstacleManager::AddObstacle(group);
        const Ref<Unit> walker = &Spawn(At(2, 1));
        // Stops as the walker draws level with the group, where its sideways offset is measured.
        while (walker && walker->X() < group.x)
            Step();
        ASSERT_TRUE(walker);
        const float across = walker->Y() - At(2, 1).y;
        if (test.side == 0)
            EXPECT_NEAR(across, 0.0f, 1e-3f);
        else
            EXPECT_GT(across * static_cast<float>(test.side), 0.03f);
        walker->Owner().Destroy();
        Step();
    }
}

} // namespace
} // namespace kestrune
