/*
 * Checks what the info panel shows for a Grind and a Wind trap while a unit is really held or
 * chilled by them. The fixture opens the two-lane stage, makes the panel and calls for a wave;
 * Build then installs a trap, sets its tier and hands it to the panel. The tests read the panel's
 * texts and bar after further frames and compare them with the trap's own figures or with numbers
 * written out.
 */
#include "HudWidgets.h"

#include "combat/traps/Trap_Grind.h"
#include "combat/traps/Trap_Wind.h"
#include "combat/units/Unit.h"
#include "engine/controls/ProgressBar.h"
#include "ui/hud/bar/TopPanel.h"

namespace kestrune {
namespace {

class CrowdTrapPanel : public HudWidgets {
protected:
    void SetUp() override {
        HudWidgets::SetUp();
        panel = &Make<TopPanel>("Prefab/UI/HUD/TopPanel");
        manager->NextWave();
        Step();
    }

    template <class T>
    T& Build(TrapType type, int row, int col, int tier) {
        auto* const trap =
            dynamic_cast<T*>(Field::Instance->InstallTrap(row, col, type, Direction::Down, false));
        EXPECT_NE(trap, nullptr);
        Step();
        // Tier 0 leaves the trap as it was installed. A higher tier is set before SetInfo, so the
        // panel meets the trap with its final values.
        if (tier > 0)
            trap->SetTier(tier);
        panel->SetInfo(trap);
        Step();
        return *trap;
    }

    std::string Text(std::string_view child) const { return TextOf(*panel, child).Text(); }
    float Bar() const { return Child(*panel, "Bar").Get<ProgressBar>()->Value(); }

    TopPanel* panel = nullptr;
};

TEST_F(CrowdTrapPanel, AGrinderShowsItsJamAsCapacityLeft) {
    struct Case {
        int tier;
        int col;
        const char* capacity;
    };
    // Each tier gets a column of its own, because the trap of the case before is still standing.
    for (const Case& c : {Case{0, 4, ": 20.0"}, Case{1, 9, ": 30.0"}, Case{4, 14, ": 45.0"}}) {
        SCOPED_TRACE(c.tier);
        auto& grind = Build<Trap_Grind>(TrapType::Grind, 1, c.col, c.tier);
        // The capacity is cut to whole units and written with one decimal; the number beside the bar is what
        // is left of it.
        EXPECT_TRUE(Text("Stat2").ends_with(c.capacity)) << Text("Stat2");
        EXPECT_FLOAT_EQ(Bar(), 1.0f);

        Unit* const brute = Field::Instance->SpawnUnit(UnitType::Brute, Field::GetTilePosition(1, c.col), 0);
        ASSERT_NE(brute, nullptr);
        // Held on the blades from its first frame on.
        Step();
        // The stun of 10 seconds outlasts the 3 seconds of waiting, so the brute does not walk off
        // before the jam builds up.
        brute->SetStunTime(10.0f);
        ASSERT_TRUE(StepUntil([&] { return grind.JamAmount() > 0.0f; }, 3.0f));
        Step();
        const float left = grind.JamThreshold() - grind.JamAmount();
        // Rounding to one decimal moves the number by at most 0.05, which the tolerance of 0.06
        // just covers.
        EXPECT_NEAR(std::stof(Text("Number")), left, 0.06f);
        EXPECT_NEAR(Bar(), 1.0f - grind.getJamPercentage(), 0.01f);
        EXPECT_LT(Bar(), 1.0f);

        brute->Owner().Destroy();
        Step();
    }
}

TEST_F(CrowdTrapPanel, AFanShowsItsSlowItsFrostAndItsOwnReload) {
    // The fan stands in row 2, the wall between the lanes, and the knight beside it in row 1.
    auto& wind = Build<Trap_Wind>(TrapType::Wind, 2, 8, 2);
    // A slow of 0.4 reads as 60 per cent, rounded and not cut to 59.
    EXPECT_TRUE(Text("Stat1").ends_with(": 60%")) << Text("Stat1");
    EXPECT_TRUE(Text("Stat2").ends_with(": 8.0")) << Text("Stat2");

    Unit* const knight = Field::Instance->SpawnUnit(UnitType::Knight, Field::GetTilePosition(1, 8), 0);
    ASSERT_NE(knight, nullptr);
    Step();
    knight->SetStunTime(10.0f);
    ASSERT_TRUE(StepUntil([&] { return knight->FindBuff(BuffType::Frost) != nullptr; }, 2.0f));
    Step();
    EXPECT_EQ(Text("Number"), "6.0");
    EXPECT_NEAR(Bar(), 0.0f, 0.01f);
    // The reload lasts 6 seconds: after 3 of them the number has fallen to 3.0 while the bar has
    // risen to 3 / 6 = 0.5.
    StepFor(3.0f);
    EXPECT_NEAR(std::stof(Text("Number")), 3.0f, 0.1f);
    EXPECT_NEAR(Bar(), wind.CooldownProgressExternal(), 0.01f);
    EXPECT_NEAR(Bar(), 0.5f, 0.02f);
}

} // namespace
} // namespace kestrune
