/*
 * Tests the sound bake from recipe text to samples and files. Small helpers split a text into
 * blocks and render it, and the tests then measure what comes out: the level of one frequency
 * during a tenth of a second, or how sharply the wave bends where a loop joins. Texts go in under
 * the name a.txt, so a complaint can be matched by file and line. The last tests look at the
 * encoded WAV bytes and at a whole bake in a temporary folder.
 */
#include "bake/sound/BakeSound.h"
#include "bake/sound/Effects.h"
#include "bake/sound/Music.h"
#include "bake/sound/Recipes.h"

#include <gmock/gmock.h>

#include <complex>
#include <cstdlib>
#include <fstream>

namespace kestrune::bake::sound {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

std::vector<Clip> Sounds(const std::string& text) {
    return RenderSounds(SplitBlocks(SplitLines(text, "a.txt")));
}

// Gives the first channel of the last clip, so the sound under test must come last in its text.
Samples Sound(const std::string& text) {
    return Sounds(text).back().channels.front();
}

// The instrument is added after the text, so that the text's own lines keep their numbers in
// complaints.
Channels Music(const std::string& text) {
    const std::string band = "\ndefine flute pitch len\n sine pitch=$pitch len=$len attack=0.01 release=0.02";
    return RenderMusic(SplitBlocks(SplitLines(text + band, "a.txt"))).back().channels;
}

// The level in decibels of one frequency during the tenth of a second from `start`.
float LevelOf(const Samples& samples, float hertz, float start) {
    const size_t frames = Frames(0.1f);
    std::complex<float> sum;
    for (size_t i = 0; i < frames; ++i) {
        // The weight rises from 0 to 2 and falls back, averaging 1. This soft window keeps strong
        // neighbouring frequencies from leaking into the measured one.
        const float weight = 1.0f - std::cos(Tau * Seconds(i) / Seconds(frames));
        // The checked access throws if the tenth of a second runs past the end of the clip.
        sum += samples.at(Frames(start) + i) * weight * std::polar(1.0f, Tau * hertz * Seconds(i));
    }
    // A sine of amplitude 1 sums to about half the frame count, so the doubling brings it to 1,
    // which is 0 dB.
    return ToDecibels(2.0f * std::abs(sum) / static_cast<float>(frames));
}

// A click is a sudden bend in the wave, so the seam must bend no more than the rest does.
void ExpectSeamless(Samples loop) {
    const auto bend = [&](size_t i) { return std::abs(loop[i - 1] - 2.0f * loop[i] + loop[i + 1]); };
    const size_t seam = loop.size() / 2;
    // Brings the old last sample to seam - 1 and the old first one to seam, so the join can be
    // measured like any other place.
    std::rotate(loop.begin(), loop.end() - static_cast<long>(seam), loop.end());
    float usual = 0.0f;
    // The usual bend comes from the loop's former second half and stops 100 samples short of the
    // seam, so a click there cannot raise its own limit. Adding to i, not subtracting from seam,
    // keeps the unsigned numbers from wrapping.
    for (size_t i = 1; i + 100 < seam; ++i)
        usual = std::max(usual, bend(i));
    // A bend spans three samples, so exactly two of them reach across the seam.
    EXPECT_LE(std::max(bend(seam - 1), bend(seam)), 1.5f * usual);
}

TEST(Sound, ComesOutAtItsLoudnessCentredAndFadedWhateverItIsMadeOf) {
    // The gains lie far apart, 50 being about +34 dB and 0.01 being -40 dB, yet each sound must
    // end at the same -22.
    for (const std::string layer : {"square pitch=200 width=0.1 len=0.3 drive=6", "brown len=0.4 gain=50",
                                    "bell pitch=400 ring=1 gain=0.01", "bubbles pitch=700 density=90 len=0.4",
                                    "voice pitch=200,120 vowel=ah,oo len=0.3"}) {
        SCOPED_TRACE(layer);
        const Samples samples = Sound("defaults loud=-22\nsound a : " + layer);
        EXPECT_NEAR(Loudness({samples}), -22.0f, 0.3f);
        EXPECT_LT(Offset({samples}), 0.001f);
        EXPECT_EQ(samples.front(), 0.0f);
        EXPECT_EQ(samples.back(), 0.0f);
    }
    EXPECT_LE(PeakDecibels({Sound("sound a loud=-6 : sine pitch=200 decay=0.8")}), PeakCeiling);
}

// The noise must repeat exactly for the same name and recipe, whatever else the text holds, and
// differ under another name.
TEST(Sound, DependsOnItsOwnNameAndRecipeAlone) {
    const Samples alone = Sound("sound a : white len=0.1");
    EXPECT_EQ(Sound("sound b : pink len=0.1\nsound a : white len=0.1"), alone);
    EXPECT_NE(Sound("sound b : white len=0.1"), alone);
}

TEST(Sound, DefinitionsScaleCurvesAndRepeatsFollowTheirs) {
    const Samples samples =
        Sound("define beep pitch len=0.4\n"
              " sine pitch=$pitch*2 len=$len\n"
              "sound a : beep pitch=A3,A3@0.5,E4@0.5 repeat=2 every=0.5 tune=0,12 gain=1,0.5");
    // A3 is 220 Hz and the definition doubles it to 440. The curve steps to E4 halfway through the
    // 0.4 s, so 659.3 Hz sounds from 0.2 s. The repeat at 0.5 s is 12 semitones higher, 880 Hz, at
    // half the gain, which is 6 dB less.
    const float first = LevelOf(samples, 440.0f, 0.05f);
    EXPECT_GT(first, -20.0f);
    EXPECT_NEAR(LevelOf(samples, 659.3f, 0.25f), first, 0.5f);
    EXPECT_NEAR(LevelOf(samples, 880.0f, 0.55f), first - 6.0f, 0.5f);
}

TEST(Sound, HighOscillatorsDoNotFoldBackBelowTheirPitch) {
    for (const std::string wave : {"saw", "square"}) {
        const Samples samples = Sound("sound a : " + wave + " pitch=3300 len=0.3");
        // The thirteenth harmonic, 42900 Hz, is too high for the sample rate and would come back
        // mirrored at SampleRate - 42900. It is an odd one, so a plain square has it as well as a
        // saw.
        const float thirteenthHarmonicFolded = SampleRate - 13 * 3300.0f;
        EXPECT_LT(LevelOf(samples, thirteenthHarmonicFolded, 0.1f), LevelOf(samples, 3300.0f, 0.1f) - 55.0f);
    }
}

TEST(Sound, AVoiceMovesItsFormantsWithTheVowel) {
    // Each vowel is given twice so that it holds for a while. At a steady pitch of 100 Hz, both
    // measured frequencies, 300 and 800, fall on harmonics.
    const Samples samples = Sound("sound a : voice pitch=100 jitter=0 rasp=0 vowel=ah,ah,ee,ee len=0.6");
    EXPECT_GT(LevelOf(samples, 800.0f, 0.05f), LevelOf(samples, 800.0f, 0.45f) + 15.0f);
    EXPECT_GT(LevelOf(samples, 300.0f, 0.45f), LevelOf(samples, 300.0f, 0.05f) + 5.0f);
}

TEST(Sound, ALoopHasItsExactLengthAndItsTailAtItsStart) {
    // The sine runs from 0.3 to 0.7 s, so its last 0.2 s must wrap round to the start of the 0.5 s
    // loop, where the level is measured.
    const Samples loop =
        Sound("sound a loop=0.5 reverb=0.3 : sine at=0.3 pitch=333 len=0.4 attack=0.05 release=0.05");
    EXPECT_EQ(loop.size(), Frames(0.5f));
    EXPECT_GT(LevelOf(loop, 333.0f, 0.0f), -26.0f);
    ExpectSeamless(loop);
}

TEST(Sound, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"sound a\n kazoo len=1", "\"kazoo\""},
        {"sound a\n white len=1 pich=3", "\"pich\" means nothing"},
        {"sound a\n sine len=1", "\"pitch\" is missing"},
        {"sound a\n white len=-1", "\"len\" must be"},
        {"sound a\n white len=1 lp=nan", "\"lp\" must be"},
        {"sound a\n white len=1 env=0,1@0.6,0@0.3", "must rise"},
        {"sound a\n voice len=1 pitch=99 vowel=zz", "not a vowel"},
        {"define b\n white len=$long\nsound a : b", "played by a.txt:3"},
        {"define b\n b\nsound a : b", "plays itself"},
        {"\nsound a : white len=1 gain=0", "is silent"},
        {"\nsound a loud=-8 : white decay=0.01", "would clip"}};
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Sounds(mistake.first); },
                    ThrowsMessage<SourceError>(AllOf(StartsWith("a.txt:2: "), HasSubstr(mistake.second))));
    }
}

