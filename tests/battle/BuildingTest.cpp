#include "BattleScene.h"
#include "FullDeck.h"

#include "combat/traps/Trap.h"
#include "core/profile/UserStageProfile.h"
#include "support/TestPlayer.h"
#include "ui/hud/rings/BuildRules.h"

namespace kestrune {
namespace {

// A hall three cells high, so that barricades can stand in it without closing the way, but for its last
// cell before the exit.
constexpr std::string_view Hall = R"({
    "title": "Hall",
    "startGold": 1000,
    "freeBarricadeCount": 2,
    "route": [["A", "7"]],
    "field": ["1111111111",
              "1000000011",
              "A000000007",
              "1000000011",
              "1111111111"]
})";

class Building : public BattleScene {
protected:
    void SetUp() override {
        FillDeck();
        OpenStage(Hall, LateWave);
        ASSERT_NE(manager, nullptr);
    }

    static Trap* TrapAt(int row, int col) { return Field::Instance->GetTile(row, col)->_installedTrap.Get(); }

    void HoldShift(bool isHeld) {
        game->Send({.kind = isHeld ? platform::EventKind::KeyDown : platform::EventKind::KeyUp,
                    .key = KeyCode::LeftShift});
        Step();
    }

    static void RememberLayout(std::vector<TrapInstallInfo> layout) {
        UserProfile::StageProfile()->TrapInstallInfos = std::move(layout);
    }
};

TEST_F(Building, PaysOnlyForABuildThatStands) {
    const int gold = manager->Gold();
    const int price = DataManager::GetTrapPrice(TrapType::Spike);
    ASSERT_NE(manager->InstallTrap(2, 4, TrapType::Spike, Direction::Down), nullptr);
    EXPECT_EQ(manager->Gold(), gold - price);
    EXPECT_FALSE(manager->IsLoadOutEnabled());

    // The tile is taken, or there is no tile, or the gold is short: nothing changes.
    EXPECT_EQ(manager->InstallTrap(2, 4, TrapType::Spike, Direction::Down), nullptr);
    EXPECT_EQ(manager->InstallTrap(40, 4, TrapType::Spike, Direction::Down), nullptr);
    manager->SetGold(price - 1);
    EXPECT_EQ(manager->InstallTrap(2, 5, TrapType::Spike, Direction::Down), nullptr);
    EXPECT_EQ(manager->Gold(), price - 1);
    EXPECT_EQ(Field::Instance->InstalledTrapCount(), 1);
}

TEST_F(Building, ARefusedBuildKeepsTheLoadOutAndTheFreeBarricade) {
    EXPECT_EQ(manager->InstallTrap(40, 4, TrapType::Barricade, Direction::Down), nullptr);
    EXPECT_EQ(manager->FreeBarricadeCount(), 2);
    EXPECT_TRUE(manager->IsLoadOutEnabled());
}

TEST_F(Building, FreeBarricadesCostNothingAndGoOnOnlyWhileSomeRemain) {
    const int gold = manager->Gold();
    HoldShift(true);
    Trap* const first = manager->InstallTrap(2, 4, TrapType::Barricade, Direction::Down);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager->Gold(), gold);
    EXPECT_EQ(manager->FreeBarricadeCount(), 1);
    EXPECT_EQ(manager->ReservedBuildTrapType(), TrapType::Barricade);
    Step();
    EXPECT_EQ(first->SellPrice(), 0);

    // The last free one ends the continuous building, lest the next tap cost gold unasked.
    ASSERT_NE(manager->InstallTrap(1, 6, TrapType::Barricade, Direction::Down), nullptr);
    EXPECT_EQ(manager->FreeBarricadeCount(), 0);
    EXPECT_EQ(manager->ReservedBuildTrapType(), TrapType::Count);
    Step();

    // Paid ones go on while Shift is held, and not without it.
    const int price = DataManager::GetTrapPrice(TrapType::Barricade);
    ASSERT_NE(manager->InstallTrap(3, 6, TrapType::Barricade, Direction::Down), nullptr);
    EXPECT_EQ(manager->Gold(), gold - price);
    EXPECT_EQ(manager->ReservedBuildTrapType(), TrapType::Barricade);
    Step();
    HoldShift(false);
    manager->SetGold(10000);
    ASSERT_NE(manager->InstallTrap(1, 7, TrapType::Barricade, Direction::Down), nullptr);
    EXPECT_EQ(manager->ReservedBuildTrapType(), TrapType::Count);
}

TEST_F(Building, RestoreRebuildsInListOrderAndSkipsWhatNoLongerFits) {
    RememberLayout({
        {.Type = TrapType::Barricade, .Row = 1, .Col = 5},
        {.Type = TrapType::Barricade, .Row = 3, .Col = 5},
        // It would close the way to the exit.
        {.Type = TrapType::Barricade, .Row = 2, .Col = 8},
        // A wall trap on the floor.
        {.Type = TrapType::Dart, .Row = 2, .Col = 6, .Direction = Direction::Up},
        {.Type = TrapType::Inferno, .Row = 0, .Col = 3, .Direction = Direction::Up},
        // The gold left does not cover a second one, but a cheaper trap after it is still built.
        {.Type = TrapType::Inferno, .Row = 4, .Col = 3, .Direction = Direction::Down},
        {.Type = TrapType::Tar, .Row = 2, .Col = 3, .Direction = Direction::Left},
    });
    Open();
    ASSERT_TRUE(manager->IsRestoreAvailable());
    const int gold = manager->Gold();
    manager->RestoreLastSetup();

    EXPECT_EQ(Field::Instance->InstalledTrapCount(), 4);
    for (const Cell cell : {Cell{1, 5}, Cell{3, 5}, Cell{0, 3}, Cell{2, 3}})
        EXPECT_NE(TrapAt(cell.row, cell.col), nullptr) << cell.row << ", " << cell.col;
    for (const Cell cell : {Cell{2, 8}, Cell{2, 6}, Cell{4, 3}})
        EXPECT_EQ(TrapAt(cell.row, cell.col), nullptr) << cell.row << ", " << cell.col;
    EXPECT_EQ(TrapAt(2, 3)->Direction(), Direction::Left);
    EXPECT_EQ(manager->Gold(), gold - DataManager::GetTrapData(TrapType::Inferno)->Price -
                                   DataManager::GetTrapData(TrapType::Tar)->Price);
    EXPECT_FALSE(manager->IsLoadOutEnabled());
    EXPECT_FALSE(manager->IsRestoreAvailable());
}

