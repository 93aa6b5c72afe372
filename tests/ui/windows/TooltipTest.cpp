/*
 * Covers the panel that explains traps, waves, upgrades and stages: which caller may hide it, how
 * it is sized and placed, and the marked-up text it shows. The earlier tests build a tooltip from
 * its prefab, call Show and read the position, PanelSize and child meshes straight away, without
 * running a frame. The last three compare strings from static calls and need no tooltip object,
 * only the loaded data and texts. Positions are in units, on a screen that reaches 2.4 to either
 * side and 1.35 up and down from its centre.
 */
#include "ui/windows/Tooltip.h"

#include "battle/waves/WaveData.h"
#include "core/data/DataManager.h"
#include "core/text/TextManager.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/text/TextMesh.h"
#include "game/TestGame.h"

#include <gmock/gmock.h>

#include <string>

namespace kestrune {
namespace {

using testing::HasSubstr;
using testing::Not;
using H = TooltipHorizontalAnchorType;
using V = TooltipVerticalAnchorType;

class TooltipTest : public testing::Test {
protected:
    TooltipTest() { DataManager::Init(); }

    Tooltip& MakeTooltip() { return *game.Make(R"({"extends": "Prefab/UI/Tooltip"})").Get<Tooltip>(); }

    // The panel's edges on the base screen, in units.
    struct Edges {
        float left;
        float right;
        float top;
        float bottom;
    };
    // The object's position is the middle of the panel's top edge. A panel of 1 by 0.5 at (0.5,
    // 0.2) therefore spans 0 to 1 across and 0.2 down to -0.3. The local position is used, so
    // these are screen edges only while no moved parent is involved.
    static Edges EdgesOf(const Tooltip& tooltip) {
        const Vector2 at = tooltip.Owner().LocalPosition();
        const Vector2 size = tooltip.PanelSize();
        return {at.x - size.x / 2.0f, at.x + size.x / 2.0f, at.y, at.y - size.y};
    }

