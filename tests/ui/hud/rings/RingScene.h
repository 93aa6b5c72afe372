#pragma once

#include "battle/BattleScene.h"
#include "battle/tutorial/TutorialManager.h"
#include "combat/traps/Trap.h"
#include "core/data/DataManager.h"
#include "core/profile/UserGameProfile.h"
#include "core/text/TextManager.h"
#include "engine/drawing/Atlas.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SlicedSprite.h"
#include "ui/hud/rings/BuildMenu.h"
#include "ui/hud/rings/RangeHighlight.h"
#include "ui/hud/rings/SubBuildMenu.h"
#include "ui/hud/rings/TierUpgradeButton.h"
#include "ui/hud/rings/TrapMenu.h"
#include "ui/hud/rings/TrapPreview.h"

namespace kestrune {

// The battle over a small room, for the rings and the display's build commands. Rows count from the bottom:
//   - a block of walls at rows 1 to 3, columns 5 to 7, whose middle (2, 6) is walled in on all eight sides
//   and
//     whose top middle (3, 6) is open only upwards;
//   - the only way from the entrance goes through (4, 2), and then over the block through row 4, so that only
//     the open floor right of the block can take a barricade;
//   - lava at (4, 10) and a door at (2, 9).
class RingScene : public BattleScene {
protected:
    static constexpr std::string_view Room = R"({
        "title": "Ring Room",
        "startGold": 5000,
        "freeBarricadeCount": 1,
        "route": [["A", "7"]],
        "field": ["1111111111111",
                  "1000000000201",
                  "1010011100001",
                  "A01001110V007",
                  "1010011100001",
                  "1111111111111"]
    })";
    static constexpr std::string_view Waves =
        R"({"waves": [{"wave": 1, "spawn": [{"type": 0, "count": 1, "interval": 1}]}]})";

    void OpenRoom(std::vector<TrapType> deck, std::string_view level = Room) {
        // Everything unlocked, at the highest mastery, with the tutorial behind.
        UserProfile::GameProfile()->SetEXP(100000000);
        for (const StageData& stage : DataManager::GetStageDatas())
            UserProfile::GameProfile()->SetStageClearInfo(stage.UniqueID, 3, 0, 0, false);
        UserProfile::GameProfile()->TutorialProgress = static_cast<int>(TutorialType::Count);
        // A full deck, so that the load-out window does not open by itself.
        UserProfile::StageProfile()->SetDeckSize(static_cast<int>(deck.size()));
        UserProfile::StageProfile()->Deck() = std::move(deck);
        OpenStage(level, Waves);
        ASSERT_NE(hud, nullptr);
        ring = hud->_buildMenu.Get();
        trapRing = hud->_trapMenu.Get();
        highlight = hud->_rangeHighlight.Get();
        preview = hud->_trapPreview.Get();
        ASSERT_TRUE(ring && trapRing && highlight && preview);
        Step();
    }

    static Tile* TileAt(int row, int col) { return Field::Instance->GetTile(row, col); }

    // The money as the display shows it, as the battle tells it every frame.
    void SetGold(int gold) {
        manager->SetGold(gold);
        Step();
    }

    void SetMastery(TrapType type, int level) { UserProfile::UpgradeProfile()->SetUpgradeLevel(type, level); }

    std::string LastMessage() const { return hud->Messages().empty() ? "" : hud->Messages().back().text; }

    // Lets a closing ring finish.
    void Settle() { StepFor(0.2f); }

    BuildMenu* ring = nullptr;
    TrapMenu* trapRing = nullptr;
    RangeHighlight* highlight = nullptr;
    TrapPreview* preview = nullptr;
};

} // namespace kestrune