TEST(Music, PlaysItsArrangementInTimeInTuneAndInPlace) {
    // A beat lasts 0.5 s at this tempo. The tune fills four beats, so its raised repeat starts at
    // 2 s.
    const Channels music = Music("piece p tempo=120\n track l flute pan=-1\n track r flute pan=1\n"
                                 " play tune+pulse tune^12\n"
                                 "pattern tune\n l A4:1 - A4+E5:2 |\n"
                                 "pattern pulse\n r A3:1 -");
    const auto sounds = [&](int side, float hertz, float start) {
        return LevelOf(music[side], hertz, start) > -35.0f;
    };
    EXPECT_TRUE(sounds(0, 440.0f, 0.2f));
    EXPECT_FALSE(sounds(1, 440.0f, 0.2f));
    EXPECT_FALSE(sounds(0, 440.0f, 0.7f));
    EXPECT_TRUE(sounds(0, 440.0f, 1.8f) && sounds(0, 659.3f, 1.8f));
    // The pulse is only two beats long, so hearing it at 1.2 s shows that it starts over to fill
    // the tune's four.
    EXPECT_TRUE(sounds(1, 220.0f, 1.2f));
    EXPECT_TRUE(sounds(0, 880.0f, 2.2f));
    EXPECT_FALSE(sounds(1, 220.0f, 2.2f));
}

