/*
 * Filters, saturates and echoes sounds in place, builds stereo reverberation from a mono sound,
 * and measures levels. Each call starts from cleared state and walks through the samples in order,
 * so a sound has to be passed in whole, not in pieces. Echo and Reverberate make room for what
 * rings on after the end; the other effects keep the length.
 */
#include "bake/sound/Effects.h"

#include <array>

namespace kestrune::bake::sound {
namespace {

// A ring in which _next marks both the oldest sample and the place of the next write. Oldest must
// therefore be read before Push overwrites it; a pushed sample comes back after as many pushes as
// the line is long.
class DelayLine {
public:
    explicit DelayLine(size_t frames) : _samples(frames) {}

    float Oldest() const { return _samples[_next]; }
    void Push(float sample) {
        _samples[_next] = sample;
        if (++_next == _samples.size())
            _next = 0;
    }

private:
    Samples _samples;
    size_t _next = 0;
};

// Smears each click into many without colouring it (all-pass filters in a row).
void Diffuse(Samples& samples) {
    constexpr float Feedback = 0.65f;
    for (const size_t frames : {142U, 107U, 379U, 277U}) {
        DelayLine line(frames);
        for (float& sample : samples) {
            // In the first line, a single 1 comes out at once as -0.65, and 142 samples later as 1
            // - 0.65 * 0.65, about 0.58.
            const float fed = sample + Feedback * line.Oldest() + DenormalGuard;
            sample = line.Oldest() - Feedback * fed;
            line.Push(fed);
        }
    }
}

} // namespace

// A state-variable filter with trapezoidal integrators, which stays stable however fast the cutoff moves.
void Filter(Samples& samples, Pass pass, const Samples& cutoff, float resonance) {
    constexpr size_t FramesPerUpdate = 8;
    const float damping = 1.0f / resonance;
    float bandState = 0.0f;
    float lowState = 0.0f;
    for (size_t start = 0; start < samples.size(); start += FramesPerUpdate) {
        // The tangent is taken once for eight samples to save time, so only every eighth cutoff is
        // read. It grows without bound towards half the sample rate, and cutoffs must stay below
        // that.
        const float speed = std::tan(Pi * cutoff[start] / SampleRate);
        const float scale = 1.0f / (1.0f + speed * (speed + damping));
        for (size_t i = start; i < std::min(samples.size(), start + FramesPerUpdate); ++i) {
            const float guard = i % 2 == 0 ? DenormalGuard : 0.0f;
            const float high = (samples[i] + guard - (speed + damping) * bandState - lowState) * scale;
            const float band = speed * high + bandState;
            const float low = speed * band + lowState;
            bandState = speed * high + band;
            lowState = speed * band + low;
            // At its centre the band output is 1 / damping times the input, so this factor keeps
            // the peak at 1 whatever the resonance.
            samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
        }
    }
}

void Filter(Samples& samples, Pass pass, float cutoff) {
    Filter(samples, pass, Samples(samples.size(), cutoff), FlatResonance);
}

void Brighten(Samples& samples, float hertz, float amount) {
    const float speed = 1.0f - std::exp(-Tau * hertz / SampleRate);
    float low = 0.0f;
    for (float& sample : samples) {
        const float high = sample - low;
        low += speed * high;
        sample += amount * high;
    }
}

void Drive(Samples& samples, float amount) {
    for (float& sample : samples) {
        const float pushed = 0.5f * amount * sample;
        // The result stays between -1 and 1. With an amount of 2, a sample of 0.1 hardly changes,
        // while a sample of 1 drops to 0.71.
        sample = pushed / std::sqrt(1.0f + pushed * pushed);
    }
}

void Echo(Samples& samples, float delay, float feedback) {
    constexpr float Brightness = 0.4f;
    const size_t gap = Frames(delay);
    // Counts the copies until they are 60 dB down: a feedback of 0.5 loses about 6 dB a time,
    // which gives 10. The feedback must be below 1, where the decibels reach zero.
    const float audibleCopies = std::ceil(-60.0f / ToDecibels(feedback));
    samples.resize(samples.size() + gap * static_cast<size_t>(audibleCopies));
    float dulled = 0.0f;
    for (size_t i = gap; i < samples.size(); ++i) {
        // The sample read here already holds earlier echoes, so a single pass makes the whole
        // series of copies.
        dulled += Brightness * (samples[i - gap] - dulled) + DenormalGuard;
        samples[i] += feedback * dulled;
    }
}

// Delay lines of prime lengths that feed each other through a reflection, which loses no energy by itself.
Channels Reverberate(const Samples& dry, float seconds) {
    constexpr std::array<size_t, 8> Lengths{743, 941, 1151, 1373, 1613, 1871, 2153, 2467};
    constexpr float Brightness = 0.68f;
    constexpr float LowestReflected = 140.0f;

    Samples input = dry;
    input.resize(dry.size() + Frames(seconds) + Lengths.back());
    Filter(input, Pass::High, LowestReflected);
    Diffuse(input);

    std::vector<DelayLine> lines(Lengths.begin(), Lengths.end());
    std::array<float, Lengths.size()> kept{};
    std::array<float, Lengths.size()> dulled{};
    float energy = 0.0f;
    for (size_t line = 0; line < lines.size(); ++line) {
        // A longer line is passed through less often and so loses more each time, which makes all
        // lines die away at the same rate.
        kept[line] = std::pow(DecayFactor(seconds), static_cast<float>(Lengths[line]));
        // The fraction 1 / (1 - k * k) sums the energy of passes that shrink by k. It is halved
        // because each ear hears four of the eight lines.
        energy += 0.5f / (1.0f - kept[line] * kept[line]);
    }
    const float level = 1.0f / std::sqrt(energy);

    Channels wet(2, Samples(input.size()));
    for (size_t i = 0; i < input.size(); ++i) {
        float sum = 0.0f;
        for (size_t line = 0; line < lines.size(); ++line) {
            wet[line % 2][i] += level * lines[line].Oldest();
            dulled[line] += Brightness * (kept[line] * lines[line].Oldest() - dulled[line]);
            sum += dulled[line];
        }
        // All lines must be read before any is pushed, since each one receives a share of the sum.
        const float reflected = 2.0f * sum / static_cast<float>(lines.size());
        for (size_t line = 0; line < lines.size(); ++line)
            lines[line].Push(dulled[(line + 3) % lines.size()] - reflected +
                             (line % 4 < 2 ? input[i] : -input[i]));
    }
    return wet;
}

float Peak(const Samples& samples) {
    float peak = 0.0f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float LoudestStretch(const Samples& samples, float seconds) {
    const size_t window = Frames(seconds);
    const auto squared = [&](size_t i) { return static_cast<double>(samples[i] * samples[i]); };
    double energy = 0.0;
    double most = 0.0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Slides the window by adding the newest square and dropping the one that leaves it, in
        // double so that rounding hardly builds up. A sound shorter than the window is still
        // divided by the full window: half a window at level 1 gives 0.71.
        energy += squared(i) - (i >= window ? squared(i - window) : 0.0);
        most = std::max(most, energy);
    }
    return std::sqrt(static_cast<float>(most) / static_cast<float>(window));
}

} // namespace kestrune::bake::sound
