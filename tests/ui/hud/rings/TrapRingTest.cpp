/*
 * Tests the ring that opens on an installed trap and the square in which a gathering point is
 * picked, both inside a running battle. Traps are installed through the manager, the display then
 * receives the click or the command, and a step is run before the ring's buttons are read. Closing
 * and the return to full speed take several frames, so checks on them follow Settle or StepFor.
 * OpenRoom has to come first in a test, because it sets the pointers to the ring and the
 * highlight.
 */
#include "RingScene.h"

#include "battle/CameraManager.h"
#include "combat/traps/Trap_Spawner.h"
#include "engine/controls/HitBox.h"
#include "engine/system/Screen.h"
#include "engine/text/TextMesh.h"

namespace kestrune {
namespace {

// Adds to the room a way to place a trap at a given tier and a way to read which choices the ring
// offers.
class TrapRing : public RingScene {
protected:
    // Installs through the manager, so neither the build ring nor its rules about fitting tiles
    // take part. SetTier jumps straight to the tier, without the mastery and gold checks of the
    // upgrade command.
    Trap& Build(TrapType type, int row, int col, int tier = 0) {
        Trap* const trap = manager->InstallTrap(row, col, type, Direction::Down);
        EXPECT_NE(trap, nullptr);
        Step();
        if (tier > 0)
            trap->SetTier(tier);
        return *trap;
    }

