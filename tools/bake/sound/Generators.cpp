#include "bake/sound/Generators.h"

#include <complex>

namespace kestrune::bake::sound {
namespace {

constexpr Range Density{0.0f, 20000.0f};

float Wrapped(float phase) {
    return phase - std::floor(phase);
}

// Calls `shape(sample, phase, phaseStep)` along the layer's pitch. The phase counts whole cycles too.
template <class Shape>
Samples Oscillate(Order& order, double phase, Shape shape) {
    Samples samples = TakePitch(order);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float step = samples[i] / SampleRate;
        samples[i] = shape(i, phase, step);
        phase += static_cast<double>(step);
    }
    return samples;
}

float InCycle(double phase) {
    return static_cast<float>(phase - std::floor(phase));
}

Samples Sine(Order& order) {
    const Samples index = order.settings.TakeCurve("fm", Amount, 0.0f).Trace(order.frames);
    const double ratio = order.settings.TakeNumber("ratio", Amount, 1.0f);
    return Oscillate(order, 0.0, [&](size_t i, double phase, float) {
        const float bend = index[i] > 0.0f ? index[i] * std::sin(Tau * InCycle(phase * ratio)) : 0.0f;
        return std::sin(Tau * InCycle(phase) + bend);
    });
}

// Its harmonics fall so fast that it needs no smoothing.
Samples Triangle(Order& order) {
    return Oscillate(order, 0.25, [](size_t, double phase, float) {
        return 1.0f - 4.0f * std::abs(InCycle(phase) - 0.5f);
    });
}

// Starts at a random phase, or detuned copies would begin with one loud beat.
Samples Saw(Order& order) {
    return Oscillate(order, order.dice.Unit(), [](size_t, double phase, float step) {
        return 2.0f * InCycle(phase) - 1.0f - SmoothJump(InCycle(phase), step);
    });
}

Samples Square(Order& order) {
    const Samples widths = order.settings.TakeCurve("width", {0.02f, 0.98f}, 0.5f).Trace(order.frames);
    return Oscillate(order, order.dice.Unit(), [&](size_t i, double cycles, float step) {
        const float phase = InCycle(cycles);
        const float centred = 2.0f * ((phase < widths[i] ? 1.0f : 0.0f) - widths[i]);
        return centred + SmoothJump(phase, step) - SmoothJump(Wrapped(phase - widths[i]), step);
    });
}

// One low-passed copy of white noise; a few of them add up to a slope.
struct NoiseBand {
    float memory;
    float gain;
};

Generator Noise(std::vector<NoiseBand> bands) {
    return [bands = std::move(bands)](Order& order) {
        Samples samples(order.frames);
        Samples levels(bands.size());
        for (float& sample : samples) {
            const float white = order.dice.Signed();
            for (size_t band = 0; band < bands.size(); ++band) {
                levels[band] = bands[band].memory * levels[band] + bands[band].gain * white;
                sample += levels[band];
            }
        }
        return samples;
    };
}

// Adds a sine that dies by 60 dB in `ring` seconds, while its frequency climbs by the fraction `climb`.
void AddPing(Samples& samples, size_t start, float hertz, float gain, float ring, float climb = 0.0f) {
    constexpr float RingsUntilInaudible = 1.5f;
    if (hertz * (1.0f + climb * RingsUntilInaudible) > HighestFrequency)
        return;
    const float step = Tau * hertz / SampleRate;
    std::complex<double> turn = std::polar<double>(DecayFactor(ring), step);
    const std::complex<double> quickening = std::polar<double>(1.0, step * climb / (ring * SampleRate));
    std::complex<double> point = gain;
    const size_t end = std::min(samples.size(), start + Frames(ring * RingsUntilInaudible));
    for (size_t i = start; i < end; ++i) {
        samples[i] += static_cast<float>(point.imag());
        point *= turn;
        turn *= quickening;
    }
}

// The ways in which a struck body rings, as multiples of its pitch.
struct Body {
    std::vector<float> modes;
    // How much sooner the higher modes die: 0 for not at all, 1 for in proportion to their frequency.
    float damping = 0.0f;
    // How far two bodies of a kind differ in their modes.
    float irregularity = 0.0f;
    // A flaw in the casting splits each mode in two that beat; this is their distance as a fraction.
    float split = 0.0f;
};

Generator Struck(Body body) {
    return [body = std::move(body)](Order& order) {
        const float pitch = order.settings.TakeNumber("pitch", Hertz) * order.tune;
        const float ring = order.settings.TakeNumber("ring", {0.001f, Duration.high});
        const float slope = 2.0f * (order.settings.TakeNumber("hard", Fraction, 0.7f) - 1.0f);
        Samples samples(order.frames);
        for (const float mode : body.modes) {
            const float stray = mode == 1.0f ? 0.0f : body.irregularity * order.dice.Signed();
            const float hertz = pitch * mode * (1.0f + stray);
            const float gain = std::pow(std::max(mode, 1.0f), slope) * (1.0f + 0.35f * order.dice.Signed());
            const float life = ring * std::pow(mode / body.modes.front(), -body.damping);
            AddPing(samples, 0, hertz, gain, life);
            if (body.split > 0.0f)
                AddPing(samples, 0, hertz * (1.0f + body.split * order.dice.Signed()), -0.4f * gain, life);
        }
        return samples;
    };
}

struct Grain {
    size_t start;
    float gain;
    float life;
};

// Calls `add` at random moments, "density" times a second. Most grains are faint and a few stand out.
template <class Add>
Samples Sprinkle(Order& order, float usualLife, Add add) {
    const Samples density = order.settings.TakeCurve("density", Density).Trace(order.frames);
    const float life = order.settings.TakeNumber("grain", {0.0005f, 2.0f}, usualLife);
    Samples samples(order.frames);
    for (size_t i = 0; i < order.frames; ++i) {
        // The first grain is certain, so that a thin sprinkle is never silent.
        if (i > 0 && order.dice.Unit() * SampleRate >= density[i])
            continue;
        const float gain = FromDecibels(-20.0f * order.dice.Unit());
        add(samples, Grain{.start = i, .gain = gain, .life = life * (0.5f + order.dice.Unit())});
    }
    return samples;
}

Samples Crackle(Order& order) {
    return Sprinkle(order, 0.006f, [&](Samples& samples, Grain grain) {
        const float decay = DecayFactor(grain.life);
        const size_t end = std::min(samples.size(), grain.start + Frames(grain.life));
        for (size_t i = grain.start; i < end; ++i, grain.gain *= decay)
            samples[i] += grain.gain * order.dice.Signed();
    });
}

// Grains with a pitch: steady for shards and chips, climbing for bubbles as they near the surface.
Generator Pings(float usualLife, float climb) {
    return [=](Order& order) {
        const Samples pitch = order.settings.TakeCurve("pitch", Hertz).TraceHertz(order.frames, order.tune);
        const float spread = order.settings.TakeNumber("spread", Interval, 9.0f);
        return Sprinkle(order, usualLife, [&](Samples& samples, Grain grain) {
            const float smallness = FromSemitones(spread * order.dice.Signed());
            AddPing(samples, grain.start, pitch[grain.start] * smallness, grain.gain, grain.life / smallness,
                    climb);
        });
    };
}

Body PluckedString() {
    constexpr int Harmonics = 24;
    Body string{.damping = 0.7f};
    for (int harmonic = 1; harmonic <= Harmonics; ++harmonic)
        string.modes.push_back(static_cast<float>(harmonic));
    return string;
}

} // namespace

