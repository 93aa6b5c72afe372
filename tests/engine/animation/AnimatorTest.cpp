/*
 * Steps an Animator beat by beat and compares the pictures on its Sprite and the events it raises
 * with what each clip prescribes. The fixture writes a small clip library, builds one object from
 * it and records every frame event and completion as text in heard. Watch then runs frames and
 * returns the pictures as a string of digits, so timing can be read off directly. At the clips'
 * own 16 fps one beat is one frame; other rates are chosen to stretch a frame over beats or to
 * cross many frames in one.
 */
#include "engine/animation/Animator.h"

#include "engine/drawing/Sprite.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// One frame of a clip at 16 fps; exact in binary, so no test hangs on rounding.
constexpr float Beat = 1.0f / 16.0f;

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // A star repeats a picture and a range may run downwards, so Held shows 0, 0, 2, 1. Frames
        // in events and loopFrom count from 0.
        engine.WriteAsset("Animation/Test.json", R"({
            "Once": {"frames": "ember_{0..2}", "fps": 16, "events": [0, 2]},
            "Loop": {"frames": "ember_{0..2}", "fps": 16, "wrap": "Loop", "events": [1]},
            "LeadIn": {"frames": "ember_{0..2}", "fps": 16, "wrap": "Loop", "loopFrom": 1},
            "Swing": {"frames": "ember_{0..2}", "fps": 16, "wrap": "PingPong"},
            "Still": {"frames": "ember_1", "fps": 16, "wrap": "PingPong"},
            "Held": {"frames": ["ember_0*2", "ember_{2..1}"], "fps": 16}})");
        Object& object =
            engine.Make(R"({"components": {"Sprite": {}, "Animator": {"library": "Animation/Test"}}})");
        sprite = object.Get<Sprite>();
        animator = object.Get<Animator>();
        Listen(*animator);
    }

    // Handlers are heard in the order they subscribed, which the test that cuts clips short relies
    // on.
    void Listen(Animator& source) {
        source.eventFrameReached.Subscribe(source, [this](Animator&, const AnimationClip& clip, int frame) {
            heard.push_back(clip.name + " " + std::to_string(frame));
        });
        source.clipCompleted.Subscribe(
            source, [this](Animator&, const AnimationClip& clip) { heard.push_back(clip.name + " end"); });
    }

    // The number of the picture shown before each beat.
    std::string Watch(int beats) {
        std::string shown;
        for (int i = 0; i < beats; ++i) {
            // The last character of the picture's name is its number, as in ember_2. It is read
            // before the frame runs, so the effect of the last beat does not show in the result.
            shown += sprite->GetPicture()->name.back();
            engine->RunFrame(Beat);
        }
        return shown;
    }

    TestEngine engine;
    Ref<Sprite> sprite;
    Ref<Animator> animator;
    std::vector<std::string> heard;
};

TEST_F(AnimatorTest, EachWrapShowsItsFramesAndOnlyASinglePlayCompletes) {
    // LeadIn plays 0 once and then repeats 1 and 2; Swing turns at both ends without showing them
    // twice.
    const std::vector<std::pair<std::string, std::string>> cases{{"Once", "0122222"},   {"Loop", "0120120"},
                                                                 {"LeadIn", "0121212"}, {"Swing", "0121012"},
                                                                 {"Still", "1111111"},  {"Held", "0021111"}};
    for (const auto& [clip, shown] : cases) {
        animator->Play(clip);
        EXPECT_EQ(Watch(7), shown) << clip;
    }
    // The third Loop event comes from the seventh beat, which moves to frame 1 after the last
    // picture was noted. Still has a single frame and no end, so it is silent.
    EXPECT_THAT(heard, ElementsAre("Once 0", "Once 2", "Once end", "Loop 1", "Loop 1", "Loop 1", "Held end"));
}

TEST_F(AnimatorTest, ThePlayingClipOnlyGetsItsRateBackWhileAFinishedOneRestarts) {
    animator->Play("Once", 8.0f);
    EXPECT_EQ(Watch(2), "00");
    // Once is still playing, so this only restores its 16 fps and keeps its place. The unknown
    // clip is ignored together with its rate.
    animator->Play("Once");
    animator->Play("Missing", 1.0f);
    EXPECT_EQ(animator->ClipFps(), 16.0f);
    EXPECT_EQ(Watch(2), "12");
    EXPECT_FALSE(animator->IsPlaying());
    animator->Play("Once");
    EXPECT_EQ(Watch(2), "01");
}

