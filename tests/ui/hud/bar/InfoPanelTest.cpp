/*
 * Checks what the info panel writes, how it slides in and when it closes by itself. SetInfo takes
 * either plain texts with a count or a trap: the first kind closes after a fixed time, the second
 * stays until its trap is gone. The tests move the scene's time on and look whether the panel's
 * object is still active.
 */
#include "HudWidgets.h"

#include "combat/traps/Trap.h"
#include "engine/controls/ProgressBar.h"
#include "ui/hud/bar/TopPanel.h"

namespace kestrune {
namespace {

class InfoPanel : public HudWidgets {
protected:
    void SetUp() override {
        HudWidgets::SetUp();
        panel = &Make<TopPanel>("Prefab/UI/HUD/TopPanel");
    }

    std::string Text(std::string_view child) const { return TextOf(*panel, child).Text(); }
    float Bar() const { return Child(*panel, "Bar").Get<ProgressBar>()->Value(); }
    bool IsOpen() const { return panel->Owner().IsActiveSelf(); }

    TopPanel* panel = nullptr;
};

TEST_F(InfoPanel, APitShowsItsCountAndAnEntranceNoneAndBothCloseByThemselves) {
    panel->SetInfo("@UI_SacrificialPit", "@UI_SacrificialPitDesc", 3, 5);
    EXPECT_EQ(Text("Number"), "3 / 5");
    EXPECT_FLOAT_EQ(Bar(), 0.6f);

    // A total of 0 means no count: the number is left empty and the bar stands at 0 instead of 0 /
    // 0.
    panel->SetInfo("@UI_Entrance", "", 0, 0);
    EXPECT_EQ(Text("Title"), "@UI_Entrance");
    EXPECT_EQ(Text("Number"), "");
    EXPECT_EQ(Bar(), 0.0f);
    // Open after 1.8 seconds and closed after 2.4, so the time limit is caught from both sides.
    StepFor(1.8f);
    EXPECT_TRUE(IsOpen());
    StepFor(0.6f);
    EXPECT_FALSE(IsOpen());
}

TEST_F(InfoPanel, SlidesInFullyFromAHeightFarAbove) {
    // Further apart than a full slide, where the start of the slide leaves the sine's domain.
    panel->hideY = 3.0f;
    panel->SetInfo("@UI_Portal", "", 0, 0);
    StepFor(0.3f);
    EXPECT_NEAR(panel->Owner().LocalPosition().y, panel->showY, 1e-5f);
}

TEST_F(InfoPanel, FollowsATrapUntilItIsGoneAndThenClosesASecondLater) {
    Trap* const trap = Field::Instance->InstallTrap(1, 5, TrapType::Spike, Direction::Down, false);
    ASSERT_NE(trap, nullptr);
    Step();
    // The level shown is the tier plus one, but stops at 4: tiers 3 and 4 both read "4".
    const std::pair<int, std::string_view> levels[] = {{0, "1"}, {2, "3"}, {3, "4"}, {4, "4"}};
    for (const auto& [tier, level] : levels) {
        trap->SetTier(tier);
        panel->SetInfo(trap);
        Step();
        EXPECT_EQ(Text("Level"), "Level: " + std::string(level)) << tier;
    }
    EXPECT_EQ(Text("Title"), "@Spike_Name");
    // Longer than the 2.4 seconds after which a plain text has closed, so it is the living trap
    // that keeps the panel open.
    StepFor(3.0f);
    EXPECT_TRUE(IsOpen());

    trap->Owner().Destroy();
    Step();
    StepFor(0.8f);
    EXPECT_TRUE(IsOpen());
    StepFor(0.5f);
    EXPECT_FALSE(IsOpen());
}

} // namespace
} // namespace kestrune
