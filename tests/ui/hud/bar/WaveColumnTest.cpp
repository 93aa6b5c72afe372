/*
 * Checks the stones of the wave column: which entrances and portals they relate to, the route
 * preview a tap opens, and how they flash and blink. Stone makes one from its template and binds
 * it to a wave of the stage; both waves come late, so the tests decide what happens to a stone.
 * Stones share the manager's preview and the HUD's single tooltip, so a tap on one takes them over
 * from another.
 */
#include "HudWidgets.h"

#include "battle/waves/WaveData.h"
#include "engine/drawing/SlicedSprite.h"
#include "map/paths/RouteInfo.h"
#include "ui/hud/bar/WaveBar.h"
#include "ui/windows/Tooltip.h"

#include <set>

namespace kestrune {
namespace {

class WaveColumn : public HudWidgets {
protected:
    // Gives a reference into the spawner's list and not a copy, since the tests compare the
    // previewed wave by its address.
    const WaveData& Wave(size_t index) const { return spawner->StageData().Waves.at(index); }
    static const RouteInfo& Route(int index) { return Field::Instance->GetRouteInfo(index); }

    WaveBar& Stone(size_t index) {
        WaveBar& stone = Make<WaveBar>("Prefab/UI/HUD/WaveBar");
        stone.GameUIManager = hud;
        stone.Init(static_cast<int>(index), Wave(index), &hud->Owner());
        return stone;
    }
    static float HighlightAlpha(const WaveBar& stone) {
        return Child(stone, "Highlight").Get<SlicedSprite>()->Alpha();
    }
};

TEST_F(WaveColumn, AStoneRelatesTheEntrancesAndPortalsOfItsWavesRoutes) {
    // The first wave uses route 0 alone and the second both routes, so the sets hold one id and
    // then two. The stone of index 0 is numbered "1".
    const WaveBar& single = Stone(0);
    EXPECT_EQ(single.RelatedGates(), std::set<int>{Route(0).StartPointID});
    EXPECT_EQ(single.RelatedPortals(), std::set<int>{Route(0).FinishPointID});
    EXPECT_EQ(TextOf(single, "Number").Text(), "1");
    EXPECT_EQ(single.Owner().LocalPosition(), (Vector2{-0.09f, 0.0f}));

    const WaveBar& both = Stone(1);
    EXPECT_EQ(both.RelatedGates(), (std::set<int>{Route(0).StartPointID, Route(1).StartPointID}));
    EXPECT_EQ(both.RelatedPortals(), (std::set<int>{Route(0).FinishPointID, Route(1).FinishPointID}));
    EXPECT_NEAR(both.Owner().LocalPosition().y, 0.4f, 1e-6f);
}

TEST_F(WaveColumn, TappingAStoneTwiceOpensAndEndsItsRoutePreview) {
    WaveBar& stone = Stone(1);
    stone.OnClick();
    EXPECT_EQ(manager->CursorPreviewWaveData, &Wave(1));
    stone.OnClick();
    EXPECT_EQ(manager->CursorPreviewWaveData, nullptr);
}

TEST_F(WaveColumn, OnlyAStandingStoneFlashesForItsEntranceAndTheBreakEndsItsPreview) {
    WaveBar& stone = Stone(1);
    stone.SetHighlightWithStartingPoint(Route(1).StartPointID);
    // The flash is past half strength after 0.2 seconds and wholly gone after 1.2.
    StepFor(0.2f);
    EXPECT_GT(HighlightAlpha(stone), 0.5f);
    StepFor(1.0f);
    EXPECT_EQ(HighlightAlpha(stone), 0.0f);

    // A portal that its wave never uses.
    WaveBar& first = Stone(0);
    first.SetHighlightWithFinishPoint(Route(1).FinishPointID);
    Step();
    EXPECT_EQ(HighlightAlpha(first), 0.0f);

    // A break closes the tooltip only while it shows the broken stone's own wave.
    const Tooltip& tooltip = *hud->_waveTooltip;
    stone.OnClick();
    // The second tap moves the preview and the tooltip to wave 0, so the break of the other stone
    // must leave them alone.
    first.OnClick();
    stone.SetBlink(true);
    stone.SetBlink(false);
    EXPECT_FALSE(stone.Owner().IsActiveSelf());
    EXPECT_TRUE(tooltip.IsVisible());
    EXPECT_EQ(manager->CursorPreviewWaveData, &Wave(0));
    // Ending the blink breaks a stone even if it never blinked; this one owns the preview and
    // takes it along.
    first.SetBlink(false);
    EXPECT_FALSE(tooltip.IsVisible());
    EXPECT_EQ(manager->CursorPreviewWaveData, nullptr);

    // The broken stone is inactive by now, so the call must not light it up.
    stone.SetHighlightWithStartingPoint(Route(1).StartPointID);
    StepFor(0.2f);
    EXPECT_EQ(HighlightAlpha(stone), 0.0f);
}

TEST_F(WaveColumn, TheBlinkStandsStillWhileTheBattleIsPausedAndTheHighlightDoesNot) {
    WaveBar& stone = Stone(0);
    stone.SetBlink(true);
    StepFor(0.3f);
    const Sprite& face = *Child(stone, "Stone").Get<Sprite>();
    const Color blinking = face.GetColor();
    EXPECT_LT(blinking.r, 0.99f);

    // With the scale at 0 the blink's colour must stay exactly as it was. The highlight runs on
    // unscaled time: after 0.5 seconds it is already fading, below half but not yet at 0.
    Time::SetScale(0.0f);
    stone.SetHighlightWithStartingPoint(Route(0).StartPointID);
    StepFor(0.5f);
    EXPECT_EQ(face.GetColor(), blinking);
    EXPECT_LT(HighlightAlpha(stone), 0.5f);
    EXPECT_GT(HighlightAlpha(stone), 0.0f);
}

} // namespace
} // namespace kestrune
