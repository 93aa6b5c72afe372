/*
 * Checks when routines step, wait and end, using small coroutines that report through pointers to
 * counters and flags. A routine belongs to the component that starts it and runs at once up to its
 * first wait, so the expected counts include that first step. Frames are then run one by one or in
 * groups to see which waits have ended.
 */
#include "engine/scene/Probe.h"
#include "engine/scene/Time.h"

namespace kestrune {
namespace {

Routine Count(int* steps) {
    while (true) {
        ++*steps;
        co_await NextFrame();
    }
}

// Waits before it counts, so a tick stands for one whole wait that has ended.
Routine Tick(int* ticks, float interval) {
    while (true) {
        co_await Wait(interval);
        ++*ticks;
    }
}

// Counts in `stage` how far it has come around a call and the wait after it.
Routine Call(std::function<void()> call, int* stage) {
    co_await NextFrame();
    call();
    *stage = 1;
    co_await NextFrame();
    *stage = 2;
}

// Waits for a child routine or for the handle of one that was started elsewhere. The flag stays
// false if this routine is itself stopped during the wait.
template <class Awaited>
Routine Await(Awaited awaited, bool* isDone) {
    co_await std::move(awaited);
    *isDone = true;
}

class RoutineTest : public ProbeTest {
protected:
    Probe& owner = MakeProbe("Owner");
    int steps = 0;
    int stage = 0;
    bool isDone = false;
};

TEST_F(RoutineTest, StepsAtOnceAndThenOnceAFrameEvenWhilePaused) {
    engine.RunFrames();
    Time::SetScale(0.0f);
    Probe::hooks["Owner.Update"] = [&](Probe&) {
        owner.StartRoutine(Count(&steps));
        EXPECT_EQ(steps, 1);
    };
    engine.RunFrames(3);
    // The frame that starts the routine gives it one step, not two, and the next two frames give
    // one each.
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, ATimedWaitIsScaledLastsAFrameAndCarriesNoRemainder) {
    struct Case {
        float frames;
        float scale;
        int ticksIn12Frames;
    };
    // A wait ends at the first frame that reaches its time, and the next one starts from zero. At
    // scale 2, 2.5 frames take 1.25 real ones, rounded up to 2, which gives 12 / 2 = 6 ticks;
    // carrying the remainder would give 9. A wait of zero still takes a frame, and at scale 0 no
    // time passes, so the last never ends.
    for (const Case& test : {Case{0.0f, 1.0f, 12}, {2.5f, 1.0f, 4}, {2.5f, 2.0f, 6}, {0.5f, 0.0f, 0}}) {
        int ticks = 0;
        Time::SetScale(test.scale);
        const RoutineHandle handle = owner.StartRoutine(Tick(&ticks, test.frames * TestEngine::FrameTime));
        engine.RunFrames(12);
        // The routine writes to this turn's local counter, so it must end before the turn does.
        handle.Stop();
        EXPECT_EQ(ticks, test.ticksIn12Frames) << test.frames << " at " << test.scale;
    }
}

TEST_F(RoutineTest, StoppingByNameStopsAllOfThatNameWithTheirChildren) {
    int others = 0;
    owner.StartRoutine("Blink", Count(&steps));
    owner.StartRoutine("Other", Count(&others));
    owner.StartRoutine("Blink", Await(Count(&steps), &isDone));
    MakeProbe("Stranger").StartRoutine("Blink", Count(&others));
    engine.RunFrames();
    owner.StopRoutine("Blink");
    engine.RunFrames();
    // Both counters reach 2 at the start and 4 after one frame. Only the others go on to 6, as the
    // stranger's "Blink" belongs to another component.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(others, 6);
    EXPECT_FALSE(isDone);
}

TEST_F(RoutineTest, AChildThatEndsOrThrowsResumesItsWaiterAtOnce) {
    owner.StartRoutine(Await(Call([] {}, &stage), &isDone));
    engine.RunFrames();
    EXPECT_FALSE(isDone);
    engine.RunFrames();
    EXPECT_TRUE(std::exchange(isDone, false));

    owner.StartRoutine(Await(Call([] { throw std::runtime_error("failed"); }, &stage), &isDone));
    // The call throws in this first frame. The error is logged under the owner's name, and the
    // waiter goes on as if the child had ended normally.
    engine.RunFrames();
    EXPECT_TRUE(isDone);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("Owner: failed"));
}

TEST_F(RoutineTest, WaitingForAnotherComponentsRoutineEndsWhenThatIsGone) {
    Probe& other = MakeProbe("Other");
    owner.StartRoutine(Await(other.StartRoutine(Count(&steps)), &isDone));
    other.Owner().Destroy();
    engine.RunFrames();
    // The other object lives until the end of this frame, so the waiter can notice its end only in
    // the next one.
    EXPECT_FALSE(isDone);
    engine.RunFrames();
    EXPECT_TRUE(isDone);
}

TEST_F(RoutineTest, AStepThatEndsItsOwnRoutineRunsToItsNextWait) {
    const std::vector<std::function<void(Probe&)>> endings{
        [](Probe& probe) { probe.StopRoutine("Self"); },
        [](Probe& probe) { probe.Owner().Destroy(); },
        [](Probe& probe) {
            probe.Owner().Parent()->SetActive(false);
            probe.Owner().Parent()->SetActive(true);
        },
    };
    for (const auto& end : endings) {
        stage = 0;
        Probe& probe = MakeProbe("Child", &owner.Owner());
        probe.StartRoutine("Self", Await(Call([&] { end(probe); }, &stage), &isDone));
        engine.RunFrames(3);
        // The step still sets the stage to 1 after the ending call, but is not resumed from the
        // wait that follows. Switching the parent off and on again within the step does not bring
        // the routine back.
        EXPECT_EQ(stage, 1);
        EXPECT_FALSE(isDone);
    }
}

TEST_F(RoutineTest, NeedsAnActiveObjectButNeitherAnEnabledComponentNorItsFirstScene) {
    owner.Owner().SetActive(false);
    EXPECT_FALSE(owner.StartRoutine(Count(&steps)).IsRunning());
    EXPECT_EQ(steps, 0);

    owner.Owner().SetActive(true);
    owner.Owner().KeepAcrossScenes();
    // An empty routine gives a handle that is not running, rather than an error.
    EXPECT_FALSE(owner.StartRoutine(Routine()).IsRunning());
    owner.StartRoutine(Count(&steps));
    owner.SetEnabled(false);
    World::LoadScene("Empty");
    engine.RunFrames(2);
    EXPECT_EQ(steps, 3);
}

} // namespace
} // namespace kestrune
