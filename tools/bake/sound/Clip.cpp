/*
 * Turns a raw mix into a clip at a set loudness, and encodes clips as bytes. Master fixes the
 * order of the steps: the check for finite samples comes first, because the filter would spread a
 * NaN and the peak measurement would pass over it. A loop has its tail folded in and other clips
 * are trimmed, and only then is the level set, on the samples that will be heard. Peaks, length
 * and gain are worked out over all channels together, which keeps the stereo balance.
 */
#include "bake/sound/Clip.h"

#include "bake/sound/Effects.h"

#include <fmt/core.h>

#include <numeric>

namespace kestrune::bake::sound {
namespace {

// How far above the ceiling, in decibels, a peak may be before rounding it off is heard as clipping.
constexpr float MostRounding = 6.0f;

// The extra length lets the filter's slow swing after the last sample die away instead of being
// cut off.
void RemoveOffset(Samples& samples) {
    constexpr float LowestHeard = 28.0f;
    constexpr float SettlingTime = 0.2f;
    samples.resize(samples.size() + Frames(SettlingTime));
    Filter(samples, Pass::High, LowestHeard);
}

// With a loop of 100 frames and 250 samples, sample 230 is added to sample 30; a tail longer than
// the loop is folded in several times. Only samples before the loop's end are written, so none is
// counted twice. A mix shorter than the loop is filled up with zeros.
void WrapTail(Samples& samples, size_t loopFrames) {
    for (size_t i = loopFrames; i < samples.size(); ++i)
        samples[i % loopFrames] += samples[i];
    samples.resize(loopFrames);
}

// Needs channels of equal length and a mix that is not silent. The scan from the end stops at the
// loudest sample at the latest, as that lies 52 dB above the floor. The first and last samples
// become exactly zero.
void TrimAndFade(Channels& channels) {
    constexpr float InaudibleBelowPeak = -52.0f;
    constexpr size_t FadeInFrames = 12;
    constexpr size_t FadeOutsPerClip = 8;
    const float floor = FromDecibels(PeakDecibels(channels) + InaudibleBelowPeak);
    size_t length = channels.front().size();
    while (
        std::ranges::all_of(channels, [&](const Samples& one) { return std::abs(one[length - 1]) < floor; }))
        --length;

    // An eighth of the clip, but no longer than 0.05 seconds; the minimum of one frame keeps the
    // division below from dividing by zero.
    const size_t fadeOutFrames = std::clamp<size_t>(length / FadeOutsPerClip, 1, Frames(0.05f));
    for (Samples& samples : channels) {
        samples.resize(length);
        for (size_t i = 0; i < length; ++i) {
            samples[i] *= std::min(
                {1.0f, Seconds(i) / Seconds(FadeInFrames), Seconds(length - 1 - i) / Seconds(fadeOutFrames)});
        }
    }
}

// Has no memory, so it cannot open a seam in a loop.
float RoundOff(float sample, float ceiling) {
    // Samples up to 60% of the ceiling pass unchanged. Beyond that tanh bends them towards the
    // ceiling, starting with a slope of 1 so that there is no corner: with a ceiling of 1, a
    // sample of 1.4 becomes 0.6 + 0.4 * tanh(2), about 0.99.
    const float knee = 0.6f * ceiling;
    const float over = std::abs(sample) - knee;
    if (over <= 0.0f)
        return sample;
    return std::copysign(knee + (ceiling - knee) * std::tanh(over / (ceiling - knee)), sample);
}

void SetLoudness(const Line& head, Channels& channels, float loudness) {
    const float lift = loudness - Loudness(channels);
    // A mix that peaks at -6 dB and needs a lift of 12 dB would reach +6, which is 9 above the
    // ceiling and 3 more than may be rounded off.
    const float excess = PeakDecibels(channels) + lift - PeakCeiling - MostRounding;
    if (excess > 0.0f)
        head.Fail(fmt::format("\"{}\" would clip: make it {:.1f} dB less loud, or soften its attack",
                              head.Word(1), excess));
    const float gain = FromDecibels(lift);
    const float ceiling = FromDecibels(PeakCeiling);
    for (Samples& samples : channels) {
        for (float& sample : samples)
            sample = RoundOff(sample * gain, ceiling);
    }
}

void AppendLittleEndian(std::string& bytes, size_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

} // namespace

Clip Master(const Line& head, Channels mix, float loudness, size_t loopFrames) {
    constexpr float Silence = -80.0f;
    for (Samples& samples : mix) {
        if (!std::ranges::all_of(samples, [](float sample) { return std::isfinite(sample); }))
            head.Fail(fmt::format("\"{}\" is not finite", head.Word(1)));
        RemoveOffset(samples);
        if (loopFrames > 0)
            WrapTail(samples, loopFrames);
    }
    if (PeakDecibels(mix) < Silence)
        head.Fail(fmt::format("\"{}\" is silent", head.Word(1)));
    if (loopFrames == 0)
        TrimAndFade(mix);
    SetLoudness(head, mix, loudness);
    return {.name = head.Word(1), .source = head.file, .channels = std::move(mix)};
}

// Each channel is copied, as the weighting must not change the clip itself. The powers are
// averaged, so the same signal in two channels measures the same as in one.
float Loudness(const Channels& channels) {
    constexpr float Stretch = 0.1f;
    constexpr float FaintBelow = 90.0f;
    constexpr float KeenAbove = 1500.0f;
    constexpr float Keenness = 0.45f;
    float power = 0.0f;
    for (Samples weighted : channels) {
        Filter(weighted, Pass::High, FaintBelow);
        Brighten(weighted, KeenAbove, Keenness);
        const float level = LoudestStretch(weighted, Stretch);
        power += level * level / static_cast<float>(channels.size());
    }
    return ToDecibels(std::sqrt(power));
}

float PeakDecibels(const Channels& channels) {
    float peak = 0.0f;
    for (const Samples& samples : channels)
        peak = std::max(peak, Peak(samples));
    return ToDecibels(peak);
}

float Offset(const Channels& channels) {
    double offset = 0.0;
    for (const Samples& samples : channels) {
        const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
        offset = std::max(offset, std::abs(sum) / static_cast<double>(samples.size()));
    }
    return static_cast<float>(offset);
}

std::string EncodeWav(const Channels& channels) {
    constexpr size_t HeaderBytesAfterSize = 36;
    constexpr size_t FormatBytes = 16;
    constexpr size_t PcmFormat = 1;
    constexpr size_t BitsPerSample = 16;
    constexpr float FullScale = 32767.0f;
    const size_t frameBytes = channels.size() * BitsPerSample / 8;
    const size_t frames = channels.front().size();

    std::string bytes = "RIFF";
    // The 36 bytes are 4 for "WAVE", 24 for the format chunk with its heading, and 8 for the
    // heading of the data.
    AppendLittleEndian(bytes, HeaderBytesAfterSize + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, FormatBytes, 4);
    AppendLittleEndian(bytes, PcmFormat, 2);
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, Frames(1.0f), 4);
    AppendLittleEndian(bytes, Frames(1.0f) * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, BitsPerSample, 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameBytes, 4);
    for (size_t i = 0; i < frames; ++i) {
        // A negative sample wraps to a huge size_t whose two lowest bytes are still its two's
        // complement, so -1 is written as FF FF.
        for (const Samples& samples : channels)
            AppendLittleEndian(bytes, static_cast<size_t>(std::lround(samples[i] * FullScale)), 2);
    }
    return bytes;
}

} // namespace kestrune::bake::sound
