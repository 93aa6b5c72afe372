/*
 * Drives the manager's speed, slow motion and pause requests in all their overlaps and reads the
 * resulting global time scale. Every test starts in a running battle whose only wave is far off,
 * so no enemy disturbs it. Waiting is counted in unscaled seconds, so a test can go on stepping
 * while the battle stands at scale 0.
 */
#include "BattleScene.h"

#include "engine/sound/Sound.h"

namespace kestrune {
namespace {

class BattleTime : public BattleScene {
protected:
    void SetUp() override { OpenStarted(Room); }

    // The time scale after that many seconds of unscaled time.
    float ScaleAfter(float seconds) {
        StepFor(seconds);
        return Time::Scale();
    }
};

TEST_F(BattleTime, SlowMotionEasesDownFromTheChosenSpeedAndBackToIt) {
    manager->SetTimeScale(TimeActionType::ChangeGameSpeed, 2.0f);
    EXPECT_EQ(Time::Scale(), 2.0f);
    manager->SetTimeScale(TimeActionType::StartSlowMotion);
    // The two waits add up: after 0.5 seconds the scale is still on its way from 2 to 0.2, and
    // after 1.1 it has arrived. The way back is quicker, done within 0.4.
    const float halfway = ScaleAfter(0.5f);
    EXPECT_LT(halfway, 2.0f);
    EXPECT_GT(halfway, 0.2f);
    EXPECT_FLOAT_EQ(ScaleAfter(0.6f), 0.2f);
    // The pitch drops less than the scale does: 0.68 at a scale of 0.2.
    EXPECT_FLOAT_EQ(Sound::EffectPitch(), 0.68f);

    manager->SetTimeScale(TimeActionType::EndSlowMotion);
    EXPECT_LT(ScaleAfter(0.1f), 2.0f);
    EXPECT_FLOAT_EQ(ScaleAfter(0.3f), 2.0f);
    // The pitch follows the scale only below 1.
    EXPECT_FLOAT_EQ(Sound::EffectPitch(), 1.0f);
}

TEST_F(BattleTime, APauseForgetsTheDoubledSpeed) {
    manager->SetTimeScale(TimeActionType::ChangeGameSpeed, 2.0f);
    manager->PauseGameWithoutMenu();
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_TRUE(hud->IsPauseTextVisible());
    const float clock = manager->PlayingTime();
    StepFor(1.0f);
    EXPECT_EQ(manager->PlayingTime(), clock);

    // The same call toggles: the first pauses, this one resumes, at 1 rather than at the earlier
    // 2.
    manager->PauseGameWithoutMenu();
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(hud->IsPauseTextVisible());
}

TEST_F(BattleTime, ARingOpenedDuringAPauseSlowsTheUnpausedBattleAtOnce) {
    manager->PauseGame(true);
    manager->SetTimeScale(TimeActionType::StartSlowMotion);
    // Slow motion requested under the pause leaves the scale at 0. Resuming then goes straight to
    // 0.2 with no easing.
    EXPECT_EQ(ScaleAfter(1.0f), 0.0f);
    manager->PauseGame(false);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    manager->SetTimeScale(TimeActionType::EndSlowMotion);
    EXPECT_FLOAT_EQ(ScaleAfter(0.4f), 1.0f);
}

TEST_F(BattleTime, TheSpeedButtonDoesNothingUnderTheMenuPauseOrAfterADefeat) {
    manager->PauseGame(true);
    manager->SetTimeScale(TimeActionType::ChangeGameSpeed, 2.0f);
    EXPECT_EQ(Time::Scale(), 0.0f);
    // Nor does the pause toggle.
    manager->PauseGameWithoutMenu();
    EXPECT_EQ(Time::Scale(), 0.0f);
    manager->PauseGame(false);
    // The speed asked for during the pause was dropped, not kept for later, or this would be 2.
    EXPECT_EQ(Time::Scale(), 1.0f);

    // No life left means defeat, which holds the scale at 0.
    manager->SetLife(0);
    manager->SetTimeScale(TimeActionType::ChangeGameSpeed, 2.0f);
    EXPECT_EQ(Time::Scale(), 0.0f);
}

TEST_F(BattleTime, ComingBackToTheForegroundOnlyEverPauses) {
    // Going to the background changes nothing; the return is what pauses.
    manager->OnApplicationPause(true);
    EXPECT_EQ(Time::Scale(), 1.0f);
    manager->OnApplicationPause(false);
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_TRUE(hud->IsTacticalPauseOn());

    // Paused by the key, the battle stays paused.
    manager->PauseGameWithoutMenu();
    manager->PauseGameWithoutMenu();
    ASSERT_EQ(Time::Scale(), 0.0f);
    manager->OnApplicationPause(false);
    EXPECT_EQ(Time::Scale(), 0.0f);
}

TEST_F(BattleTime, AVictoryHoldsTheScaleAtOne) {
    manager->SetTimeScale(TimeActionType::ChangeGameSpeed, 2.0f);
    KillEnemies();
    // With no enemy alive and the spawner stopped, the next frame brings victory without waiting
    // for the late wave.
    spawner->Stop();
    Step();
    ASSERT_TRUE(manager->IsVictory());
    EXPECT_EQ(Time::Scale(), 1.0f);
    // A speed change, the pause toggle and a direct pause are each ignored after the victory.
    manager->SetTimeScale(TimeActionType::ChangeGameSpeed, 2.0f);
    manager->PauseGameWithoutMenu();
    manager->SetTimeScale(TimeActionType::Pause);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

} // namespace
} // namespace kestrune
