/*
 * Turns lines of text into sound. SplitBlocks and Define prepare the definitions; Stack then mixes
 * layers, AddLayer repeats one of them, and PlayOnce makes a single take, from a generator or
 * through Call, which leads back to Stack for the layers of a definition. Playing is const, and
 * every Define has to come before it. Scope goes down by value, with the dice, the tuning and the
 * depth of nesting.
 */
#include "bake/sound/Synth.h"

#include "bake/sound/Effects.h"
#include "bake/sound/Generators.h"

#include <fmt/core.h>

namespace kestrune::bake::sound {
namespace {

constexpr int DeepestCall = 16;
// Just enough to keep a layer's ends from clicking.
constexpr float UsualAttack = 0.0005f;
constexpr float UsualRelease = 0.004f;

// Times are in seconds; `decay` is the time to fall by 60 dB, and zero means no decay.
struct Envelope {
    float attack = 0.0f;
    float decay = 0.0f;
    float release = 0.0f;
    Curve shape;
};

// A definition's layers have been shaped one by one already, so their mix gets no attack or
// release unless asked.
Envelope TakeEnvelope(Settings& settings, bool isGenerated) {
    return {.attack = settings.TakeNumber("attack", Duration, isGenerated ? UsualAttack : 0.0f),
            .decay = settings.TakeNumber("decay", Duration, 0.0f),
            .release = settings.TakeNumber("release", Duration, isGenerated ? UsualRelease : 0.0f),
            .shape = settings.TakeCurve("env", Amount, 1.0f)};
}

// "len", or else as long as the sound takes to die; the release comes on top.
size_t TakeLength(Settings& settings, const Envelope& envelope) {
    // Without decay or "ring", "len" is required. "ring" is read from a copy, so that it is still
    // there for the generator. For attack 0.01, decay 0.3 and release 0.004 the result is 13671 +
    // 176 frames.
    std::optional<float> natural;
    if (envelope.decay > 0.0f)
        natural = envelope.attack + envelope.decay;
    else if (settings.Has("ring"))
        natural = Settings(settings).TakeNumber("ring", Duration);
    return Frames(settings.TakeNumber("len", Duration, natural)) + Frames(envelope.release);
}

// Attack and release are quarter sines, so that noise which fades into itself round a loop stays level.
void Shape(Samples& samples, const Envelope& envelope) {
    const auto ramp = [](size_t done, size_t frames) {
        return done >= frames ? 1.0f : std::sin(0.5f * Pi * Seconds(done) / Seconds(frames));
    };
    const size_t attack = Frames(envelope.attack);
    const size_t release = Frames(envelope.release);
    const float decay = envelope.decay > 0.0f ? DecayFactor(envelope.decay) : 1.0f;
    const Samples shape = envelope.shape.Trace(samples.size());
    float level = 1.0f;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= shape[i] * level * ramp(i, attack) * ramp(samples.size() - i, release);
        if (i >= attack)
            level = level * decay + DenormalGuard;
    }
}

// Every layer is brought to one level, so that "gain" means the same whatever the source and its filters.
void Level(Samples& samples, const Line& line) {
    constexpr float Stretch = 0.015f;
    constexpr float Silence = 1e-9f;
    // Has to come first, because a NaN level would pass the comparison with `Silence`.
    if (!std::ranges::all_of(samples, [](float sample) { return std::isfinite(sample); }))
        line.Fail("the layer is not finite");
    const float level = LoudestStretch(samples, Stretch);
    if (level < Silence)
        line.Fail("the layer is silent");
    for (float& sample : samples)
        sample /= level;
}

void ApplyFilters(Samples& samples, Settings& settings, float tune) {
    const float resonance = settings.TakeNumber("q", {0.1f, 100.0f}, FlatResonance);
    // The resonance belongs to the last filter given; those before it only trim.
    for (const auto& [key, pass] : {std::pair{"hp", Pass::High}, {"lp", Pass::Low}, {"bp", Pass::Band}}) {
        if (!settings.Has(key))
            continue;
        const Samples cutoff = settings.TakeCurve(key, Hertz).TraceHertz(samples.size(), tune);
        // TakeCurve has just removed this key, so Has() sees only the filters still to come. With
        // hp, lp and q=4 the high pass runs flat and the low pass gets 4.
        const bool isLast = !settings.Has("lp") && !settings.Has("bp");
        Filter(samples, pass, cutoff, isLast ? resonance : FlatResonance);
    }
}

void ApplyWavering(Samples& samples, Settings& settings, Dice& dice) {
    if (settings.Has("tremolo")) {
        const Samples depth = settings.TakeCurve("tremolo", Fraction).Trace(samples.size());
        const Samples rate = settings.TakeCurve("tremble", Hertz, 8.0f).Trace(samples.size());
        double phase = 0.0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // Swings between 1 and 1 - depth and starts at 1: a depth of 0.4 dips to 0.6.
            samples[i] *= 1.0f - depth[i] * 0.5f * (1.0f - std::cos(Tau * static_cast<float>(phase)));
            // Summed up rather than computed from i, so that a changing rate causes no jumps.
            phase += static_cast<double>(rate[i] / SampleRate);
        }
    }
    if (settings.Has("flutter")) {
        constexpr float DecibelsEitherWay = 9.0f;
        const Samples wander = Wander(samples.size(), settings.TakeNumber("flutter", Hertz), dice);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] *= FromDecibels(DecibelsEitherWay * wander[i]);
    }
}