TEST(Music, ALoopLastsItsBeatsAndJoinsWithoutAClick) {
    // One beat is 0.25 s, and the rest, the three thirds, the second rest and G4 make four beats,
    // or 1 s. The loop opens with a rest, so G4 can be heard there only as the tail wrapped from
    // the end.
    const Channels music = Music("piece p tempo=240 loop=1\n track l flute hold=2 reverb=0.4\n play tune\n"
                                 "pattern tune\n l -:1 C4:1/3 D4 E4 -:1 G4 |");
    for (const Samples& side : music) {
        EXPECT_EQ(side.size(), Frames(1.0f));
        EXPECT_GT(LevelOf(side, 392.0f, 0.0f), -30.0f);
        ExpectSeamless(side);
    }
}

TEST(Music, MistakesNameTheirLine) {
    const std::string piece = "\npiece p tempo=120\n track l flute\n play tune";
    const std::pair<std::string, std::string> cases[] = {
        {"pattern tune\n l C4 D4 E4 |" + piece, "after 3 beats"},
        {"pattern tune\n l H4" + piece, "\"H4\""},
        {"pattern tune\n oboe C4" + piece, "no track \"oboe\""},
        {"pattern tune\n l C4:3\n r C4:4" + piece, "do not fill"},
        {"piece p tempo=120\n play tune", "no pattern \"tune\""}};
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Music(mistake.first); },
                    ThrowsMessage<SourceError>(AllOf(StartsWith("a.txt:2: "), HasSubstr(mistake.second))));
    }
}

TEST(Wav, HasThePlainHeaderAndInterleavedSamples) {
    using namespace std::string_literals;
    // The s suffix makes a string of the full length; a plain literal would end at its first zero
    // byte. The input is one list per channel, while the output alternates them: 1, -1, 0, 0.25.
    EXPECT_EQ(EncodeWav({{1.0f, 0.0f}, {-1.0f, 0.25f}}),
              "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xac\0\0\x10\xb1\2\0\4\0\x10\0"
              "data\x08\0\0\0\xff\x7f\x01\x80\0\0\0\x20"s);
}

TEST(BakeSounds, RemovesStaleClipsAndRefusesATakenName) {
    std::string pattern = testing::TempDir() + "kestrune-sound-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so it needs a string it may change.
    const std::filesystem::path folder = mkdtemp(pattern.data());
    std::filesystem::create_directory(folder / "sounds");
    const auto bake = [&](const char* text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the bake reads it.
        std::ofstream(folder / "sounds/a.txt") << text;
        BakeSounds({.art = folder, .out = folder});
    };
    bake("sound old : white len=0.1");
    // This overwrites a.txt, so no recipe names the old sound any more and its clip has to go.
    bake("sound new : white len=0.1");
    EXPECT_FALSE(exists(folder / "Sound/old.wav"));
    EXPECT_TRUE(exists(folder / "Sound/new.wav"));
    EXPECT_THAT([&] { bake("sound a : white len=0.1\nsound a : pink len=0.1"); },
                ThrowsMessage<SourceError>(HasSubstr("a.txt:2: there is a sound")));
    remove_all(folder);
}

} // namespace
} // namespace kestrune::bake::sound