TEST_F(AnimatorTest, ALongFrameFiresEveryEventItCrosses) {
    // At 112 fps one beat is seven steps: 1, 2, 0, 1, 2, 0, 1. Frame 1 is crossed three times.
    animator->Play("Loop", 16.0f * 7);
    Watch(1);
    // Even an infinite rate ends a single play after its last frame, with each event heard once.
    animator->Play("Once", INFINITY);
    Watch(1);
    EXPECT_THAT(heard, ElementsAre("Loop 1", "Loop 1", "Loop 1", "Once 0", "Once 2", "Once end"));
}

TEST_F(AnimatorTest, AHandlerMayCutTheClipShortAndLaterHandlersStillHearTheEvent) {
    // Deactivating the owner comes last because nothing here activates it again.
    const std::vector<std::function<void()>> cuts{[&] { animator->Play("Swing"); }, [&] { animator->Stop(); },
                                                  [&] { animator->Owner().SetActive(false); }};
    for (const auto& cut : cuts) {
        animator->eventFrameReached.Clear();
        // Subscribed before the recorder, so Once 0 is heard only if the event still reaches later
        // handlers after the cut.
        animator->eventFrameReached.Subscribe(*animator,
                                              [&](Animator&, const AnimationClip&, int) { cut(); });
        Listen(*animator);
        // One beat at this rate covers 6.25 frames, enough for Once 2 and the end, so their
        // absence shows that the rest of the step was dropped.
        animator->Play("Once", 100.0f);
        Watch(1);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Once 0"));
        EXPECT_EQ(animator->CurrentFrame(), 0);
    }
}

TEST_F(AnimatorTest, StandsStillWhilePausedAndLeavesTheSpriteAloneUntilTheFrameChanges) {
    animator->Play("Once", 8.0f);
    // Set by hand after Play, to reveal any write to the sprite before the frame changes.
    sprite->SetPicture("ember_2");
    Time::SetScale(0.0f);
    EXPECT_EQ(Watch(3), "222");
    Time::SetScale(1.0f);
    animator->Pause();
    EXPECT_EQ(Watch(3), "222");
    // Play does not raise the event of frame 0 itself; that waits until time advances.
    EXPECT_THAT(heard, IsEmpty());
    animator->Resume();
    // At 8 fps a frame lasts two beats. None of the halted time counted, so the picture changes
    // only after two more.
    EXPECT_EQ(Watch(3), "221");
}

TEST_F(AnimatorTest, APooledItemStartsOverWithItsDefaultClip) {
    const Template& item = engine.Define(R"({"components": {"Sprite": {}, "Animator": {
        "library": "Animation/Test", "defaultClip": "Held", "playAutomatically": true, "unscaledTime": true}}})");
    EXPECT_EQ(item.Get<Animator>()->Library(), animator->Library());
    Pool& pool = World::Create("Pool").Add<Pool>();
    Object& object = *pool.Spawn(item);
    sprite = object.Get<Sprite>();
    // Scaled time stands still, so the item moves only because its clip runs on unscaled time.
    Time::SetScale(0.0f);
    EXPECT_EQ(Watch(3), "002");
    pool.Despawn(object);
    pool.Spawn(item);
    // Seen through the same sprite: the pool gives the object back, and it begins again instead of
    // going on to picture 1.
    EXPECT_EQ(Watch(3), "002");
}

TEST_F(AnimatorTest, FaultyClipsAreRefusedAtLoad) {
    // Each row pairs a clip's fields with the message they must cause. The range up to 9 fails at
    // ember_3, the first picture that does not exist. A single frame has no frame 1 for an event,
    // and loopFrom is refused on a clip that names no wrap.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("frames": "ember_{0..9}")", R"(A/frames: unknown sprite "ember_3")"},
        {R"("frames": "ember_{0..x}")", "A/frames: expected a number"},
        {R"("frames": "ember_0*0")", "A/frames: expected a number"},
        {R"("frames": [])", R"(A: needs "frames")"},
        {R"("frames": "spark", "fps": 0)", R"(A: "fps")"},
        {R"("frames": "spark", "events": [1])", R"(A: "events")"},
        {R"("frames": "spark*2", "loopFrom": 1)", R"(A: "loopFrom")"}};
    for (const auto& [fields, message] : cases) {
        engine.WriteAsset("Animation/Bad.json", R"({"A": {)" + fields + "}}");
        EXPECT_THAT([] { ClipLibrary::Load("Animation/Bad"); },
                    ThrowsMessage<DataError>(HasSubstr("Animation/Bad.json: " + message)));
    }
    // The unknown default clip is refused when the template is defined, before any object is made
    // from it.
    const auto defineWithUnknownClip = [this] {
        engine.Define(
            R"({"components": {"Sprite": {}, "Animator": {"library": "Animation/Test", "defaultClip": "Fly"}}})");
    };
    EXPECT_THAT(defineWithUnknownClip, ThrowsMessage<DataError>(HasSubstr(R"(unknown clip "Fly")")));
}

} // namespace
} // namespace kestrune