void ApplyEcho(Samples& samples, Settings& settings) {
    if (!settings.Has("echo"))
        return;
    const float delay = settings.TakeNumber("echo", {0.0005f, 2.0f});
    Echo(samples, delay, settings.TakeNumber("feedback", {0.01f, 0.95f}, 0.3f));
}

} // namespace

std::vector<Block> SplitBlocks(const std::vector<Line>& lines) {
    std::vector<Block> blocks;
    for (const Line& line : lines) {
        if (!line.isIndented)
            blocks.push_back({.head = line});
        else if (blocks.empty())
            line.Fail("this indented line belongs to nothing");
        else
            blocks.back().body.push_back(line);
    }
    return blocks;
}

void Synth::Define(const Block& block) {
    const std::string& name = block.head.Word(1);
    // PlayOnce looks for a generator first, so a definition of the same name would never be
    // played.
    if (FindGenerator(name) || _definitions.contains(name))
        block.head.Fail(fmt::format("\"{}\" is defined already", name));
    Definition definition{.layers = block.body};
    for (const std::string& word : std::span(block.head.words).subspan(2)) {
        const auto sides = Split(word, '=');
        // Expand goes through a default again once it is pasted in, and "p=$p" would never end.
        if (sides.size() > 2 || word.find('$') != std::string::npos)
            block.head.Fail(fmt::format("\"{}\" is neither a parameter nor one with a plain default", word));
        // An empty text marks a parameter that the caller must give; Call checks it.
        definition.parameters.emplace(sides[0], sides.size() == 2 ? sides[1] : "");
    }
    _definitions.emplace(name, std::move(definition));
}

bool Synth::HasParameter(std::string_view definition, std::string_view parameter) const {
    const auto found = _definitions.find(definition);
    return found != _definitions.end() && found->second.parameters.contains(parameter);
}