TEST_F(Building, RestoreBringsBackTiersAsFarAsTheGoldGoes) {
    for (const TrapType type : {TrapType::Spike, TrapType::Barricade})
        UserProfile::UpgradeProfile()->SetUpgradeLevel(type, 20);
    RememberLayout({
        // Tier 4 is the alternative to tier 3 that follows tier 2.
        {.Type = TrapType::Spike, .Row = 2, .Col = 4, .Tier = 4},
        // Its last tier lets the barricade carry the wall trap of the next record.
        {.Type = TrapType::Barricade, .Row = 1, .Col = 5, .Tier = 3},
        {.Type = TrapType::Dart, .Row = 1, .Col = 5, .Direction = Direction::Down},
    });
    Open();
    manager->SetGold(100000);
    manager->RestoreLastSetup();
    EXPECT_EQ(TrapAt(2, 4)->Tier(), 4);
    const Tile& carrier = *Field::Instance->GetTile(1, 5);
    ASSERT_NE(carrier._trapInstallableBarricade, nullptr);
    EXPECT_EQ(carrier._trapInstallableBarricade->Tier(), 3);
    ASSERT_NE(TrapAt(1, 5), nullptr);
    EXPECT_EQ(TrapAt(1, 5)->Type(), TrapType::Dart);

    // Gold for the trap and its first tier only.
    RememberLayout({{.Type = TrapType::Spike, .Row = 2, .Col = 4, .Tier = 2}});
    Open();
    manager->SetGold(DataManager::GetTrapPrice(TrapType::Spike) +
                     DataManager::GetTrapUpgradePrice(TrapType::Spike, 1));
    manager->RestoreLastSetup();
    EXPECT_EQ(TrapAt(2, 4)->Tier(), 1);
    EXPECT_EQ(manager->Gold(), 0);
}

TEST_F(Building, BarricadesStandSideBySideButNotOnADoor) {
    // A door of the map: a destructible object on the object layer, standing on a floor cell.
    Object& door = game.Make(R"({"layer": "Object", "components": {"Body": {"kind": "Static"},
                                  "BoxCollider": {"size": [0.24, 0.06]}}})");
    door.SetWorldPosition(Field::GetTilePosition(3, 3));
    ASSERT_NE(manager->InstallTrap(1, 5, TrapType::Barricade, Direction::Down), nullptr);
    Step();

    const struct {
        Cell cell;
        bool isAllowed;
    } cases[] = {{{1, 6}, true}, {{2, 6}, true}, {{1, 4}, true}, {{3, 3}, false}};
    for (const auto& [cell, isAllowed] : cases) {
        const Tile& tile = *Field::Instance->GetTile(cell.row, cell.col);
        // The build ring and the restore ask the same rule.
        EXPECT_EQ(manager->DoesTrapFit(tile, TrapType::Barricade), isAllowed) << cell.row << ", " << cell.col;
        EXPECT_EQ(BuildRules::IsBarricadeAllowed(tile), isAllowed) << cell.row << ", " << cell.col;
    }
}

TEST_F(Building, RestoreIsOfferedOnlyBeforeTheFirstBuildAndWhileTheLoadOutWasNeverOpened) {
    EXPECT_FALSE(manager->IsRestoreAvailable());
    RememberLayout({{.Type = TrapType::Spike, .Row = 2, .Col = 4}});
    Open();
    EXPECT_TRUE(manager->IsRestoreAvailable());
    manager->InstallTrap(1, 3, TrapType::Spike, Direction::Down);
    EXPECT_FALSE(manager->IsRestoreAvailable());

    // Once the load-out window was opened, neither the key nor the button restores anything.
    Open();
    manager->SetPlayerHasOpenedLoadoutMenu(true);
    TestPlayer player(game);
    player.Type(KeyCode::Insert);
    manager->RestoreLastSetup();
    EXPECT_EQ(Field::Instance->InstalledTrapCount(), 0);

    Open();
    player.Type(KeyCode::Insert);
    EXPECT_NE(TrapAt(2, 4), nullptr);
}

TEST_F(Building, TheStartRemembersTheLayoutRowByRowFromTheBottom) {
    manager->InstallTrap(3, 6, TrapType::Tar, Direction::Right);
    manager->InstallTrap(1, 7, TrapType::Spike, Direction::Down);
    manager->NextWave();
    const auto& layout = UserProfile::StageProfile()->TrapInstallInfos;
    ASSERT_TRUE(layout.has_value());
    ASSERT_EQ(layout->size(), 2U);
    EXPECT_EQ((*layout)[0].Type, TrapType::Spike);
    EXPECT_EQ((*layout)[1].Type, TrapType::Tar);
    EXPECT_EQ((*layout)[1].Direction, Direction::Right);
}

} // namespace
} // namespace kestrune
