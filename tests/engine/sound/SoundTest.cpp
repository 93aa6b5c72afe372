/*
 * Plays sounds and music through the engine and judges them by what reaches the mix. The fixture
 * runs an engine with loopback output and writes tones as clip and music files. A test changes
 * something through Sound, then runs the engine, since the mix moves on only as the engine runs.
 * Level and Frequency then read Sound::Meter, while the counts and names come from Sound itself.
 * The last two tests build engines of their own, because they need other outputs.
 */
#include "engine/sound/Sound.h"

#include "engine/sound/MixMeter.h"
#include "engine/sound/SoundSource.h"
#include "engine/sound/Voices.h"
#include "platform/base/Log.h"
#include "support/TestEngine.h"
#include "support/TestWave.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace kestrune {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A peak below this counts as silence. The full tone peaks above 0.2, so the two cannot be
// confused.
constexpr float Silence = 0.001f;

// The engine is a member, so it is up before the constructor body writes the assets and is torn
// down after each test.
class SoundTest : public testing::Test {
protected:
    SoundTest() {
        engine.WriteAsset("Sound/tone.wav", ToneFile(1.0f));
        // The loop variable is a std::string and not a const char*, because a literal cannot be
        // joined to a plain pointer with +.
        for (const std::string piece : {"Theme", "Victory"})
            engine.WriteAsset("Music/" + piece + ".wav", ToneFile(1.0f));
    }

    // Both listen for a tenth of a second, once what was changed has settled.
    float Level() {
        // The first run lets the change take effect, and the first TakePeak throws away the peak
        // gathered until then. Without it the second would still report the louder sound from
        // before the change.
        engine.RunFor(0.1f);
        Sound::Meter().TakePeak();
        engine.RunFor(0.1f);
        return Sound::Meter().TakePeak();
    }

    // Counts how often the left channel rises through zero and divides by the captured time: 40
    // rises in 0.1 seconds make 400 Hz. One cycle more or less shifts the result by 10 Hz, which
    // is why the tests allow 15. It gives a clear answer only while a single pitch is heard.
    float Frequency() {
        engine.RunFor(0.1f);
        Sound::Meter().StartCapture();
        engine.RunFor(0.1f);
        const platform::Wave mix = Sound::Meter().TakeCapture();
        float cycles = 0.0f;
        // Left and right samples alternate, so steps of two stay on the left channel. The count
        // starts at 2 because each sample is compared with the one before it on the same channel.
        for (size_t left = 2; left < mix.samples.size(); left += 2)
            cycles += mix.samples[left - 2] < 0 && mix.samples[left] >= 0 ? 1.0f : 0.0f;
        return cycles / mix.Seconds();
    }

    TestEngine engine{[](EngineSettings& settings) { settings.soundOutput = SoundOutput::Loopback; }};
};

// The first half checks that the loop's own volume and the effect volume multiply, 0.5 * 0.5 =
// 0.25, and that muting the music does not touch effects. The second half turns this round: with
// effects muted, the music follows its own volume of 0.3 and ignores the effect volume still set
// to 0.5.
TEST_F(SoundTest, VolumesMultiplyAndReachWhatIsPlaying) {
    const SoundLoop loop = Sound::PlayLoop("tone", World::Create("Cart"));
    const float full = Level();
    EXPECT_GT(full, 0.2f);
    loop.SetVolume(0.5f);
    Sound::SetEffectVolume(0.5f);
    Sound::SetMusicMuted(true);
    EXPECT_NEAR(Level(), full * 0.25f, 0.005f);

    Sound::SetEffectsMuted(true);
    // The piece starts while music is muted, so it must be silent now and be heard as soon as the
    // mute is lifted.
    Sound::PlayMusic("Theme");
    EXPECT_LT(Level(), Silence);
    Sound::SetMusicMuted(false);
    Sound::SetMusicVolume(0.3f);
    EXPECT_NEAR(Level(), full * 0.3f, 0.005f);
}

