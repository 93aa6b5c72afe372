// A throat for cries and cheers: pulses of the vocal folds and breath, through the resonances of a mouth that
// moves from vowel to vowel.

#include "bake/sound/Effects.h"
#include "bake/sound/Generators.h"

#include <fmt/core.h>

#include <array>

namespace kestrune::bake::sound {
namespace {

constexpr size_t MovingFormants = 3;

// In hertz, for a grown man who raises his voice.
const std::map<std::string_view, std::array<float, MovingFormants>> Vowels{
    {"ah", {780, 1220, 2600}}, {"ae", {720, 1680, 2500}}, {"eh", {580, 1820, 2550}},
    {"ih", {430, 2000, 2650}}, {"ee", {300, 2280, 3000}}, {"uh", {640, 1200, 2450}},
    {"aw", {600, 900, 2500}},  {"oh", {480, 830, 2450}},  {"oo", {330, 780, 2300}},
    {"er", {490, 1330, 1700}}, {"ng", {260, 1500, 2400}}};

// The upper formants hardly move; without them the cascade would be muffled above the third.
constexpr std::array UpperFormants{3350.0f, 4100.0f, 5000.0f, 5900.0f, 6900.0f, 7900.0f, 9000.0f, 10200.0f};

Curve FormantCurve(const Line& line, std::string_view vowels, size_t formant) {
    return ParseCurve(line, vowels, [&](std::string_view name) {
        const auto vowel = Vowels.find(name);
        if (vowel == Vowels.end())
            line.Fail(fmt::format("\"{}\" is not a vowel", name));
        return vowel->second[formant];
    });
}

// The change of the air flow through the folds, with breath that swells while they are open.
Samples Folds(Order& order, const Samples& pitch) {
    constexpr float RattleRate = 140.0f;
    constexpr float BreathLevel = 0.45f;
    const Samples breath = order.settings.TakeCurve("breath", Fraction, 0.12f).Trace(order.frames);
    const Samples rasp = order.settings.TakeCurve("rasp", Fraction, 0.1f).Trace(order.frames);
    // Pressed folds are open for less of each cycle, which sounds brighter.
    const float openPart = 0.8f - 0.45f * order.settings.TakeNumber("strain", Fraction, 0.6f);
    const Samples rattle = Wander(order.frames, RattleRate, order.dice);

    Samples flow(order.frames);
    float phase = 0.0f;
    float strength = 1.0f;
    float haste = 1.0f;
    bool isWeakPulse = false;
    for (size_t i = 0; i < order.frames; ++i) {
        const float step = std::min(pitch[i] * haste, HighestFrequency) / SampleRate;
        const float opening = phase / openPart;
        const bool isOpen = opening < 1.0f;
        const float sinceClosing = phase - openPart + (isOpen ? 1.0f : 0.0f);
        const float pulse =
            (isOpen ? opening * (2.0f - 3.0f * opening) : 0.0f) + 0.5f * SmoothJump(sinceClosing, step);
        const float air = BreathLevel * order.dice.Signed() * (isOpen ? 1.0f : 0.4f + 0.6f * breath[i]);
        flow[i] =
            (1.0f - breath[i]) * pulse * strength * (1.0f + 0.6f * rasp[i] * rattle[i]) + breath[i] * air;

        phase += step;
        if (phase >= 1.0f) {
            // A rasp is every other pulse going weak, and no two being equally long.
            phase -= 1.0f;
            isWeakPulse = !isWeakPulse;
            strength = (isWeakPulse ? 1.0f - 0.65f * rasp[i] : 1.0f) + 0.08f * order.dice.Signed();
            haste = 1.0f + (0.006f + 0.07f * rasp[i]) * order.dice.Signed();
        }
    }
    return flow;
}

// A two-pole resonance that leaves low frequencies as they are, so that several in a row balance themselves.
void Resonate(Samples& samples, const Samples& hertz) {
    constexpr size_t FramesPerUpdate = 16;
    float last = 0.0f;
    float beforeLast = 0.0f;
    for (size_t start = 0; start < samples.size(); start += FramesPerUpdate) {
        const float kilohertz = hertz[start] / 1000.0f;
        const float bandwidth = 110.0f + 16.0f * kilohertz * kilohertz;
        const float radius = std::exp(-Pi * bandwidth / SampleRate);
        const float pull = 2.0f * radius * std::cos(Tau * hertz[start] / SampleRate);
        const float drag = radius * radius;
        for (size_t i = start; i < std::min(samples.size(), start + FramesPerUpdate); ++i) {
            samples[i] = (1.0f - pull + drag) * samples[i] + pull * last - drag * beforeLast;
            beforeLast = last;
            last = samples[i];
        }
    }
}

} // namespace

Samples Voice(Order& order) {
    constexpr float UsualJitter = 0.45f;
    // A raised voice has far more in its upper formants than a speaking one.
    constexpr float PresenceAbove = 3000.0f;
    constexpr float Presence = 4.0f;
    const Samples pitch = TakePitch(order, UsualJitter);
    const std::string vowels = order.settings.TakeText("vowel").value_or("ah");
    // People differ far less in the size of the mouth than in pitch.
    const float scale = std::cbrt(order.tune) / order.settings.TakeNumber("size", {0.4f, 3.0f}, 1.0f);

    Samples samples = Folds(order, pitch);
    for (size_t formant = 0; formant < MovingFormants; ++formant) {
        Samples hertz = FormantCurve(order.settings.Where(), vowels, formant).TraceHertz(order.frames, scale);
        // Whoever screams opens the jaw until the first formant is above the pitch.
        if (formant == 0)
            std::ranges::transform(hertz, pitch, hertz.begin(),
                                   [](float first, float sung) { return std::max(first, 1.2f * sung); });
        Resonate(samples, hertz);
    }
    for (const float hertz : UpperFormants)
        Resonate(samples, Samples(order.frames, std::min(hertz * scale, HighestFrequency)));
    Brighten(samples, PresenceAbove, Presence);
    return samples;
}

} // namespace kestrune::bake::sound
