#include "BattleScene.h"

namespace kestrune {
namespace {

using BattleStart = BattleScene;

TEST_F(BattleStart, BuildsTheFirstStage) {
    OpenStage("FirstBlood");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Field::Instance->Width(), 20);
    EXPECT_EQ(manager->Life(), 20);
    EXPECT_EQ(manager->Gold(), 1000);
    EXPECT_EQ(spawner->WaveCount(), 6);
}

} // namespace
} // namespace kestrune
