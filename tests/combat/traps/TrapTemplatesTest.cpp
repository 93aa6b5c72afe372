#include "combat/traps/Trap_Barricade.h"
#include "combat/traps/Trap_Tar.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/data/UpgradeData.h"
#include "engine/animation/Animator.h"
#include "engine/data/Enum.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"
#include "game/TestGame.h"
#include "ui/hud/alerts/ObjectHPBar.h"
#include "ui/hud/rings/TrapRange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace kestrune {
namespace {

constexpr int LastTier = 4;

// The game's own templates of these kinds, as the player meets them.
class TrapTemplates : public testing::Test {
protected:
    TrapTemplates() { DataManager::Init(); }

    Trap& Make(TrapType type) {
        const Template& source = Template::Load(Format("Prefab/Traps/Trap_{0}", EnumName(type)));
        return *source.Instantiate().Get<Trap>();
    }

    static std::string Clip(std::string_view name, int tier) {
        return tier == 0 ? std::string(name) : Format("{0}_{1}", name, tier);
    }

    TestGame game;
};

TEST_F(TrapTemplates, EveryTierHasItsClipsWithTheEventsTheCycleNeeds) {
    struct Kind {
        TrapType type;
        // Reloads through a clip of its own.
        bool loads;
    };
    for (const Kind& kind :
         {Kind{TrapType::Spike, false}, Kind{TrapType::Push, false}, Kind{TrapType::Spring, false},
          Kind{TrapType::Dart, true}, Kind{TrapType::Bolt, true}, Kind{TrapType::Harpoon, true},
          Kind{TrapType::Inferno, true}}) {
        SCOPED_TRACE(EnumName(kind.type));
        const Trap& trap = Make(kind.type);
        EXPECT_EQ(trap.Type(), kind.type);
        const Animator* const animator = trap.GetAnimator();
        ASSERT_NE(animator, nullptr);
        for (int tier = 0; tier <= LastTier; ++tier) {
            SCOPED_TRACE(tier);
            EXPECT_TRUE(animator->HasClip(Clip("Idle", tier)));
            const AnimationClip* const attack = animator->FindClip(Clip("Attack", tier));
            ASSERT_NE(attack, nullptr);
            EXPECT_EQ(attack->wrap, ClipWrap::Once);
            // One event frame, where the effect lands once per attack.
            EXPECT_EQ(attack->events.size(), 1U);
            if (!kind.loads)
                continue;
            const AnimationClip* const load = animator->FindClip(Clip("Load", tier));
            ASSERT_NE(load, nullptr);
            EXPECT_EQ(load->wrap, ClipWrap::Once);
            // Only the harpoon listens to its reload clip, for the sound; any other would fire while loading.
            EXPECT_EQ(load->events.size(), kind.type == TrapType::Harpoon ? 1U : 0U);
        }
        if (kind.type == TrapType::Harpoon) {
            EXPECT_TRUE(animator->HasClip("Pull"));
        }
    }

    const Trap& tar = Make(TrapType::Tar);
    EXPECT_TRUE(tar.GetAnimator()->HasClip("Idle"));
    const Trap& barricade = Make(TrapType::Barricade);
    for (int hp = 1; hp <= 7; ++hp)
        EXPECT_TRUE(barricade.GetAnimator()->HasClip(Format("Idle_{0}", hp)));
    EXPECT_EQ(barricade.Owner().Tag(), "Barricade");
}

// A cooldown shortened by the highest mastery and then by every tier on the way to a final tier stays
// above 0.
TEST_F(TrapTemplates, CooldownsLeaveRoomForFullMasteryAndEveryTier) {
    for (const TrapType type : {TrapType::Spike, TrapType::Push, TrapType::Spring, TrapType::Tar,
                                TrapType::Dart, TrapType::Bolt, TrapType::Harpoon, TrapType::Inferno}) {
        SCOPED_TRACE(EnumName(type));
        const Trap& trap = Make(type);
        float cooldown = trap.Cooldown();
        if (const UpgradeGroupData* const group = DataManager::GetUpgradeGroupData(type)) {
            if (const float* const perLevel = group->Values.Find(std::string(CooldownBonusPerLevelKey)))
                cooldown *=
                    std::clamp(1.0f - static_cast<float>(group->MaxLevel - 1) * *perLevel, 0.0f, 1.0f);
        }
        const TrapData& data = *DataManager::GetTrapData(type);
        const auto bonus = [&](int tier) {
            const TrapTierData* const record = data.Tiers.Find(tier);
            return record ? record->CooldownBonus : 0.0f;
        };
        for (const int finalTier : {3, 4})
            EXPECT_GT(cooldown - bonus(1) - bonus(2) - bonus(finalTier), 0.0f) << "to tier " << finalTier;
    }
    // The tar pit pulses before its slow wears off.
    const auto& tar = dynamic_cast<const Trap_Tar&>(Make(TrapType::Tar));
    EXPECT_LT(tar.Cooldown(), tar.Duration());
}

// Written for a trap facing down, at twice the size they take at the first frame: a wall trap's rectangles
// start at the near edge of the tile below its own and reach down, a floor trap's keep to its own tile.
TEST_F(TrapTemplates, RectanglesAreWrittenFacingDownAtDoubleSize) {
    // A tile, at the templates' size.
    constexpr float Tile = 2.0f * GameConstants::TileWidth;
    const auto check = [](Vector2 leftTop, Vector2 rightBottom, bool onWall) {
        EXPECT_LE(std::max(std::abs(leftTop.x), std::abs(rightBottom.x)), Tile / 2.0f);
        if (onWall) {
            EXPECT_FLOAT_EQ(std::max(leftTop.y, rightBottom.y), -Tile / 2.0f);
            EXPECT_LE(std::min(leftTop.y, rightBottom.y), -Tile);
        } else {
            EXPECT_LE(std::max(std::abs(leftTop.y), std::abs(rightBottom.y)), Tile / 2.0f);
            EXPECT_LT(std::min(leftTop.y, rightBottom.y), 0.0f);
            EXPECT_GT(std::max(leftTop.y, rightBottom.y), 0.0f);
        }
    };
    for (const TrapType type : {TrapType::Spike, TrapType::Push, TrapType::Spring, TrapType::Tar,
                                TrapType::Dart, TrapType::Bolt, TrapType::Harpoon, TrapType::Inferno}) {
        SCOPED_TRACE(EnumName(type));
        const Trap& trap = Make(type);
        const bool onWall = DataManager::GetTrapData(type)->InstallOnWall;
        check(trap.RangeLeftTop(), trap.RangeRightBottom(), onWall);
        check(trap._sightLeftTop, trap._sightRightBottom, onWall);
    }
}

TEST_F(TrapTemplates, TheRangeFrameStartsHiddenAndTheHealthBarHasItsParts) {
    const TrapRange& range = *Template::Load("Prefab/UI/TrapRange").Instantiate().Get<TrapRange>();
    EXPECT_NE(range.Frame(), nullptr);
    EXPECT_FALSE(range.IsVisible());
    EXPECT_NE(range.Owner().Find("Cursor"), nullptr);

    const ObjectHPBar& bar = *Template::Load("Prefab/UI/ObjectHPBar").Instantiate().Get<ObjectHPBar>();
    EXPECT_EQ(bar.Value(), 1.0f);
    EXPECT_FALSE(bar.AlwaysShow());
}

} // namespace
} // namespace kestrune