TEST_F(SoundTest, TheEffectPitchBendsAndLengthensPlayingEffectsButNotTheMusic) {
    // The file holds 400 Hz, so a pitch of 2 gives 800 Hz. The effect pitch of 0.25 multiplies
    // with it to 0.5, which gives 200 Hz.
    Sound::Play("tone", 1.0f, 2.0f);
    EXPECT_NEAR(Frequency(), 800.0f, 15.0f);
    Sound::SetEffectPitch(0.25f);
    EXPECT_NEAR(Frequency(), 200.0f, 15.0f);
    // The first measurement used up 0.4 seconds of the tone at double speed. The other 0.6 last
    // 1.2 seconds at half speed, of which the second measurement took 0.2. After 0.8 more the tone
    // is still sounding, and after another 0.3 it has ended.
    engine.RunFor(0.8f);
    EXPECT_EQ(Sound::SoundingEffectCount(), 1);
    engine.RunFor(0.3f);
    EXPECT_EQ(Sound::SoundingEffectCount(), 0);

    Sound::PlayMusic("Theme");
    EXPECT_NEAR(Frequency(), 400.0f, 15.0f);
}

TEST_F(SoundTest, ALoopEndsWithItsOwnerOrItsHandleAndAWaitingOneTakesItsPlace) {
    Object& herd = World::Create("Herd");
    for (int i = 0; i < 100; ++i)
        Sound::PlayLoop("tone", herd);
    // The herd already asks for more copies than one clip may have, so this loop has to wait
    // without sounding.
    const SoundLoop last = Sound::PlayLoop("tone", World::Create("Horse"));
    // Longer than the one-second clip, so loops that did not repeat would be gone by the count.
    engine.RunFor(1.5f);
    EXPECT_EQ(Sound::SoundingEffectCount(), Voices::CopiesPerClip);

    // Ends all the herd's loops at once, and the waiting loop of the horse takes a free place. Its
    // handle must have stayed valid while it waited.
    herd.Destroy();
    EXPECT_GT(Level(), Silence);
    EXPECT_EQ(Sound::SoundingEffectCount(), 1);
    EXPECT_TRUE(last.IsPlaying());
    last.Stop();
    EXPECT_LT(Level(), Silence);

    Sound::PlayLoop("tone", World::Create("Cart"));
    // This handle's loop has already ended, so stopping it again must do nothing, even if the
    // cart's loop now uses the same place.
    last.Stop();
    EXPECT_GT(Level(), Silence) << "an old handle reached a new loop";
}

TEST_F(SoundTest, MusicLoopsExceptVictoryAndIsNotRestarted) {
    Sound::PlayMusic("Theme");
    // Two and a half times the length of the file, so music that is still heard has looped.
    engine.RunFor(2.5f);
    EXPECT_GT(Level(), Silence);

    Sound::PlayMusic("Victory");
    engine.RunFor(0.8f);
    EXPECT_EQ(Sound::PlayingMusic(), "Victory");
    // Asked for again at 0.8 seconds of a one-second piece. A restart would keep it sounding until
    // 1.8, but it must end at 1.0, after which no music is reported as playing.
    Sound::PlayMusic("Victory");
    engine.RunFor(0.2f);
    EXPECT_LT(Level(), Silence);
    EXPECT_EQ(Sound::PlayingMusic(), "");
}

// Each version of the file has its own frequency, so the one heard tells which version was read:
// 400 Hz first, then 600, then 800. The 600 Hz version must never be heard.
TEST_F(SoundTest, MusicThatHasFadedOutIsReadAgainWhenWantedAgain) {
    Sound::PlayMusic("Theme");
    EXPECT_NEAR(Frequency(), 400.0f, 15.0f);
    // The file changes while the piece is still heard, and again after it has faded out.
    engine.WriteAsset("Music/Theme.wav", ToneFile(1.0f, 600.0f));
    // No time passes between these two calls, so Theme is wanted again before it has faded out.
    Sound::PlayMusic("Victory");
    Sound::PlayMusic("Theme");
    EXPECT_NEAR(Frequency(), 400.0f, 15.0f) << "a piece was read again while it was heard";
    Sound::StopMusic();
    // Gives the fade time to finish, so that nothing plays the piece any more.
    engine.RunFor(0.5f);
    engine.WriteAsset("Music/Theme.wav", ToneFile(1.0f, 800.0f));
    Sound::PlayMusic("Theme");
    EXPECT_NEAR(Frequency(), 800.0f, 15.0f) << "a piece that nothing plays was kept";
}

