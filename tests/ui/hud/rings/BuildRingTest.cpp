#include "RingScene.h"

#include "ui/hud/bar/BuildButton.h"

#include <cmath>

namespace kestrune {
namespace {

class BuildRing : public RingScene {};

TEST_F(BuildRing, OffersTheDeckTrapsThatFitTheTile) {
    OpenRoom({TrapType::Dart, TrapType::Spike, TrapType::Spring, TrapType::Push});
    using Kinds = std::vector<TrapType>;
    struct Case {
        int row;
        int col;
        Kinds offers;
    };
    const std::vector<Case> cases{
        // A free barricade comes last, after the deck's floor traps.
        {3, 9, {TrapType::Spike, TrapType::Spring, TrapType::Barricade}},
        // Blocking the only way rules the barricade out.
        {4, 2, {TrapType::Spike, TrapType::Spring}},
        {4, 4, {TrapType::Spike, TrapType::Spring}},
        // A wall open on one side takes the wall traps.
        {3, 6, {TrapType::Dart, TrapType::Push}},
        // Walled in on all eight sides, lava, an exit: nothing.
        {2, 6, {}},
        {4, 10, {}},
        {2, 12, {}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ring->OfferedTraps(*TileAt(test.row, test.col)), test.offers)
            << test.row << ", " << test.col;

    manager->SetFreeBarricadeCount(0);
    EXPECT_EQ(ring->OfferedTraps(*TileAt(3, 9)), (Kinds{TrapType::Spike, TrapType::Spring}));

    // A tile where nothing fits leaves the ring closed and the battle at full speed.
    ring->Show(TileAt(2, 6), manager->Gold());
    Step();
    EXPECT_FALSE(ring->IsVisible());
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(BuildRing, LaysItsButtonsClockwiseFromTheTop) {
    OpenRoom({TrapType::Dart, TrapType::Spike, TrapType::Spring, TrapType::Tar, TrapType::Barricade});
    ring->Show(TileAt(3, 9), manager->Gold());
    StepFor(0.5f);
    ASSERT_TRUE(ring->IsVisible());
    ASSERT_EQ(ring->AvailableTraps(),
              (std::vector<TrapType>{TrapType::Spike, TrapType::Spring, TrapType::Tar, TrapType::Barricade}));
    // Four kinds at 0.68: the first upper left, the last upper right.
    const std::vector<Vector2> places{
        {-0.481f, 0.481f}, {-0.481f, -0.481f}, {0.481f, -0.481f}, {0.481f, 0.481f}};
    for (size_t k = 0; k < places.size(); ++k) {
        const BuildButton& button = *ring->BuildButtons()[k];
        EXPECT_NEAR(button.Owner().LocalPosition().x, places[k].x, 0.001f) << k;
        EXPECT_NEAR(button.Owner().LocalPosition().y, places[k].y, 0.001f) << k;
        EXPECT_EQ(button.Type(), ring->AvailableTraps()[k]);
        EXPECT_EQ(button.SelectedTile(), TileAt(3, 9));
        EXPECT_FLOAT_EQ(button.Owner().LocalScale().x, 1.5f);
    }
    EXPECT_LT(Time::Scale(), 1.0f);
}

TEST_F(BuildRing, FollowsItsTileOnTheScreenAndCutsItsHoleThere) {
    OpenRoom({TrapType::Spike});
    ring->Show(TileAt(4, 4), manager->Gold());
    StepFor(1.0f);
    const Vector2 camera = Camera::Map()->Owner().LocalPosition();
    const Vector2 expected = (TileAt(4, 4)->Position() - camera) * hud->_cameraManager->CurrentScale;
    ASSERT_NE(camera, Vector2{});
    EXPECT_NEAR(ring->Owner().LocalPosition().x, expected.x, 1e-4f);
    EXPECT_NEAR(ring->Owner().LocalPosition().y, expected.y, 1e-4f);
    const Material& cover = ring->Owner().Find("BlackCover")->Get<Sprite>()->GetMaterial();
    EXPECT_NEAR(cover.GetFloat("_CenterX"), expected.x, 1e-4f);
    EXPECT_NEAR(cover.GetFloat("_CenterY"), expected.y, 1e-4f);
    EXPECT_NEAR(cover.GetFloat("_Radius"), 0.6f, 1e-4f);
}

TEST_F(BuildRing, BuildsAtOnceOrAsksForTheDirection) {
    OpenRoom({TrapType::Dart, TrapType::Spike, TrapType::Spring});
    const int gold = manager->Gold();

    // A plain floor trap is built facing down and the ring closes with the slow motion.
    ring->Show(TileAt(4, 4), gold);
    hud->OnClickBuildButton(TrapType::Spike, TileAt(4, 4));
    ASSERT_NE(TileAt(4, 4)->_installedTrap, nullptr);
    EXPECT_EQ(TileAt(4, 4)->_installedTrap->Type(), TrapType::Spike);
    Settle();
    EXPECT_FALSE(ring->IsVisible());
    StepFor(1.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);

    // A directional trap on a wall open on one side faces it without asking.
    ring->Show(TileAt(3, 6), manager->Gold());
    hud->OnClickBuildButton(TrapType::Dart, TileAt(3, 6));
    ASSERT_NE(TileAt(3, 6)->_installedTrap, nullptr);
    EXPECT_EQ(TileAt(3, 6)->_installedTrap->Direction(), Direction::Up);
    Settle();

    // On the floor all four arrows show, and the arrow builds; a second tap while it closes builds nothing.
    ring->Show(TileAt(4, 5), manager->Gold());
    hud->OnClickBuildButton(TrapType::Spring, TileAt(4, 5));
    EXPECT_EQ(TileAt(4, 5)->_installedTrap, nullptr);
    for (const char* arrow : {"Arrows/Left", "Arrows/Right", "Arrows/Down", "Arrows/Up"})
        EXPECT_TRUE(ring->Owner().Find(arrow)->IsActiveSelf()) << arrow;
    ring->OnButtonLeft();
    const int afterSpring = manager->Gold();
    ring->OnButtonRight();
    EXPECT_EQ(manager->Gold(), afterSpring);
    ASSERT_NE(TileAt(4, 5)->_installedTrap, nullptr);
    EXPECT_EQ(TileAt(4, 5)->_installedTrap->Direction(), Direction::Left);
    Settle();
    EXPECT_FALSE(ring->IsVisible());
}

TEST_F(BuildRing, RefusesAKindThePlayerCannotAfford) {
    OpenRoom({TrapType::Spike});
    SetGold(10);
    ring->Show(TileAt(4, 4), hud->Gold());
    hud->OnClickBuildButton(TrapType::Spike, TileAt(4, 4));
    EXPECT_EQ(LastMessage(), TextManager::GetLocalizedText("@UI_NotEnoughGold"));
    EXPECT_EQ(TileAt(4, 4)->_installedTrap, nullptr);
    EXPECT_TRUE(ring->IsVisible());
    EXPECT_FALSE(hud->IsBuilding());
}

TEST_F(BuildRing, ContinuousSelectionBuildsOnEveryTileThatFits) {
    OpenRoom({TrapType::Spike, TrapType::Dart});
    hud->OnClickBuildButton(TrapType::Spike);
    EXPECT_TRUE(preview->IsVisible());
    EXPECT_TRUE(hud->IsBuilding());

    const Vector2 anywhere;
    EXPECT_TRUE(hud->OnClickTerrain(anywhere, TileAt(4, 4)));
    EXPECT_TRUE(hud->OnClickTerrain(anywhere, TileAt(4, 8)));
    // A wall, or a floor tile that already holds a trap, is left to the map.
    EXPECT_FALSE(hud->OnClickTerrain(anywhere, TileAt(3, 5)));
    EXPECT_FALSE(hud->OnClickTerrain(anywhere, TileAt(4, 4)));
    ASSERT_NE(TileAt(4, 8)->_installedTrap, nullptr);
    EXPECT_EQ(TileAt(4, 8)->_installedTrap->Type(), TrapType::Spike);
    EXPECT_TRUE(hud->IsBuilding());

    // A directional kind opens the arrows on the tapped tile.
    hud->OnClickBuildButton(TrapType::Dart);
    EXPECT_TRUE(hud->OnClickTerrain(anywhere, TileAt(0, 3)));
    EXPECT_TRUE(ring->IsVisible());
    EXPECT_EQ(ring->PickedTile(), TileAt(0, 3));
    EXPECT_EQ(ring->ReservedTrapType(), TrapType::Dart);

    EXPECT_TRUE(hud->OnClickCancel());
    EXPECT_FALSE(hud->IsBuilding());
    EXPECT_FALSE(preview->IsVisible());
}

TEST_F(BuildRing, TheSubRingsButtonsStartTheContinuousSelection) {
    OpenRoom({TrapType::Spike});
    // Its buttons carry no tile.
    hud->OnClickBuildButton(TrapType::Spike, nullptr);
    EXPECT_TRUE(hud->IsBuilding());
    EXPECT_TRUE(preview->IsVisible());
    EXPECT_EQ(preview->PreviewSprite()->GetPicture(), Atlas::Find("preview_Spike"));
}

TEST_F(BuildRing, SellsTheBarricadeThatCarriesWallTraps) {
    OpenRoom({TrapType::Dart});
    Trap& barricade = *manager->InstallTrap(4, 4, TrapType::Barricade, Direction::Down);
    barricade.SetTier(3);
    Step();
    ASSERT_EQ(TileAt(4, 4)->_trapInstallableBarricade.Get(), &barricade);

    ring->Show(TileAt(4, 4), manager->Gold());
    Step();
    EXPECT_EQ(ring->AvailableTraps(), std::vector<TrapType>{TrapType::Dart});
    ASSERT_TRUE(ring->SellButton()->Owner().IsActiveSelf());
    EXPECT_EQ(ring->SellButton()->Index(), -1);

    // The free barricade comes back when it is sold before the start.
    ring->SellInstallableBarricade();
    Step();
    EXPECT_EQ(TileAt(4, 4)->_trapInstallableBarricade, nullptr);
    EXPECT_EQ(manager->FreeBarricadeCount(), 1);
}

} // namespace
} // namespace kestrune