const Generator* FindGenerator(std::string_view name) {
    // clang-format off
    static const std::map<std::string_view, Generator> generators{
        {"sine", Sine}, {"triangle", Triangle}, {"saw", Saw}, {"square", Square},
        {"white", Noise({{0.0f, 1.0f}})},
        {"pink", Noise({{0.99765f, 0.099f}, {0.963f, 0.2965f}, {0.57f, 1.0527f}, {0.0f, 0.1848f}})},
        {"brown", Noise({{0.99f, 1.0f}})},
        {"wood", Struck({{1, 1.58f, 2.31f, 2.76f, 3.9f, 5.4f, 6.7f, 8.9f, 11.3f}, 0.6f, 0.08f})},
        {"stone", Struck({{1, 1.27f, 1.66f, 2.1f, 2.5f, 3.2f, 3.8f, 4.7f, 5.9f, 7.3f}, 0.4f, 0.12f})},
        {"metal", Struck({{1, 1.51f, 2.04f, 2.76f, 3.17f, 3.93f, 4.6f, 5.4f, 6.35f, 7.2f, 8.93f, 10.4f, 13.3f},
                          0.45f, 0.04f, 0.006f})},
        {"glass", Struck({{1, 2.32f, 4.25f, 6.63f, 9.38f}, 0.5f, 0.03f, 0.003f})},
        {"bell", Struck({{0.5f, 1, 1.19f, 1.5f, 2, 2.51f, 2.66f, 3.01f, 4.07f, 5.43f, 6.8f, 8.2f},
                         0.55f, 0.001f, 0.004f})},
        {"skin", Struck({{1, 1.5f, 1.98f, 2.44f, 2.9f, 3.4f, 3.9f}, 0.8f, 0.006f})},
        {"string", Struck(PluckedString())},
        {"crackle", Crackle}, {"shards", Pings(0.08f, 0.0f)}, {"bubbles", Pings(0.07f, 1.2f)},
        {"voice", Voice}};
    // clang-format on
    const auto found = generators.find(name);
    return found == generators.end() ? nullptr : &found->second;
}

Samples TakePitch(Order& order, float usualJitter) {
    constexpr float JitterRate = 28.0f;
    Settings& settings = order.settings;
    Samples pitch = settings.TakeCurve("pitch", Hertz).TraceHertz(order.frames, order.tune);
    const float jitter = settings.TakeNumber("jitter", Interval, usualJitter);
    if (jitter == 0.0f && !settings.Has("vibrato"))
        return pitch;

    const Samples depth = settings.TakeCurve("vibrato", Interval, 0.0f).Trace(order.frames);
    const Samples rate = settings.TakeCurve("vibrate", Hertz, 5.5f).Trace(order.frames);
    const Samples wander = Wander(order.frames, JitterRate, order.dice);
    float phase = 0.0f;
    for (size_t i = 0; i < order.frames; ++i) {
        const float bend = depth[i] * std::sin(Tau * phase) + jitter * wander[i];
        pitch[i] = std::min(pitch[i] * FromSemitones(bend), HighestFrequency);
        phase = Wrapped(phase + rate[i] / SampleRate);
    }
    return pitch;
}

Samples Wander(size_t frames, float rate, Dice& dice) {
    Samples values(frames);
    float from = 0.0f;
    float to = dice.Signed();
    float way = 1.0f;
    for (float& value : values) {
        if (way >= 1.0f) {
            way = Wrapped(way);
            from = to;
            to = dice.Signed();
        }
        value = from + (to - from) * way * way * (3.0f - 2.0f * way);
        way += rate / SampleRate;
    }
    return values;
}

float SmoothJump(float phase, float phaseStep) {
    const float after = std::max(0.0f, 1.0f - phase / phaseStep);
    const float before = std::max(0.0f, 1.0f - (1.0f - phase) / phaseStep);
    return before * before - after * after;
}

} // namespace kestrune::bake::sound