TEST_F(SoundTest, ASceneLoadEndsTheMusicUnlessIgnoredAndLetsEffectsRingOut) {
    Sound::PlayMusic("Theme");
    Sound::Play("tone");
    // The ignoring load has to come first, since the other one ends the music. The same one-second
    // effect must still ring after both.
    for (const bool isIgnored : {true, false}) {
        Sound::SetIgnoreSceneLoad(isIgnored);
        World::LoadScene("Empty");
        engine.RunFrames(2);
        EXPECT_EQ(Sound::PlayingMusic(), isIgnored ? "Theme" : "");
        EXPECT_EQ(Sound::SoundingEffectCount(), 1);
    }
}

TEST_F(SoundTest, PauseHoldsAndStopEnds) {
    Sound::Play("tone");
    engine.RunFrames();
    Sound::Pause();
    // Twice the length of the tone. Had it run on during the pause, nothing would be left to hear
    // afterwards.
    engine.RunFor(2.0f);
    EXPECT_LT(Level(), Silence);
    Sound::Unpause();
    EXPECT_GT(Level(), Silence);

    Sound::PlayMusic("Theme");
    Sound::StopEffects();
    // What is heard here is the music alone, since the effects were just stopped.
    EXPECT_GT(Level(), Silence);
    EXPECT_EQ(Sound::SoundingEffectCount(), 0);
    Sound::StopAll();
    // Leaves time for the music to fade before the level is measured.
    engine.RunFor(0.4f);
    EXPECT_LT(Level(), Silence);
}

TEST_F(SoundTest, EffectsStoppedWhileMutedAreNotHeardAfterwards) {
    Sound::SetEffectsMuted(true);
    Sound::Play("tone");
    engine.RunFor(0.1f);
    Sound::StopEffects();
    Sound::SetEffectsMuted(false);
    engine.RunFor(0.1f);
    // Reads the peak directly and not through Level, which would throw away the first tenth of a
    // second, just when a leftover would be heard.
    EXPECT_LT(Sound::Meter().TakePeak(), Silence);
}

TEST_F(SoundTest, CopiesStartedTogetherAreNoLouderThanOne) {
    Sound::Play("tone");
    const float one = Level();
    // Lets the first tone end, so that it does not add to the copies.
    engine.RunFor(1.0f);
    // Added together these would be 2.6 times as loud as one. The mix must stay at the level of
    // the loudest, whatever the order in which they start.
    for (const float volume : {0.1f, 1.0f, 1.0f, 0.5f})
        Sound::Play("tone", volume);
    EXPECT_NEAR(Level(), one, 0.005f);
}

TEST_F(SoundTest, AFloodOfEffectsNeitherClipsNorDrivesOutMusicOrLoops) {
    constexpr int ClipCount = 80;
    // Wraps round the clips, so number 85 plays din5. So many different clips are needed because
    // copies of one clip are capped on their own and could not fill the mixer.
    const auto nameOf = [](int i) { return "din" + std::to_string(i % ClipCount); };
    for (int i = 0; i < ClipCount; ++i)
        engine.WriteAsset("Sound/" + nameOf(i) + ".wav",
                          ToneFile(0.5f, 100.0f + 37.0f * static_cast<float>(i)));

    Sound::PlayMusic("Theme");
    const SoundLoop loop = Sound::PlayLoop("tone", World::Create("Cart"), 0.2f);
    for (int i = 0; i < 1200; ++i) {
        Sound::Play(nameOf(i));
        if (i % 40 == 39)
            engine.RunFrames(3);
    }
    EXPECT_THAT(Sound::Meter().TakePeak(), testing::AllOf(testing::Gt(0.5f), testing::Le(1.0f)));
    // Every channel but one carries an effect, the loop among them. The remaining one belongs to
    // the music.
    EXPECT_EQ(Sound::SoundingEffectCount(), platform::Mixer::ChannelCount - 1);
    EXPECT_EQ(Sound::PlayingMusic(), "Theme");
    EXPECT_TRUE(loop.IsPlaying());

    // With all channels taken, a change of music must still find a place.
    Sound::PlayMusic("Victory");
    engine.RunFrames();
    EXPECT_EQ(Sound::PlayingMusic(), "Victory");
}