    TestGame game;
};

TEST_F(TooltipTest, ACallerHidesOnlyTheViewItShowed) {
    Tooltip& tooltip = MakeTooltip();
    EXPECT_FALSE(tooltip.IsVisible());
    // Show returns the number of the view it opened, and Hide works only with the number of the
    // view that is up. Once B has replaced A, number 0 is stale and hides nothing.
    EXPECT_EQ(tooltip.Show("A", "first", {}, H::Center, V::Middle, true), 0);
    EXPECT_EQ(tooltip.Show("B", "second", {}, H::Center, V::Middle, true), 1);
    EXPECT_FALSE(tooltip.Hide(0));
    EXPECT_TRUE(tooltip.IsVisible());
    EXPECT_TRUE(tooltip.Hide(1));
    // With nothing on show, both the right number and the call that needs no number report false.
    EXPECT_FALSE(tooltip.Hide(1));
    EXPECT_FALSE(tooltip.ForceHide());

    // Another tooltip starts the count again.
    Tooltip& other = MakeTooltip();
    EXPECT_EQ(other.Show("C", "third", {}, H::Center, V::Middle, true), 0);
    // The count is shared between tooltips: the other one took 0, the unknown trap gets -1 without
    // using up a number, and so Dart on the first tooltip gets 1.
    EXPECT_EQ(tooltip.Show(static_cast<TrapType>(99), {}, H::Center, V::Middle), -1);
    EXPECT_EQ(tooltip.Show(TrapType::Dart, {}, H::Center, V::Middle), 1);
    EXPECT_TRUE(other.ForceHide());
}

TEST_F(TooltipTest, ThePanelIsSizedToItsTextAndKeptOnTheScreen) {
    Tooltip& tooltip = MakeTooltip();
    // Line breaks alone make the text high without making it wide.
    const std::string tall(40, '\n');
    // The anchor names the edge of the panel that lies on the point, so Bottom puts the panel
    // above it and Right puts it to the left. A left edge at 2.3 would carry the panel past 2.4,
    // so it moves left until its right edge is there. A panel too large for the screen keeps its
    // left or bottom edge in view.
    const struct {
        const char* label;
        std::string title;
        std::string text;
        Vector3 point;
        H h;
        V v;
        Edges expected;
    } cases[] = {
        // NaN stands for an edge that the case does not pin down.
        {"beside the point", "Title", "text", {0.5f, 0.2f}, H::Left, V::Top, {0.5f, NAN, 0.2f, NAN}},
        {"left of the point", "Title", "text", {0.5f, 0.2f}, H::Right, V::Bottom, {NAN, 0.5f, NAN, 0.2f}},
        {"past the right edge", "Title", "text", {2.3f, 0.0f}, H::Left, V::Top, {NAN, 2.4f, NAN, NAN}},
        {"past the top", "Title", "text", {0.0f, 1.3f}, H::Center, V::Bottom, {NAN, NAN, 1.35f, NAN}},
        {"past the bottom", "Title", "text", {0.0f, -1.3f}, H::Center, V::Top, {NAN, NAN, NAN, -1.35f}},
        {"wider than the screen",
         std::string(120, 'W'),
         "text",
         {1.0f, 0.0f},
         H::Center,
         V::Top,
         {-2.4f, NAN, NAN, NAN}},
        {"taller than the screen", "Title", tall, {0.0f, 1.0f}, H::Center, V::Top, {NAN, NAN, NAN, -1.35f}},
    };
    for (const auto& c : cases) {
        tooltip.Show(c.title, c.text, c.point, c.h, c.v, true);
        const Edges edges = EdgesOf(tooltip);
        const auto check = [&](float actual, float expected, const char* edge) {
            // A comparison with NaN would fail, so the open edges have to be skipped rather than
            // compared.
            if (!std::isnan(expected)) {
                EXPECT_NEAR(actual, expected, 0.011f) << c.label << ", " << edge;
            }
        };
        check(edges.left, c.expected.left, "left");
        check(edges.right, c.expected.right, "right");
        check(edges.top, c.expected.top, "top");
        check(edges.bottom, c.expected.bottom, "bottom");
    }

    // The middle anchor centres the panel on the point, on the screen or not.
    tooltip.Show("Title", "text", {0.0f, -1.34f}, H::Center, V::Middle, true);
    const Edges middle = EdgesOf(tooltip);
    EXPECT_NEAR((middle.top + middle.bottom) / 2.0f, -1.34f, 0.011f);
    // The point lies only 0.01 above the lower limit, so half the panel hangs below the screen;
    // the middle anchor does not push it back as the others do.
    EXPECT_LT(middle.bottom, -1.35f);
}

TEST_F(TooltipTest, UnderAMovedParentThePanelStillKeepsToTheScreen) {
    // Such as a ring that stands around a trap near the screen's corner.
    Object& ring = game.Make(R"({"position": [2.0, 1.0]})");
    Tooltip& tooltip = MakeTooltip();
    tooltip.Owner().SetParent(&ring);
    tooltip.Show("Title", "a text of a few words", {2.1f, 1.2f, 0.0f}, H::Left, V::Bottom, true);
    // The local position is relative to the ring at (2, 1), so EdgesOf would give the wrong edges
    // here. The panel should lie right of and above its point, which runs past both limits and
    // brings it back to 2.4 and 1.35.
    const Vector2 at = tooltip.Owner().WorldPosition();
    const Vector2 size = tooltip.PanelSize();
    EXPECT_NEAR(at.x + size.x / 2.0f, 2.4f, 0.011f);
    EXPECT_NEAR(at.y, 1.35f, 0.011f);
}

TEST_F(TooltipTest, AFixedWidthWrapsTheTextAndTheAutomaticOneGrowsToIt) {
    Tooltip& tooltip = MakeTooltip();
    const std::string text = "a description that is long enough to need more than one line in any panel";
    // The last argument picks the width: false keeps the panel at 1.32 and wraps the text inside
    // it, while true lets it widen up to 3.18, so that the same text takes fewer lines and the
    // panel gets lower.
    tooltip.Show("Title", text, {}, H::Center, V::Middle, false);
    const Vector2 fixed = tooltip.PanelSize();
    EXPECT_NEAR(fixed.x, 1.32f, 0.011f);
    tooltip.Show("Title", text, {}, H::Center, V::Middle, true);
    const Vector2 grown = tooltip.PanelSize();
    EXPECT_GT(grown.x, fixed.x);
    EXPECT_LT(grown.y, fixed.y);
    EXPECT_LE(grown.x, 3.18f + 0.011f);
}

TEST_F(TooltipTest, ATrapTellsItsPriceAndWhereItIsBuilt) {
    Tooltip& tooltip = MakeTooltip();
    tooltip.Show(TrapType::Dart, {}, H::Center, V::Top);
    // Kept as a reference to the mesh's own text, so the check after the Spike view reads the new
    // text without another lookup.
    const auto& desc = tooltip.Owner().Find("Desc")->Get<TextMesh>()->Text();
    EXPECT_THAT(desc, HasSubstr(TextManager::GetLocalizedText("@UI_ToolTip_WallTrapInstruction")));
    EXPECT_TRUE(tooltip.Owner().Find("Cost")->IsActiveSelf());
    tooltip.Show(TrapType::Spike, {}, H::Center, V::Top);
    EXPECT_THAT(desc, HasSubstr(TextManager::GetLocalizedText("@UI_ToolTip_FloorTrapInstruction")));
    // Plain text has no price, so the row that the trap's view turned on must go away again.
    tooltip.Show("Title", "text", {}, H::Center, V::Top, true);
    EXPECT_FALSE(tooltip.Owner().Find("Cost")->IsActiveSelf());
}

TEST_F(TooltipTest, TheWaveListCountsEachEntranceByKind) {
    WaveData wave;
    // A Count of 0 still stands for one unit, and a spawn with lists adds its Count for each type
    // on each route. Entrance 1 thus has 1 + 2 = 3 peasants. Route 0 is shown as entrance 1, the
    // lines do not follow the order of the spawns, and the knights on route 12 are left out.
    wave.Spawns = {
        {.Type = UnitType::Adventurer, .Route = 0, .Count = 3},
        {.Type = UnitType::Peasant, .Route = 0, .Count = 0},
        {.Types = std::vector{UnitType::Peasant, UnitType::Warrior}, .Routes = std::vector{0, 1}, .Count = 2},
        {.Type = UnitType::Knight, .Route = 12, .Count = 5},
    };
    EXPECT_EQ(TooltipText::WaveList(wave), "^CFF3333FFEntrance 1\n"
                                           "^CFFFFFFFFPeasant ^C888888FFx^CFFFFFFFF 3\n"
                                           "^CFFFFFFFFAdventurer ^C888888FFx^CFFFFFFFF 3\n"
                                           "^CFFFFFFFFWarrior ^C888888FFx^CFFFFFFFF 2\n"
                                           "\n"
                                           "^CFF3333FFEntrance 2\n"
                                           "^CFFFFFFFFPeasant ^C888888FFx^CFFFFFFFF 2\n"
                                           "^CFFFFFFFFWarrior ^C888888FFx^CFFFFFFFF 2\n");
    EXPECT_EQ(TooltipText::WaveTitle(wave, 4), "^CFFCC66FFWave 4^CFFFFFFFF");

    // Routes past the tenth are not listed, and an empty list stays empty.
    wave.Spawns = {{.Type = UnitType::Knight, .Route = 10, .Count = 5}};
    EXPECT_EQ(TooltipText::WaveList(wave), "");
    wave.Boss = UnitType::Boss_Robot;
    // A boss replaces the whole title, so the number 4 no longer appears.
    EXPECT_EQ(TooltipText::WaveTitle(wave, 4), "^CFF3333FFBoss Wave^CFFFFFFFF");
}

TEST_F(TooltipTest, TheMasteryTextFollowsTheLevel) {
    // Expected strings come from the same text table as the real ones, so a changed wording does
    // not break the checks.
    const auto L = [](std::string_view key, auto... arguments) {
        return TextManager::Format(key, arguments...);
    };
    // A copy, so the new maximum level stays out of the shared data.
    UpgradeGroupData dart = *DataManager::GetUpgradeGroupData(TrapType::Dart);
    dart.MaxLevel = 20;

    const std::string first = Tooltip::GetDesc(dart, 1);
    EXPECT_THAT(first, HasSubstr(L("@UI_NoBonus")));
    // Tiers 2, 3 and 4 open at levels 5, 10 and 15. The text names just the highest tier reached
    // and the nearest one still to come.
    EXPECT_THAT(first, HasSubstr(L("@UI_TrapTierNotAvailable", 5, 2)));
    EXPECT_THAT(first, HasSubstr(L("@UI_MasteryCost1")));

    const std::string fifth = Tooltip::GetDesc(dart, 5);
    EXPECT_THAT(fifth, HasSubstr(L("@UI_TrapTierAvailable", 5, 2)));
    EXPECT_THAT(fifth, HasSubstr(L("@UI_TrapTierNotAvailable", 10, 3)));
    EXPECT_THAT(fifth, Not(HasSubstr(L("@UI_TrapTierNotAvailable", 15, 4))));
    // Four levels of bonus now, five at the next level; small bonuses keep a decimal.
    EXPECT_THAT(fifth, HasSubstr(L("@UI_CooldownReduction") + ":^CFFFFFFFF 2.4%\n"));
    // Damage gains 4 percent a level, so four levels give 16, shown without a decimal. The
    // cooldown gains 0.6 a level, which makes 2.4 now and 3.0 at the next level.
    EXPECT_THAT(fifth, HasSubstr(L("@UI_DamageBonus") + ":^CFFFFFFFF 16%\n"));
    EXPECT_THAT(fifth, HasSubstr(" " + L("@UI_CooldownReduction") + ": 3.0%\n"));
    EXPECT_THAT(fifth, HasSubstr(L("@UI_MasteryCost", 5)));
    EXPECT_THAT(fifth, HasSubstr(L("@UI_CannotAfford", 5)));

    const std::string fifteenth = Tooltip::GetDesc(dart, 15);
    EXPECT_THAT(fifteenth, HasSubstr(L("@UI_TrapTierAvailable", 15, 4)));
    EXPECT_THAT(fifteenth, Not(HasSubstr(L("@UI_TrapTierAvailable", 5, 2))));
    EXPECT_THAT(fifteenth, Not(HasSubstr(L("@UI_TrapTierAvailable", 10, 3))));

    const std::string last = Tooltip::GetDesc(dart, 20);
    EXPECT_THAT(last, HasSubstr(L("@UI_MaxLevelReached")));
    EXPECT_THAT(last, Not(HasSubstr(L("@UI_NextLevel"))));

    // A bonus of whole gold pieces shows as gold.
    UpgradeGroupData barricade = *DataManager::GetUpgradeGroupData(TrapType::Barricade);
    // Level 3 carries two levels of bonus at 4 gold each, hence 8 now and 12 at the next level.
    // The two amounts are coloured differently, so their strings differ in more than the number.
    EXPECT_THAT(Tooltip::GetDesc(barricade, 3), HasSubstr(L("@UI_PriceDiscount") + ":^CFFFFFFFF $8\n"));
    EXPECT_THAT(Tooltip::GetDesc(barricade, 3),
                HasSubstr(" " + L("@UI_PriceDiscount") + ": ^CFFFFFFFF$^C999999FF12\n"));
}

TEST_F(TooltipTest, TheStageTextListsWhatAClearBrings) {
    StageData stage;
    stage.UniqueID = "NoSuchStage";
    stage.SpecialRequirement = "Secret";
    EXPECT_EQ(TooltipText::StageDesc(stage),
              "^CFF0000FF" + TextManager::GetLocalizedText("@UI_SecretLevel") + "\n\n");

    stage.SpecialRequirement.clear();
    stage.FreeBarricadeCount = 2;
    stage.GemBonus = 3;
    // The barricade line contains its count, while the gem line is a fixed text without the 3. One
    // line break joins them and none follows the last, unlike the requirement above, which ends in
    // a blank line.
    EXPECT_EQ(TooltipText::StageDesc(stage), "^C999999FF" + TextManager::Format("@UI_FreeBarricade", 2) +
                                                 "\n^CFF3333FF" +
                                                 TextManager::GetLocalizedText("@UI_GemReward"));
}

} // namespace
} // namespace kestrune
