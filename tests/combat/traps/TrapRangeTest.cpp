#include "ui/hud/rings/TrapRange.h"
#include "TrapScene.h"
#include "combat/traps/Trap_Barricade.h"
#include "engine/drawing/SlicedSprite.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/rings/TrapMenu.h"

#include <cmath>
#include <limits>

namespace kestrune {
namespace {

class TrapRanges : public TrapScene {};

// Reaches the range that a trap keeps from its template before the terrain cuts it.
struct TemplateRange : Trap {
    static Vector2& RightBottom(Trap& trap) { return trap.*(&TemplateRange::_originalRangeRightBottom); }
};

// Each row holds a dart trap in column 5, facing left, whose range reaches 0.84 to the left once halved.
TEST_F(TrapRanges, AWallOnTheTrapsRowCutsTheRangeAtTheNearEdgeOfItsTile) {
    BuildRoom({
        "11111111111",
        "10001000001",
        "10010000001",
        "A0100000007",
        "10222000001",
        "10000000001",
        "11111111111",
    });
    struct Case {
        int row;
        float leftEdge;
    };
    for (const Case& c : {Case{5, -0.12f}, Case{4, -0.36f}, Case{3, -0.60f},
                          // Holes do not cut it, nor does a wall beyond its reach.
                          Case{2, -0.84f}, Case{1, -0.84f}}) {
        SCOPED_TRACE(c.row);
        const Trap& dart = Install(TrapType::Dart, c.row, 5, Direction::Left);
        // Turned to the left, the far corner is the one given as the right bottom.
        EXPECT_NEAR(dart.RangeRightBottom().x, c.leftEdge, 1e-5f);
        EXPECT_NEAR(dart._sightRightBottom.x, c.leftEdge, 1e-5f);
        // Within half a tile of the centre nothing is cut.
        EXPECT_NEAR(dart.RangeLeftTop().x, 0.12f, 1e-5f);
        EXPECT_NEAR(dart.RangeLeftTop().y, -0.12f, 1e-5f);
        EXPECT_NEAR(dart.RangeRightBottom().y, 0.12f, 1e-5f);
    }
    // The map's edge cuts it.
    EXPECT_NEAR(Install(TrapType::Dart, 1, 0, Direction::Left).RangeRightBottom().x, -0.12f, 1e-5f);
}

// A damaged template's range of any size, or none, is cut by the first wall alike.
TEST_F(TrapRanges, ARangeOfAnySizeStopsAtTheFirstWall) {
    BuildRoom({"11111111111", "10000000001", "A0000000007", "10000000001", "11111111111"});
    for (const float reach : {-1e12f, -std::numeric_limits<float>::infinity(), std::nanf("")}) {
        SCOPED_TRACE(reach);
        Trap& dart = Install(TrapType::Dart, 3, 5, Direction::Left);
        TemplateRange::RightBottom(dart).x = reach;
        dart.UpdateRangeWithTerrain();
        // Four open tiles, then the wall.
        EXPECT_NEAR(dart.RangeRightBottom().x, -1.08f, 1e-5f);
        field->RemoveTrap(3, 5);
        Step();
    }
}

TEST_F(TrapRanges, TurnsTheRectanglesForItsFacing) {
    // Four open tiles to every side of the trap.
    BuildRoom({"11111111111", "10000000001", "10000000001", "10000000001", "A0000000007", "10000000001",
               "10000000001", "10000000001", "11111111111"});
    struct Case {
        Direction direction;
        Vector2 leftTop;
        Vector2 rightBottom;
        float angle;
    };
    // The test dart reaches from (-0.12, 0.12) to (0.12, -0.84) facing down, after the first frame's halving.
    for (const Case& c : {Case{Direction::Down, {-0.12f, 0.12f}, {0.12f, -0.84f}, 0.0f},
                          Case{Direction::Left, {0.12f, -0.12f}, {-0.84f, 0.12f}, -90.0f},
                          Case{Direction::Up, {-0.12f, -0.12f}, {0.12f, 0.84f}, -180.0f},
                          Case{Direction::Right, {-0.12f, 0.12f}, {0.84f, -0.12f}, -270.0f}}) {
        Trap* const trap = field->InstallTrap(4, 5, TrapType::Dart, c.direction, false);
        ASSERT_NE(trap, nullptr);
        Step();
        EXPECT_NEAR(trap->RangeLeftTop().x, c.leftTop.x, 1e-5f);
        EXPECT_NEAR(trap->RangeLeftTop().y, c.leftTop.y, 1e-5f);
        EXPECT_NEAR(trap->RangeRightBottom().x, c.rightBottom.x, 1e-5f);
        EXPECT_NEAR(trap->RangeRightBottom().y, c.rightBottom.y, 1e-5f);
        EXPECT_EQ(trap->Angle(), c.angle);
        EXPECT_EQ(trap->Owner().LocalRotation(), c.angle);
        field->RemoveTrap(4, 5);
        Step();
    }
}

TEST_F(TrapRanges, ABarricadeOnTheLineCutsTheRangeAndItsRemovalRestoresIt) {
    BuildRoom();
    const Trap& dart = Install(TrapType::Dart, 3, 6, Direction::Left);
    EXPECT_NEAR(dart.RangeRightBottom().x, -0.84f, 1e-5f);
    Install(TrapType::Barricade, 3, 4);
    EXPECT_NEAR(dart.RangeRightBottom().x, -0.36f, 1e-5f);
    EXPECT_NEAR(dart._sightRightBottom.x, -0.36f, 1e-5f);
    field->RemoveTrap(3, 4);
    Step();
    EXPECT_NEAR(dart.RangeRightBottom().x, -0.84f, 1e-5f);
}

TEST_F(TrapRanges, SightSeesOnlyLivingEnemiesOnTheGroundButTargetsIncludeThePlayersUnits) {
    BuildRoom();
    Trap& dart = Install(TrapType::Dart, 4, 4);
    dart.Stun(100.0f);
    Unit& own = SpawnPlayerUnit(At(3, 4), R"("_moveSpeed": 0)");
    Step();
    EXPECT_FALSE(dart.IsUnitInSight());
    EXPECT_EQ(dart.FindTargetUnits(), std::vector<Unit*>{&own});

    Unit& enemy = Enemy(2, 4);
    Step();
    EXPECT_TRUE(dart.IsUnitInSight());
    EXPECT_EQ(dart.FindTargetUnits().size(), 2U);
    enemy.Dead(UnitDeathReason::Damage);
    Step();
    EXPECT_FALSE(dart.IsUnitInSight());
    EXPECT_EQ(dart.FindTargetUnits(), std::vector<Unit*>{&own});
}

TEST_F(TrapRanges, TheIndicatorFollowsTheTrapMenu) {
    BuildRoom();
    Object& hud = game.Make(R"({"components": {}})");
    auto& ui = hud.Add<GameUIManager>();
    GameUIManager::Instance = &ui;
    ui._trapMenu = &hud.Add<TrapMenu>();

    Trap& dart = Install(TrapType::Dart, 3, 4);
    Trap& other = Install(TrapType::Dart, 3, 6);
    TrapRange* const indicator = dart.RangeIndicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->IsVisible());
    // Cut at the wall two tiles below: 0.24 wide and 0.72 tall, with two pixels of margin, and centred on
    // what is left.
    EXPECT_EQ(indicator->Frame()->Size(), (Vector2{28.0f, 76.0f}));
    EXPECT_NEAR(indicator->Owner().LocalPosition().y, dart.Y() - 0.24f, 1e-5f);

    ui._trapMenu->Show(&dart, 0);
    Step();
    EXPECT_TRUE(indicator->IsVisible());
    EXPECT_FALSE(other.RangeIndicator()->IsVisible());
    ui._trapMenu->Show(&other, 0);
    Step();
    EXPECT_FALSE(indicator->IsVisible());
    EXPECT_TRUE(other.RangeIndicator()->IsVisible());

    // A stunned trap leaves its indicator as it is.
    other.Stun(1.0f);
    ui._trapMenu->Hide(true);
    Step();
    EXPECT_TRUE(other.RangeIndicator()->IsVisible());

    // Selling takes the indicator along; a barricade never has one.
    const Ref<TrapRange> sold = indicator;
    field->RemoveTrap(3, 4);
    Step();
    EXPECT_FALSE(sold);
    EXPECT_EQ(Install(TrapType::Barricade, 5, 5).RangeIndicator(), nullptr);
}

} // namespace
} // namespace kestrune