void Synth::AddLayer(Samples& mix, std::string_view source, Settings settings, Scope scope) const {
    // A parameter hides the common setting of the same name.
    const auto take = [&](std::string_view key, Range range, float fallback) {
        // The setting stays in place for Call to take as an argument.
        return HasParameter(source, key) ? Curve{{{.value = fallback}}}
                                         : settings.TakeCurve(key, range, fallback);
    };
    // What is taken here, before the loop, is gone from the copies that PlayOnce gets, so
    // RefuseLeftovers does not trip over it. "repeat" and "at" use only the start of their curve.
    const int count = static_cast<int>(take("repeat", {1.0f, 1000.0f}, 1.0f).At(0.0f));
    const Curve gain = take("gain", Amount, 1.0f);
    const Curve tune = take("tune", Interval, 0.0f);
    const Curve gap = take("every", Duration, 0.0f);
    const Curve scatter = take("scatter", Duration, 0.0f);
    const Curve vary = take("vary", Interval, 0.0f);

    float start = take("at", Duration, 0.0f).At(0.0f);
    for (int i = 0; i < count; ++i) {
        // Runs from 0 to 1 across the repeats: 0, 0.25, 0.5, 0.75 and 1 for five. A single one
        // stays at 0.
        const float way = static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
        // Each round draws the same count of numbers even where `vary` and `scatter` are zero, so
        // setting them does not alter the dice that the repeats get.
        const float semitones = tune.At(way) + vary.At(way) * scope.dice.Signed();
        const float delay = scatter.At(way) * scope.dice.Unit();
        const Scope own{scope.dice.Fork(), scope.tune * FromSemitones(semitones), scope.depth};
        MixInto(mix, PlayOnce(source, settings, own), Frames(start + delay), gain.At(way));
        // Leaves out the scatter, whose delays therefore do not add up.
        start += gap.At(way);
    }
}

Samples Synth::Stack(const std::vector<Line>& layers, const Arguments& arguments, Scope scope) const {
    Samples mix;
    for (const Line& layer : layers) {
        AddLayer(mix, layer.Word(0), Settings(layer, 1, arguments),
                 {scope.dice.Fork(), scope.tune, scope.depth});
    }
    return mix;
}

Samples Synth::PlayOnce(std::string_view source, Settings settings, Scope scope) const {
    const Generator* const generator = FindGenerator(source);
    // Call must run before the common settings below are taken, because a parameter may have the
    // same name as one of them.
    Samples samples = generator ? Samples() : Call(source, settings, scope);
    const Envelope envelope = TakeEnvelope(settings, generator != nullptr);
    if (generator) {
        Order order{settings, scope.dice, TakeLength(settings, envelope), scope.tune};
        samples = (*generator)(order);
    } else if (settings.Has("len")) {
        samples.resize(TakeLength(settings, envelope));
    }

    ApplyFilters(samples, settings, scope.tune);
    ApplyWavering(samples, settings, scope.dice);
    // After the filters, so that the fades apply to what they put out, and before the echo, whose
    // repeats the envelope therefore does not cut.
    Shape(samples, envelope);
    if (const float drive = settings.TakeNumber("drive", Amount, 0.0f); drive > 0.0f) {
        // Gives "drive" the same starting level whatever the source.
        Level(samples, settings.Where());
        Drive(samples, drive);
    }
    ApplyEcho(samples, settings);
    // By now every stage has taken its settings, so what remains is unknown to all of them.
    settings.RefuseLeftovers();
    Level(samples, settings.Where());
    return samples;
}

Samples Synth::Call(std::string_view name, Settings& settings, Scope scope) const {
    const Line& caller = settings.Where();
    const auto found = _definitions.find(name);
    if (found == _definitions.end())
        caller.Fail(fmt::format("\"{}\" is neither a generator nor a definition", name));
    // `scope` is a copy, so this counts nesting and not calls. Define does not look into the
    // layers, so a definition that plays itself is found only here.
    if (++scope.depth > DeepestCall)
        caller.Fail(fmt::format("\"{}\" plays itself", name));

    Arguments arguments = found->second.parameters;
    for (auto& [parameter, value] : arguments) {
        value = settings.TakeText(parameter).value_or(value);
        if (value.empty())
            caller.Fail(fmt::format("\"{}\" is missing", parameter));
    }
    // PlayOnce keeps the same dice for "flutter"; the fork gives the layers a stream of their own.
    scope.dice = scope.dice.Fork();
    try {
        return Stack(found->second.layers, arguments, scope);
    } catch (const SourceError& error) {
        // The bad value may have come from any of the callers.
        throw SourceError(fmt::format("{}\n  played by {}:{}", error.what(), caller.file, caller.number));
    }
}

} // namespace kestrune::bake::sound