TEST_F(SoundTest, UnknownAndBrokenClipsAreNamed) {
    // An empty name means no sound and is no error: the list below must hold the message about the
    // second name alone.
    Sound::Play("");
    Sound::Play("nothing");
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(HasSubstr("Sound/nothing.wav")));
    EXPECT_LT(Level(), Silence);

    // Cutting the file to its first 100 bytes makes it unreadable, which throws, while a clip that
    // does not exist is only logged.
    engine.WriteAsset("Sound/broken.wav", ToneFile(1.0f).substr(0, 100));
    EXPECT_THAT([] { Sound::Play("broken"); }, ThrowsMessage<DataError>(HasSubstr("Sound/broken.wav")));
    // A wrong clip name in a definition is found when the definition is read, before anything
    // tries to play it.
    EXPECT_THAT([&] { engine.Define(R"({"components": {"SoundSource": {"clip": "typo"}}})"); },
                ThrowsMessage<DataError>(HasSubstr(R"(unknown sound "typo")")));

    engine.Make(R"({"components": {"SoundSource": {"clip": "tone"}}})").Get<SoundSource>()->Play();
    EXPECT_GT(Level(), Silence);
}

// The cap must count the same with no output as with a mixed one. PlayCount counts sounds that
// started and not calls: 90 calls start only six. Each group has a cap of its own, so the death
// group still plays a seventh while the other group is full.
TEST(SoundOutputs, CapAGroupAlike) {
    for (const SoundOutput output : {SoundOutput::None, SoundOutput::Loopback}) {
        TestEngine engine([output](EngineSettings& settings) { settings.soundOutput = output; });
        engine.WriteAsset("Sound/cry.wav", ToneFile(1.0f));
        for (int frame = 0; frame < 90; ++frame) {
            Sound::PlayCapped("cry", "hurt");
            engine.RunFrames();
        }
        EXPECT_EQ(Sound::PlayCount("cry"), 6) << "three at first, and three more as those ended";
        Sound::PlayCapped("cry", "death");
        EXPECT_EQ(Sound::PlayCount("cry"), 7);
    }
}

// Runs in the child process of the test below. OpenAL Soft reads this variable to choose its back
// ends, so it must be set before the engine starts. The inner block destroys the engine first,
// because _Exit runs no destructors. An exit code of 0 therefore also means that the shutdown went
// through.
[[noreturn]] void PlayWithoutADevice() {
    setenv("ALSOFT_DRIVERS", "absent", 1);
    {
        TestEngine engine([](EngineSettings& settings) { settings.soundOutput = SoundOutput::Device; });
        engine.WriteAsset("Sound/tone.wav", ToneFile(1.0f));
        Sound::Play("tone");
        engine.RunFrames(2);
    }
    std::_Exit(0);
}

TEST(SoundOutputsDeathTest, WithoutADeviceTheGameSaysOneLineAndPlaysOn) {
    // In a process of its own, since the sound library chooses its back end only once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern covers the whole error output: one line with this beginning and nothing after
    // it, although the sound was played and frames were run.
    EXPECT_EXIT(PlayWithoutADevice(), testing::ExitedWithCode(0), "^No sound device[^\n]*\n$");
}

} // namespace
} // namespace kestrune