    // Collects the indexes of the active buttons in the ring's own order, passing over empty slots
    // and switched-off buttons. Index -1 is the sell button, and any other index is the tier that
    // the button leads to.
    std::vector<int> ShownIndexes() const {
        std::vector<int> indexes;
        for (const Ref<TierUpgradeButton>& button : trapRing->Buttons()) {
            if (button && button->Owner().IsActiveSelf())
                indexes.push_back(button->Index());
        }
        return indexes;
    }
};

// Covers three stages of the same kind: tier 0 leads to tier 1 alone, tier 2 branches into 3 and
// 4, and tier 4 leads nowhere.
TEST_F(TrapRing, OffersSellingAndTheTiersThatFollow) {
    OpenRoom({TrapType::Spike});
    Trap& fresh = Build(TrapType::Spike, 4, 4);
    Trap& second = Build(TrapType::Spike, 4, 8, 2);
    Trap& last = Build(TrapType::Spike, 5, 8, 4);

    // The tile decides which trap is meant, so the position can stay at its default.
    hud->OnRightClickTerrain({}, fresh.ParentTile());
    Step();
    EXPECT_EQ(ShownIndexes(), (std::vector<int>{-1, 1}));
    EXPECT_EQ(trapRing->Trap(), &fresh);
    EXPECT_LT(Time::Scale(), 1.0f);

    // Sell straight below, the two final tiers upper left and upper right.
    hud->OnRightClickTerrain({}, second.ParentTile());
    Step();
    // Has to stop the test on failure, since the loop below reads the first three buttons by
    // position.
    ASSERT_EQ(ShownIndexes(), (std::vector<int>{-1, 3, 4}));
    // Three buttons stand 120 degrees apart on a circle of radius 0.56. For the upper two, x is
    // 0.56 * sin 60 = 0.485 and y is 0.56 * cos 60 = 0.28.
    const std::vector<Vector2> places{{0.0f, -0.56f}, {-0.485f, 0.28f}, {0.485f, 0.28f}};
    for (size_t k = 0; k < places.size(); ++k) {
        EXPECT_NEAR(trapRing->Buttons()[k]->Owner().LocalPosition().x, places[k].x, 0.001f) << k;
        EXPECT_NEAR(trapRing->Buttons()[k]->Owner().LocalPosition().y, places[k].y, 0.001f) << k;
    }

    // At its last tier only the sell button is left.
    hud->OnRightClickTerrain({}, last.ParentTile());
    Step();
    EXPECT_EQ(ShownIndexes(), std::vector<int>{-1});
}

// First sends the upgrade command past the button to see the display's own refusals, then goes
// through the button itself. Tier 1 needs mastery 5: with 4 it is refused even at the full price,
// with 5 it is sold.
TEST_F(TrapRing, UpgradesOnlyWithMasteryAndGoldAndPaysOnce) {
    OpenRoom({TrapType::Spike});
    Trap& spike = Build(TrapType::Spike, 4, 4);
    // Mastery makes the tier cheaper, so each price is taken at the mastery of its case.
    const auto price = [] { return DataManager::GetTrapUpgradePrice(TrapType::Spike, 1); };
    struct Case {
        int mastery;
        int goldAbovePrice;
        std::string message;
    };
    // With goldAbovePrice at 0 the player holds exactly the price, so only mastery can be at
    // fault. At -1 one coin is missing.
    const std::vector<Case> refusals{
        {4, 0, TextManager::GetLocalizedText("@UI_NotEnoughMastery")},
        {5, -1, TextManager::GetLocalizedText("@UI_NotEnoughGold")},
        // Short of both, the gold is named.
        {1, -1, TextManager::GetLocalizedText("@UI_NotEnoughGold")},
    };
    for (const Case& test : refusals) {
        SetMastery(TrapType::Spike, test.mastery);
        // Read only after SetMastery, because the price depends on the mastery in force at the
        // moment of the call.
        const int gold = price() + test.goldAbovePrice;
        SetGold(gold);
        // Names the trap without opening the ring. The command carries only the tier, and the trap
        // it applies to is the one the ring holds.
        trapRing->SetTrap(&spike);
        hud->OnClickTierUpgradeButton(1, &spike.Data()->Tiers.At(1));
        EXPECT_EQ(LastMessage(), test.message) << test.mastery;
        EXPECT_EQ(spike.Tier(), 0);
        EXPECT_EQ(manager->Gold(), gold);
    }

    // The button of a tier whose mastery is missing is dark, shows no price and does nothing.
    SetMastery(TrapType::Spike, 4);
    SetGold(5000);
    hud->OnRightClickTerrain({}, spike.ParentTile());
    Step();
    // Button 0 sells, so the first upgrade choice is button 1.
    TierUpgradeButton& upgrade = *trapRing->Buttons()[1];
    EXPECT_FALSE(upgrade.SatisfiesRequirement());
    EXPECT_FALSE(upgrade.PriceText()->Owner().IsActiveSelf());
    EXPECT_EQ(upgrade.Face()->GetColor(), (Color{0.15f, 0.15f, 0.15f, 1.0f}));
    upgrade.OnClick();
    EXPECT_EQ(spike.Tier(), 0);
    // The ring is closed completely before the mastery changes, so the next click opens it afresh
    // with buttons for the new level.
    trapRing->Hide(true);
    Settle();

    SetMastery(TrapType::Spike, 5);
    hud->OnRightClickTerrain({}, spike.ParentTile());
    Step();
    TierUpgradeButton& ready = *trapRing->Buttons()[1];
    EXPECT_EQ(ready.PriceText()->Text(), std::to_string(price()));
    ready.OnClick();
    // A second tap while the ring closes would pay the tier again.
    ready.OnClick();
    EXPECT_EQ(spike.Tier(), 1);
    // One price is gone after two taps. The mastery has not changed since the purchase, so price()
    // still gives the amount that was paid.
    EXPECT_EQ(manager->Gold(), 5000 - price());
    EXPECT_TRUE(trapRing->IsHiding());
    Settle();
    EXPECT_FALSE(trapRing->IsVisible());
}

// The limit spans both final tiers: once the first trap has taken tier 3, the second is refused
// tier 3 and tier 4 alike.
TEST_F(TrapRing, AFinalTierIsLimitedToOneTrapOfAKind) {
    OpenRoom({TrapType::Spike});
    // High enough for the first trap to reach tier 3, so that its upgrade is not stopped by
    // mastery.
    SetMastery(TrapType::Spike, 15);
    Trap& first = Build(TrapType::Spike, 4, 4, 2);
    Trap& second = Build(TrapType::Spike, 4, 8, 2);
    trapRing->SetTrap(&first);
    hud->OnClickTierUpgradeButton(3, &first.Data()->Tiers.At(3));
    EXPECT_EQ(Field::Instance->GetFinalTierTrapCount(TrapType::Spike), 1);
    Settle();

    hud->OnRightClickTerrain({}, second.ParentTile());
    Step();
    // Buttons 1 and 2 are the two final tiers; button 0, the sell button, is left out.
    for (size_t k : {1U, 2U})
        EXPECT_FALSE(trapRing->Buttons()[k]->SatisfiesRequirement()) << k;
}

TEST_F(TrapRing, SellsForWhatTheTrapIsWorth) {
    OpenRoom({TrapType::Spike});
    Trap& spike = Build(TrapType::Spike, 4, 4);
    const int before = manager->Gold();
    // Taken before the sale, since the trap is gone from its tile afterwards. The gold is likewise
    // noted after building, which keeps the building cost out of the sum.
    const int worth = spike.SellPrice();
    ASSERT_GT(worth, 0);

    hud->OnRightClickTerrain({}, spike.ParentTile());
    Step();
    const TierUpgradeButton& sell = *trapRing->Buttons()[0];
    EXPECT_EQ(sell.PriceText()->Text(), TextManager::Format("@UI_SellButtonText", worth));
    // Selling shares the command with the upgrades: index -1 stands for it, and there is no tier
    // data to pass.
    hud->OnClickTierUpgradeButton(-1, nullptr);
    Step();
    EXPECT_EQ(TileAt(4, 4)->_installedTrap, nullptr);
    EXPECT_EQ(manager->Gold(), before + worth);
}

// The trap is removed through the field, without any click on the ring, so the ring has to notice
// the loss by itself, close, and give the battle its full speed back.
TEST_F(TrapRing, ClosesWhenItsTrapIsGone) {
    OpenRoom({TrapType::Spike});
    Trap& spike = Build(TrapType::Spike, 4, 4);
    hud->OnRightClickTerrain({}, spike.ParentTile());
    StepFor(0.5f);
    Field::Instance->RemoveTrap(4, 4);
    Step();
    Settle();
    EXPECT_FALSE(trapRing->IsVisible());
    StepFor(1.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

// Settle runs long enough for a closing ring to vanish, as the other tests show, so a hide that
// was still pending would leave the ring invisible here.
TEST_F(TrapRing, ShowingAgainCallsOffAPendingHide) {
    OpenRoom({TrapType::Spike});
    Trap& spike = Build(TrapType::Spike, 4, 4);
    hud->OnRightClickTerrain({}, spike.ParentTile());
    Step();
    trapRing->Hide(true);
    hud->OnRightClickTerrain({}, spike.ParentTile());
    Settle();
    EXPECT_TRUE(trapRing->IsVisible());
    EXPECT_FALSE(trapRing->IsHiding());
}

// The tooltips of the upgrade choices wherever the ring stands, also after the ring has moved under them as
// the camera glides to the trap, scrolls or zooms: on the screen, apart from each other and off the other
// choice's button.
TEST_F(TrapRing, TooltipsKeepToTheScreenAndApartWhereverTheRingStands) {
    // Both positions are where the ring's middle stands relative to the middle of the view: first
    // when it opens, then after the camera has moved.
    struct Case {
        float zoom;
        Vector2 shownAt;
        Vector2 movedTo;
    };
    const Case cases[] = {
        // Zoomed in on a trap off to one side, towards which the camera then glides.
        {2.0f, {2.2f, 0.3f}, {0.4f, 0.3f}},
        {2.0f, {-2.2f, -0.3f}, {-0.4f, -0.3f}},
        // Where the camera stops at the map's edges: high or low, and a little aside when zoomed out.
        {1.0f, {0.0f, 0.0f}, {0.0f, 0.72f}},
        {1.0f, {0.0f, 0.0f}, {0.0f, -0.72f}},
        {0.75f, {0.0f, 0.0f}, {-0.9f, 0.72f}},
        {0.75f, {0.0f, 0.0f}, {0.9f, -0.72f}},
    };
    const std::pair<int, int> screens[] = {{1280, 720}, {1024, 768}, {1440, 648}};

    // The tooltip's position is the middle of its top edge and the panel hangs down from there, so
    // the lower left corner lies half a width to the left and a full height below.
    const auto areaOf = [](const Tooltip& tooltip) {
        const Vector2 top = tooltip.Owner().WorldPosition();
        const Vector2 size = tooltip.PanelSize();
        return Rect{top.x - size.x / 2.0f, top.y - size.y, size.x, size.y};
    };
    // Half the screen in world units, measured from the middle. The slack forgives rounding when a
    // panel is pushed exactly against an edge.
    const auto onScreen = [](const Rect& area) {
        const Vector2 half =
            Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())} /
            (2.0f * Screen::PixelScale() * PixelsPerUnit);
        constexpr float Slack = 0.001f;
        return area.x >= -half.x - Slack && area.Max().x <= half.x + Slack && area.y >= -half.y - Slack &&
               area.Max().y <= half.y + Slack;
    };
    // Areas that only touch share an edge of no width or no height, and count as apart.
    const auto overlap = [](const Rect& a, const Rect& b) {
        const Rect common = Intersection(a, b);
        return common.width > 0.0f && common.height > 0.0f;
    };

    for (const LanguageType language : {LanguageType::English, LanguageType::German}) {
        SCOPED_TRACE(static_cast<int>(language));
        // Set before the room opens. The wording changes the size of the panels, so each language
        // goes through all the screens and cases.
        TextManager::SetLanguage(language);
        OpenRoom({TrapType::Spike});
        // Short of mastery, and with a final tier standing already, so that both tiers tell every
        // requirement.
        SetMastery(TrapType::Spike, 10);
        Build(TrapType::Spike, 5, 8, 4);
        // At tier 2 this trap has two choices and so two tooltips; the one below at tier 1 has a
        // single choice.
        Trap& pair = Build(TrapType::Spike, 4, 4, 2);
        Trap& lone = Build(TrapType::Spike, 4, 8, 1);
        // Fetched anew for each language, because OpenRoom has just opened another battle.
        CameraManager& cameras = *hud->_cameraManager;
        Object& camera = hud->FinalCamera()->Owner();
        // The ring's middle lies at (trap - camera) * zoom.
        const auto placeRing = [&](const Trap& trap, float zoom, Vector2 at) {
            cameras.CurrentScale = zoom;
            camera.SetLocalPosition(trap.Position() - at / zoom);
        };

        for (const auto& [width, height] : screens) {
            Screen::Get().Resize(width, height);
            for (const Case& c : cases) {
                for (Trap* const trap : {&pair, &lone}) {
                    SCOPED_TRACE(::testing::Message()
                                 << width << " x " << height << ", zoom " << c.zoom << ", from "
                                 << c.shownAt.x << ", " << c.shownAt.y << " to " << c.movedTo.x << ", "
                                 << c.movedTo.y << (trap == &pair ? ", two" : ", one"));
                    placeRing(*trap, c.zoom, c.shownAt);
                    hud->OnRightClickTerrain({}, trap->ParentTile());
                    // The camera's glide is played here by hand.
                    cameras.StopAllRoutines();
                    // Repeated because the click may already have changed the view before the
                    // glide was stopped.
                    placeRing(*trap, c.zoom, c.shownAt);
                    Step();
                    for (const Ref<Tooltip>& tooltip : trapRing->Tooltips()) {
                        if (tooltip->IsVisible()) {
                            EXPECT_TRUE(onScreen(areaOf(*tooltip)));
                        }
                    }

                    // The ring stays open while the view jumps, so the tooltips have to find new
                    // places without being shown again.
                    placeRing(*trap, c.zoom, c.movedTo);
                    StepFor(0.5f);
                    std::vector<Rect> shown;
                    for (const Ref<Tooltip>& tooltip : trapRing->Tooltips()) {
                        if (tooltip->IsVisible())
                            shown.push_back(areaOf(*tooltip));
                    }
                    // Makes sure that tooltips are really there, as the loops would pass on none,
                    // and guards the two fixed indexes below.
                    ASSERT_EQ(shown.size(), trap == &pair ? 2U : 1U);
                    for (const Rect& area : shown)
                        EXPECT_TRUE(onScreen(area));
                    if (trap == &pair) {
                        EXPECT_FALSE(overlap(shown[0], shown[1]));
                        // Tooltip 0 explains the upper left choice, tooltip 1 the upper right one.
                        for (size_t k = 0; k < 2; ++k) {
                            // Crosses over to the opposite choice: tooltip 0 is held against
                            // button 2, tooltip 1 against button 1.
                            const HitBox& other = *trapRing->Buttons()[2 - k]->Owner().Get<HitBox>();
                            const Transform& space = other.Frame().WorldTransform();
                            // The hit area is given in the button's own space, so its corners are
                            // carried into world space, where the tooltip areas are measured.
                            const Rect button = Rect::FromCorners(space.Apply(other.Area().Min()),
                                                                  space.Apply(other.Area().Max()));
                            EXPECT_FALSE(overlap(shown[k], button)) << k;
                        }
                    }
                    trapRing->Hide(true);
                    Settle();
                }
            }
        }
        // The next language opens its room at the usual size again.
        Screen::Get().Resize(1280, 720);
    }
    // The language is a global setting and would otherwise stay German for the tests that follow.
    TextManager::SetLanguage(LanguageType::English);
}

class RallyHighlight : public RingScene {};

// A tile counts as taken through its _occupyTrap alone; neither neighbour has a trap installed on
// it.
TEST_F(RallyHighlight, MarksTheTakenNeighboursAndRefusesThem) {
    OpenRoom({TrapType::Spike});
    // Two spawners whose units gather beside the centre tile.
    Object& owner = game.Make(R"({"components": {}})");
    auto& other = owner.Add<Trap_Spawner>();
    TileAt(4, 3)->_occupyTrap = &other;
    TileAt(3, 4)->_occupyTrap = &other;

    highlight->Show(TileAt(4, 4), RangeHighlightType::Spawner, 3);
    Step();
    EXPECT_TRUE(hud->IsWatingForPositionInput());
    EXPECT_EQ(highlight->FrameSprite()->Size(), (Vector2{78.0f, 78.0f}));
    // In the neighbours' order, clockwise from the upper left: the one below, then the left one.
    const auto& marks = highlight->OccupiedMarks();
    // Marks are handed out from the front, not one fixed mark per neighbour, so two taken tiles
    // light 0 and 1 and leave 2 dark.
    EXPECT_TRUE(marks[0]->IsActiveSelf());
    EXPECT_TRUE(marks[1]->IsActiveSelf());
    EXPECT_FALSE(marks[2]->IsActiveSelf());
    EXPECT_EQ(marks[0]->WorldPosition(), TileAt(3, 4)->Owner().WorldPosition());
    EXPECT_EQ(marks[1]->WorldPosition(), TileAt(4, 3)->Owner().WorldPosition());

    const Vector2 center = TileAt(4, 4)->Position();
    struct Case {
        Vector2 offset;
        bool isInRange;
    };
    // Up and to the right is free. Below and to the left, the same distance of 0.24 lands on a
    // taken tile, while 0.36 is too far out although that side is free.
    for (const Case test : {Case{{0.0f, 0.0f}, true}, Case{{0.24f, 0.24f}, true}, Case{{0.36f, 0.0f}, false},
                            Case{{0.0f, -0.24f}, false}, Case{{-0.24f, 0.0f}, false}})
        EXPECT_EQ(highlight->CheckPositionInRange(center + test.offset), test.isInRange)
            << test.offset.x << ", " << test.offset.y;
}

// Both taps return true: the open highlight uses them up, and the map does not get them even when
// they choose nothing.
TEST_F(RallyHighlight, ATapOutsideClosesItAndATapOnAWallKeepsItOpen) {
    OpenRoom({TrapType::Spike});
    highlight->Show(TileAt(4, 4), RangeHighlightType::Spawner, 3);
    Step();
    // The wall below the tile lies inside the square.
    EXPECT_TRUE(hud->OnClickTerrain(TileAt(3, 5)->Position(), TileAt(3, 5)));
    EXPECT_TRUE(highlight->IsVisible());
    EXPECT_TRUE(hud->OnClickTerrain(TileAt(4, 9)->Position(), TileAt(4, 9)));
    EXPECT_FALSE(highlight->IsVisible());
}

// The highlight takes its target from the tile when it is shown, and has to let go of it within a
// step of the removal.
TEST_F(RallyHighlight, DropsATargetTrapThatIsGone) {
    OpenRoom({TrapType::Spike});
    Trap* const spike = manager->InstallTrap(4, 4, TrapType::Spike, Direction::Down);
    Step();
    highlight->Show(TileAt(4, 4), RangeHighlightType::Spawner, 3);
    EXPECT_EQ(highlight->TargetTrap(), spike);
    Field::Instance->RemoveTrap(4, 4);
    Step();
    EXPECT_EQ(highlight->TargetTrap(), nullptr);
    // A tap on the neighbouring floor is still accepted and closes the highlight, although no trap
    // is left to receive the position.
    EXPECT_TRUE(hud->OnClickTerrain(TileAt(4, 5)->Position(), TileAt(4, 5)));
    EXPECT_FALSE(highlight->IsVisible());
}

} // namespace
} // namespace kestrune
