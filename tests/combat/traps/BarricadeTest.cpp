/*
 * Checks what a barricade does to its tile, to the units on it and to the enemies' route, and how
 * its hit points change with damage, repair and tier until it breaks. Those changes act at once,
 * while the clip shows them after a stepped frame. The tile is the shared state: it holds the trap
 * pointers and the passable flag, and both must be released when the barricade goes.
 */
#include "TrapScene.h"
#include "combat/traps/Trap_Barricade.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/World.h"
#include "map/paths/PathWisp.h"
#include "ui/hud/alerts/NotificationManager.h"
#include "ui/hud/alerts/ObjectHPBar.h"

namespace kestrune {
namespace {

class Barricade : public TrapScene {
protected:
    Barricade() { BuildRoom(); }

    Trap_Barricade& Build(int row = 3, int col = 4) {
        return Install<Trap_Barricade>(TrapType::Barricade, row, col);
    }

    bool IsBlocked(int row, int col) const { return !field->GetTile(row, col)->_isPassable; }
};

TEST_F(Barricade, CrushesTheUnitsOnItsTileButABossBreaksIt) {
    Unit& first = Enemy(3, 4);
    Unit& second = SpawnPlayerUnit(At(3, 4), R"("_moveSpeed": 0)");
    Unit& beside = Enemy(3, 5);
    Step();
    const Trap_Barricade& barricade = Build();
    EXPECT_TRUE(first.IsDead());
    EXPECT_TRUE(second.IsDead());
    EXPECT_FALSE(beside.IsDead());
    EXPECT_FALSE(barricade.IsBarricadeDead());
    EXPECT_TRUE(IsBlocked(3, 4));

    Unit& boss = Enemy(2, 6, R"("_type": "Boss_Robot")");
    Unit& peasant = Enemy(2, 6);
    Step();
    // A Ref is kept in place of a plain reference because the boss breaks the barricade: it tests
    // true right after the install and false once a frame has passed.
    Ref<Trap_Barricade> broken =
        dynamic_cast<Trap_Barricade*>(field->InstallTrap(2, 6, TrapType::Barricade, Direction::Down, false));
    ASSERT_TRUE(broken);
    Step();
    EXPECT_TRUE(peasant.IsDead());
    EXPECT_FALSE(boss.IsDead());
    EXPECT_FALSE(broken);
    EXPECT_FALSE(IsBlocked(2, 6));
    EXPECT_EQ(field->GetTile(2, 6)->_installedTrap.Get(), nullptr);
}

TEST_F(Barricade, ShowsTheEnemiesNewWayAroundItUnlessABossBreaksIt) {
    Build();
    const std::vector<PathWisp*> wisps = World::FindAll<PathWisp>();
    const auto& starts = field->GetRouteInfo(0).StartingPoints;
    ASSERT_EQ(wisps.size(), starts.size());
    const Tiles& path = wisps[0]->Path();
    ASSERT_GT(path.size(), 2U);
    EXPECT_EQ(path.front().Get(), starts[0].Get());
    // It bends around the blocked cell of the straight way.
    for (const Ref<Tile>& bend : path)
        EXPECT_FALSE(bend->Row() == 3 && bend->Col() == 4);
    // The first barricade's wisps are cleared away so that the empty list at the end speaks for
    // the second one alone.
    for (PathWisp* const wisp : wisps)
        wisp->Owner().Destroy();
    Step();

    Enemy(2, 6, R"("_type": "Boss_Robot")");
    Step();
    field->InstallTrap(2, 6, TrapType::Barricade, Direction::Down, false);
    Step();
    EXPECT_TRUE(World::FindAll<PathWisp>().empty());
}

TEST_F(Barricade, TakesTwoHitsAndBreaksAtTheThirdWithoutAlertsBeforeTheBattle) {
    auto& alerts = game.Make(R"({"components": {}})").Add<NotificationManager>();
    // Set as the shared instance so that an alert, were one raised, would have a list to appear
    // in.
    NotificationManager::Instance = &alerts;
    Trap_Barricade& barricade = Build();
    ASSERT_NE(barricade.HPBar(), nullptr);

    barricade.Damage(1);
    EXPECT_EQ(barricade.HP(), 2);
    // The bar maps health onto 0.1 to 0.91: with 2 of 3 left it stands at 0.54 + 0.1 = 0.64.
    EXPECT_FLOAT_EQ(barricade.HPBar()->Value(), 2.0f / 3.0f * 0.81f + 0.1f);
    Step();
    EXPECT_EQ(ClipOf(barricade), "Idle_2");
    barricade.Damage(1);
    // No battle has started here, and before its start nothing raises an alert.
    EXPECT_TRUE(alerts.Notifications().empty());
    EXPECT_TRUE(IsBlocked(3, 4));

    barricade.Damage(1);
    // No frame is stepped between the last hit and these checks: the tile is freed at once, and
    // the barricade can still be read.
    EXPECT_TRUE(barricade.IsBarricadeDead());
    EXPECT_FALSE(IsBlocked(3, 4));
    EXPECT_EQ(field->GetTile(3, 4)->_installedTrap.Get(), nullptr);
    // What is destroyed takes no more damage.
    barricade.Damage(1);
    EXPECT_EQ(barricade.HP(), 0);
}

TEST_F(Barricade, EachTierFillsItsHitPoints) {
    struct Case {
        int tier;
        int maxHP;
    };
    Trap_Barricade& barricade = Build();
    EXPECT_EQ(barricade.MaxHP(), 3);
    for (const Case& c : {Case{1, 4}, Case{2, 5}, Case{3, 6}}) {
        // A hit comes first so that the refill shows: 3 drops to 2, and tier 1 then gives 4 of 4.
        barricade.Damage(1);
        barricade.SetTier(c.tier);
        EXPECT_EQ(barricade.MaxHP(), c.maxHP);
        EXPECT_EQ(barricade.HP(), c.maxHP);
        Step();
        EXPECT_EQ(ClipOf(barricade), "Idle_" + std::to_string(c.maxHP));
    }
    // At tier 3 the tile takes a wall trap on top, and the bar stays up.
    const Tile& tile = *field->GetTile(3, 4);
    // The barricade moves to the tile's second pointer, which leaves the first one free for the
    // trap installed on top.
    EXPECT_EQ(tile._installedTrap.Get(), nullptr);
    EXPECT_EQ(tile._trapInstallableBarricade.Get(), &barricade);
    EXPECT_TRUE(barricade.HPBar()->AlwaysShow());

    // Breaking it takes the wall trap down with it.
    ASSERT_NE(field->InstallTrap(3, 4, TrapType::Dart, Direction::Down, false), nullptr);
    Step();
    // Six is the whole of tier 3's hit points, so one blow breaks it.
    barricade.Damage(6);
    Step();
    EXPECT_EQ(tile._installedTrap.Get(), nullptr);
    EXPECT_EQ(tile._trapInstallableBarricade.Get(), nullptr);
    EXPECT_FALSE(IsBlocked(3, 4));
}

TEST_F(Barricade, AtTierFourNothingHarmsItAndDwarvesNoLongerSeekIt) {
    Trap_Barricade& barricade = Build();
    EXPECT_EQ(barricade.Owner().Tag(), "Barricade");
    // Tier 4 follows 2 directly, without passing through 3.
    for (const int tier : {1, 2, 4})
        barricade.SetTier(tier);
    EXPECT_EQ(barricade.MaxHP(), 7);
    EXPECT_TRUE(barricade.IsIndestructible());
    EXPECT_EQ(barricade.Owner().Tag(), "Untagged");
    barricade.Damage(100);
    EXPECT_EQ(barricade.HP(), 7);
    EXPECT_FALSE(barricade.IsBarricadeDead());
}

TEST_F(Barricade, ARepairWithProtectionBlinksAndShieldsForOneAndAHalfSeconds) {
    Trap_Barricade& barricade = Build();
    const Sprite& sprite = *barricade.Owner().Get<Sprite>();
    barricade.Damage(2);
    barricade.Repair(true);
    EXPECT_EQ(barricade.HP(), 3);
    EXPECT_TRUE(barricade.IsProtected());
    EXPECT_EQ(sprite.GetColor(), (Color{0.7f, 0.7f, 0.7f, 1.0f}));
    StepFor(0.1f);
    EXPECT_EQ(sprite.GetColor(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    barricade.Damage(1);
    EXPECT_EQ(barricade.HP(), 3);

    // With the 0.1 s already stepped this makes 1.55 s, just past the shield's end.
    StepFor(1.45f);
    EXPECT_FALSE(barricade.IsProtected());
    EXPECT_EQ(sprite.GetColor(), (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    barricade.Damage(1);
    EXPECT_EQ(barricade.HP(), 2);

    // A plain repair fills it without a shield.
    barricade.Repair(false);
    EXPECT_EQ(barricade.HP(), 3);
    EXPECT_FALSE(barricade.IsProtected());
}

} // namespace
} // namespace kestrune
