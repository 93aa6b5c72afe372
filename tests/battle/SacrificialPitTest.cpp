#include "BattleScene.h"

namespace kestrune {
namespace {

// Three pits in the hall's side rows: gold again and again, gold once, and a beam that needs no sacrifice.
constexpr std::string_view PitHall = R"({
    "title": "Pit Hall",
    "startGold": 1000,
    "route": [["A", "7"]],
    "field": ["1111111111",
              "1000000001",
              "A000000007",
              "1000000001",
              "1111111111"],
    "sacrificialPits": [
        {"left": 3, "bottom": 1, "right": 4, "top": 1, "effectID": 2, "sacrificeCount": 3, "isRepeatable": true},
        {"left": 6, "bottom": 3, "right": 7, "top": 3, "effectID": 2, "sacrificeCount": 1},
        {"left": 6, "bottom": 1, "right": 7, "top": 1, "effectID": 0, "sacrificeCount": 0}
    ]
})";

class SacrificialPit : public BattleScene {
protected:
    void SetUp() override {
        OpenStage(PitHall, LateWave);
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->SacrificialPitInfos().size(), 3U);
    }

    // The gold that each of `falls` sacrifices into the pit paid, one entry a fall.
    std::vector<int> GoldOfFalls(int index, int falls) {
        std::vector<int> paid;
        for (int i = 0; i < falls; ++i) {
            const int gold = manager->Gold();
            manager->GetSacrificialPitInfo(index)->Sacrifice(UnitType::Peasant);
            paid.push_back(manager->Gold() - gold);
        }
        return paid;
    }
};

TEST_F(SacrificialPit, AGoldPitPaysEachTimeItFillsAndOnceUnlessItRepeats) {
    EXPECT_EQ(GoldOfFalls(0, 6), (std::vector<int>{0, 0, 500, 0, 0, 500}));
    EXPECT_EQ(manager->GetSacrificialPitInfo(0)->Count(), 3);

    EXPECT_EQ(GoldOfFalls(1, 3), (std::vector<int>{500, 0, 0}));
    EXPECT_FALSE(manager->GetSacrificialPitInfo(1)->IsAvailable());
}

TEST_F(SacrificialPit, ABeamPitWaitsFullUntilItIsFiredAndACountOfNoneCountsAsOne) {
    GameManager::SacrificialPitInfo& beam = *manager->GetSacrificialPitInfo(2);
    EXPECT_EQ(beam.MaxCount(), 1);
    EXPECT_TRUE(beam.Sacrifice(UnitType::Peasant));
    EXPECT_TRUE(beam.IsReady());
    // A full pit takes no more.
    EXPECT_FALSE(beam.Sacrifice(UnitType::Peasant));

    manager->ActivateSacrificalPit(2);
    EXPECT_FALSE(beam.IsReady());
    // Not full, or no such pit: nothing.
    const int gold = manager->Gold();
    manager->ActivateSacrificalPit(0);
    manager->ActivateSacrificalPit(3);
    manager->ActivateSacrificalPit(-1);
    EXPECT_EQ(manager->Gold(), gold);
    EXPECT_EQ(manager->GetSacrificialPitInfo(3), nullptr);
}

TEST_F(SacrificialPit, AnEnemyThatFallsIntoAPitIsSacrificed) {
    ++manager->AliveEnemyUnitCount;
    manager->OnUnitDead(UnitType::Peasant, SideType::Enemy, {}, UnitDeathReason::Fall, 0, 1);
    EXPECT_EQ(manager->GetSacrificialPitInfo(0)->Count(), 2);
}

} // namespace
} // namespace kestrune
