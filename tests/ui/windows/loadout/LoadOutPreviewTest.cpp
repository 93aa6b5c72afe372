/*
 * Hovers over each kind with a cell in the grid and then over each consumable, and checks the clip
 * that the preview's animator plays. The clips are gathered in a set, whose size at the end shows
 * whether two kinds share one.
 */
#include "battle/BattleScene.h"

#include "engine/animation/Animator.h"
#include "engine/data/Enum.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/windows/loadout/LoadOutMenu.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <string>

namespace kestrune {
namespace {

// Every kind that the load-out offers plays its own clip in the preview: a loop of distinct pictures, not a
// still and not another kind's.
class LoadOutPreview : public BattleScene {};

TEST_F(LoadOutPreview, EveryKindOfTheGridAndEveryConsumablePlaysItsOwnClip) {
    UserProfile::StageProfile()->SetDeckSize(5);
    UserProfile::StageProfile()->NormalDeck = {TrapType::Dart};
    OpenStage(Room, LateWave);
    ASSERT_NE(hud, nullptr);
    LoadOutMenu* const menu = hud->_loadOutMenu.Get();
    StepFor(1.2f);
    ASSERT_TRUE(menu->IsWindowVisible());
    const Animator* const preview = menu->Owner().Find("Panel/Preview/Picture")->Get<Animator>();
    ASSERT_NE(preview, nullptr);

    // Waits a second for the shutter to close and open on the new picture. The ASSERT leaves only
    // this lambda, before the clip is looked at. A repeated frame makes the set smaller than the
    // list: 8 frames with one used twice give 7.
    const auto expectOwnClip = [&](std::string_view name) {
        SCOPED_TRACE(std::string(name));
        StepFor(1.0f);
        ASSERT_TRUE(preview->IsPlaying(name));
        const AnimationClip& clip = *preview->CurrentClip();
        EXPECT_EQ(clip.wrap, ClipWrap::Loop);
        EXPECT_EQ(std::set(clip.frames.begin(), clip.frames.end()).size(), clip.frames.size());
        EXPECT_GE(clip.frames.size(), 8U);
    };
    // Circuits, blades and the slot machine are met prebuilt, and have no cell.
    const auto hasCell = [&](TrapType type) {
        return std::ranges::any_of(menu->TrapButtons(), [&](const Ref<AvailableTrapButton>& cell) {
            return cell->Owner().Name() == fmt::format("LoadOutTrap_{}", EnumName(type));
        });
    };
    std::set<const AnimationClip*> clips;
    for (int i = 0; i < static_cast<int>(TrapType::Count); ++i) {
        const auto type = static_cast<TrapType>(i);
        if (!hasCell(type))
            continue;
        menu->OnHoverTrapButton(type);
        expectOwnClip(EnumName(type));
        clips.insert(preview->CurrentClip());
    }
    for (int i = 0; i < static_cast<int>(ConsumableTrapType::Count); ++i) {
        const auto type = static_cast<ConsumableTrapType>(i);
        // Consumables are hovered without an unlock, so the preview has to work for locked ones
        // too.
        menu->OnHoverTrapButton(type);
        expectOwnClip(EnumName(type));
        clips.insert(preview->CurrentClip());
    }
    // 18 cells in the grid and 8 consumables; a clip used twice would leave fewer.
    EXPECT_EQ(clips.size(), 18U + 8U);
}

} // namespace
} // namespace kestrune
