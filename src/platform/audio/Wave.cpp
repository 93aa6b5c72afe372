/*
 * Converts between the bytes of a WAV file and samples in memory. Decode checks the file's head,
 * finds the format and the data chunk wherever they stand and copies the samples out; a check that
 * fails throws. Encode nests calls of Chunk to build the file from the inside out.
 */
#include "platform/audio/Wave.h"

#include "platform/base/DataError.h"

#include <bit>
#include <cstring>
#include <optional>

namespace kestrune::platform {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV numbers are copied as they stand");

constexpr size_t FileHeadSize = 12;
constexpr size_t ChunkHeadSize = 8;
constexpr uint16_t PcmEncoding = 1;
constexpr uint16_t SampleBits = 16;
constexpr uint32_t MaxSampleRate = 192000;

// Copied to and from the file as raw memory. The fields fill 16 bytes without padding, so their
// order and types must stay as they are.
struct FormatChunk {
    uint16_t encoding;
    uint16_t channelCount;
    uint32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t bytesPerFrame;
    uint16_t sampleBits;

    bool IsSupported() const {
        return encoding == PcmEncoding && sampleBits == SampleBits &&
               (channelCount == 1 || channelCount == 2) && sampleRate > 0 && sampleRate <= MaxSampleRate;
    }
};

template <class T>
T Load(std::string_view bytes) {
    // Copied rather than cast, because the bytes need not be aligned for T. The caller sees to it
    // that there are enough of them.
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

template <class T>
std::string_view BytesOf(const T* values, size_t count = 1) {
    return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

// None when the chunk is missing or cut short.
std::optional<std::string_view> FindChunk(std::string_view file, std::string_view tag) {
    // The first chunk starts at byte 12. If it holds 5 bytes, it takes up 8 + 5 + 1, and the next
    // one starts at 26.
    for (size_t at = FileHeadSize; at + ChunkHeadSize <= file.size();) {
        const size_t size = Load<uint32_t>(file.substr(at + tag.size()));
        const std::string_view content = file.substr(at + ChunkHeadSize, size);
        // substr stops at the end of the file, so a content shorter than its stated size was cut
        // off, and nothing can follow it.
        if (content.size() < size)
            break;
        if (file.substr(at).starts_with(tag))
            return content;
        // Chunks are padded to an even length.
        at += ChunkHeadSize + size + size % 2;
    }
    return std::nullopt;
}

// The size leaves out the tag and itself. No padding is written, as every content passed in here
// has an even length.
std::string Chunk(std::string tag, std::string_view content) {
    const auto size = static_cast<uint32_t>(content.size());
    return std::move(tag.append(BytesOf(&size)).append(content));
}

} // namespace

Wave Wave::Decode(std::string_view file, std::string_view source) {
    const auto require = [source](bool holds, const char* problem) {
        if (!holds)
            throw DataError(std::string(source) + ": " + problem);
    };

    require(file.size() >= FileHeadSize && file.starts_with("RIFF") &&
                file.substr(ChunkHeadSize).starts_with("WAVE"),
            "not a WAV file");
    const auto formatChunk = FindChunk(file, "fmt ");
    // A longer format chunk is accepted and its extra bytes are ignored.
    require(formatChunk && formatChunk->size() >= sizeof(FormatChunk), "the format is missing or cut short");
    const auto format = Load<FormatChunk>(*formatChunk);
    require(format.IsSupported(), "expected 16-bit PCM, mono or stereo");
    const auto data = FindChunk(file, "data");
    // Only whole frames pass, which for stereo means a multiple of 4 bytes. IsSupported has
    // already ruled out 0 channels, which would make this a division by zero.
    require(data && !data->empty() && data->size() % (format.channelCount * sizeof(int16_t)) == 0,
            "the samples are missing or cut short");

    Wave wave{.channelCount = format.channelCount, .sampleRate = static_cast<int>(format.sampleRate)};
    wave.samples.resize(data->size() / sizeof(int16_t));
    std::memcpy(wave.samples.data(), data->data(), data->size());
    return wave;
}

std::string Wave::Encode() const {
    const int bytesPerFrame = channelCount * static_cast<int>(sizeof(int16_t));
    const FormatChunk format{.encoding = PcmEncoding,
                             .channelCount = static_cast<uint16_t>(channelCount),
                             .sampleRate = static_cast<uint32_t>(sampleRate),
                             .bytesPerSecond = static_cast<uint32_t>(sampleRate * bytesPerFrame),
                             .bytesPerFrame = static_cast<uint16_t>(bytesPerFrame),
                             .sampleBits = SampleBits};
    // With n bytes of samples the outer size is 4 + 24 + 8 + n, or 36 + n.
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", BytesOf(&format)) +
                             Chunk("data", BytesOf(samples.data(), samples.size())));
}

} // namespace kestrune::platform
