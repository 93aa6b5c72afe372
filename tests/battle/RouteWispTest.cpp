#include "BattleScene.h"
#include "FullDeck.h"

#include "battle/waves/WaveData.h"
#include "map/paths/PathWisp.h"

namespace kestrune {
namespace {

// Two lanes; the waves use only the upper one.
constexpr std::string_view Lanes = R"({
    "title": "Two Lanes",
    "startGold": 1000,
    "route": [["A", "7"], ["B", "8"]],
    "field": ["11111111111111111111",
              "A0000000000000000007",
              "11111111111111111111",
              "B0000000000000000008",
              "11111111111111111111"]
})";

class RouteWisp : public BattleScene {
protected:
    void SetUp() override {
        // Marked, to tell them from the spawner's own wisps, which show every route before each wave.
        game.WriteAsset("Prefab/Object/Object_PathWisp_Highlight.json",
                        R"({"extends": "Prefab/Object/Object_PathWisp", "children": [{"name": "Preview"}]})");
        FillDeck();
        OpenStage(Lanes, R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 1000, "route": 0}]},
                                       {"spawn": [{"type": 0, "timeOffset": 1000, "route": 0}]}]})");
        ASSERT_NE(manager, nullptr);
    }

    // Counts the preview wisps that appear within that many seconds, however short they live.
    int WispsWithin(float seconds) {
        int count = 0;
        for (int i = 0; i < static_cast<int>(seconds / TestGame::FrameTime); ++i) {
            for (PathWisp* const wisp : World::FindAll<PathWisp>()) {
                if (!wisp->Owner().Find("Preview"))
                    continue;
                const bool isNew = std::ranges::none_of(
                    _seen, [&](const Ref<PathWisp>& seen) { return seen.Get() == wisp; });
                if (isNew) {
                    _seen.emplace_back(wisp);
                    ++count;
                }
            }
            Step();
        }
        return count;
    }

    // Those seen already, which may still be flying.
    std::vector<Ref<PathWisp>> _seen;
};

TEST_F(RouteWisp, ATapShowsTheRoutesThatWavesUseThroughThatCell) {
    manager->SpawnHighlightPathWisp(*Field::Instance->GetTile(3, 0));
    EXPECT_EQ(WispsWithin(2.0f), 1);
    // The exit of the same route, then the lane that no wave uses.
    manager->SpawnHighlightPathWisp(*Field::Instance->GetTile(3, 19));
    EXPECT_EQ(WispsWithin(2.0f), 1);
    manager->SpawnHighlightPathWisp(*Field::Instance->GetTile(1, 0));
    EXPECT_EQ(WispsWithin(2.0f), 0);
}

TEST_F(RouteWisp, TheSelectedWaveIsShownPassAfterPassOnScaledTime) {
    const auto& waves = spawner->StageData().Waves;
    manager->CursorPreviewWaveData = &waves[0];
    // A wisp, 0.3 s, then a pause of 3 s before the next pass.
    EXPECT_EQ(WispsWithin(3.5f), 2);

    Time::SetScale(0.0f);
    EXPECT_EQ(WispsWithin(4.0f), 0);
    Time::SetScale(1.0f);

    // Deselected, the pass under way ends and no other follows.
    manager->CursorPreviewWaveData = nullptr;
    WispsWithin(3.5f);
    EXPECT_EQ(WispsWithin(5.0f), 0);
}

} // namespace
} // namespace kestrune
