#include "core/data/CampaignData.h"
#include "core/data/DataManager.h"
#include "engine/drawing/Atlas.h"
#include "game/TestGame.h"

#include <gtest/gtest.h>

#include <set>

namespace kestrune {
namespace {

// A record whose icon is missing or misspelt shows the common badge in its place, and two records that share
// a picture cannot be told apart in the list: every achievement needs a picture of its own, and the locked
// medal must be there for those not yet earned.
TEST(AchievementIcons, EveryAchievementHasAPictureOfItsOwn) {
    const TestGame game;
    DataManager::Init();
    const Picture* const locked = Atlas::Find("achievement_locked");
    ASSERT_TRUE(locked);
    std::set<const Picture*> seen{locked, Atlas::Find("achievement_badge")};
    for (const AchievementType type : EnumValues<AchievementType>()) {
        const AchievementData* const data = DataManager::GetAchievementData(type);
        ASSERT_TRUE(data) << EnumName(type);
        const Picture* const icon = Atlas::Find(data->IconName);
        ASSERT_TRUE(icon) << data->IconName;
        EXPECT_TRUE(seen.insert(icon).second) << data->IconName;
        // The toast's well and the list's frame are cut for the locked medal's size.
        EXPECT_EQ(icon->texels.width, locked->texels.width) << data->IconName;
        EXPECT_EQ(icon->texels.height, locked->texels.height) << data->IconName;
    }
}

} // namespace
} // namespace kestrune
