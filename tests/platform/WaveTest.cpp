/*
 * Checks the wave decoder against bytes that Encode makes from one small stereo wave, whole or
 * damaged.
 */
#include "platform/audio/Wave.h"

#include "platform/base/DataError.h"

#include <gmock/gmock.h>

namespace kestrune::platform {
namespace {

using namespace std::string_literals;
using testing::StartsWith;
using testing::ThrowsMessage;

// Four samples on two channels make two frames, hence the length of 2 / 22050 seconds.
const Wave Stereo{.channelCount = 2, .sampleRate = 22050, .samples = {1, -2, 32767, -32768}};

TEST(Wave, IsReadPastChunksItDoesNotKnow) {
    std::string file = Stereo.Encode();
    // The foreign chunk is a tag, the length 3 in little-endian bytes, three bytes of content and
    // one pad byte that the length leaves out.
    file.insert(file.find("data"), "LIST\3\0\0\0abc\0"s);
    const Wave wave = Wave::Decode(file, "a.wav");
    EXPECT_EQ(wave.samples, Stereo.samples);
    EXPECT_FLOAT_EQ(wave.Seconds(), 2.0f / 22050.0f);
}

TEST(Wave, RefusesACutOrUnsupportedFileByName) {
    const std::string whole = Stereo.Encode();
    std::vector<std::string> files;
    for (size_t length = 0; length < whole.size(); ++length)
        files.push_back(whole.substr(0, length));
    // The tag, the encoding, the channels, the rate, the bits and the length of the samples.
    for (const size_t place : {0, 20, 22, 27, 34, 40})
        files.emplace_back(whole)[place] = 3;

    for (const std::string& file : files)
        EXPECT_THAT([&] { Wave::Decode(file, "a.wav"); }, ThrowsMessage<DataError>(StartsWith("a.wav: ")));
}

} // namespace
} // namespace kestrune::platform
