/*
 * Parses the small language of the sound sources: key=value words, numbers, notes and curves. The
 * constructor replaces each "$name" and stores the values as text; they are parsed and checked
 * against a range only when taken as a number or curve. Taking removes a value, so callers first
 * take what they know and then call RefuseLeftovers, which fails on the rest.
 */
#include "bake/sound/Settings.h"

#include <fmt/core.h>

namespace kestrune::bake::sound {
namespace {

constexpr auto None = std::string_view::npos;

// Gives nothing for text that is no note, and the caller goes on to read it as a number.
std::optional<float> ParseNote(std::string_view text) {
    // The index of a letter is its distance from C in semitones; the dots are the keys between.
    constexpr std::string_view Scale = "C.D.EF.G.A.B";
    constexpr std::string_view Accidentals = "b.#";
    constexpr float LowestC = 16.351598f;
    if (text.size() < 2 || text.size() > 3 || text.front() < 'A' || text.front() > 'G' || text.back() < '0' ||
        text.back() > '9')
        return {};
    const size_t accidental = Accidentals.find(text.size() == 3 ? text[1] : '.');
    if (accidental == None)
        return {};
    // The accidental's index is 0, 1 or 2, hence the -1. "A4" gives 48 + 9 + 1 - 1 = 57 semitones
    // above the lowest C, which is 440 Hz; "F#3" gives 36 + 5 + 2 - 1 = 42.
    const int semitones = 12 * (text.back() - '0') + static_cast<int>(Scale.find(text[0]) + accidental) - 1;
    return LowestC * FromSemitones(static_cast<float>(semitones));
}

float ParseFactor(const Line& line, std::string_view text) {
    if (const auto note = ParseNote(text))
        return *note;
    const size_t slash = text.find('/');
    if (slash == None)
        return line.ToFloat(text);
    return line.ToFloat(text.substr(0, slash)) / line.ToFloat(text.substr(slash + 1));
}

// Appends one point of a curve with its "$name"s replaced. An argument that is a curve itself makes as many
// points as it has: "$p*2" with p=100,80@0.3 gives "100*2,80*2@0.3".
void Expand(const Line& line, std::string_view point, const Arguments& arguments, std::string& result) {
    const size_t start = point.find('$');
    if (start == None) {
        result += fmt::format("{}{}", result.empty() ? "" : ",", point);
        return;
    }
    // A name ends at "@" too, since the recursion below can put a position right behind one.
    const size_t end = std::min(point.find_first_of("*@", start), point.size());
    const auto argument = arguments.find(point.substr(start + 1, end - start - 1));
    if (argument == arguments.end())
        line.Fail(fmt::format("\"{}\" is not a parameter", point.substr(start, end - start)));
    for (const std::string_view inner : Split(argument->second, ',')) {
        const size_t at = std::min(inner.find('@'), inner.size());
        // Goes through Expand again for a second name in the same point: with a=2 and b=3, "$a*$b"
        // becomes "2*$b" and then "2*3".
        Expand(line,
               fmt::format("{}{}{}{}", point.substr(0, start), inner.substr(0, at), point.substr(end),
                           inner.substr(at)),
               arguments, result);
    }
}

} // namespace

// Keeps a pointer to the line, which must therefore outlive the settings. A line with no words
// from `firstWord` on gives an empty set.
Settings::Settings(const Line& line, size_t firstWord, const Arguments& arguments) : _line(&line) {
    for (const std::string& word : std::span(line.words).subspan(std::min(firstWord, line.words.size()))) {
        const auto sides = Split(word, '=');
        if (sides.size() != 2 || sides[0].empty() || sides[1].empty())
            line.Fail(fmt::format("\"{}\" is not of the form key=value", word));
        std::string value;
        for (const std::string_view point : Split(sides[1], ','))
            Expand(line, point, arguments, value);
        if (!_values.emplace(sides[0], value).second)
            line.Fail(fmt::format("\"{}\" is set twice", sides[0]));
    }
}

std::optional<std::string> Settings::TakeText(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end())
        return {};
    // Has() is false for this key from here on, which ApplyFilters relies on.
    return std::move(_values.extract(found).mapped());
}

float Settings::TakeNumber(std::string_view key, Range range, std::optional<float> fallback) {
    const Curve curve = TakeCurve(key, range, fallback);
    if (curve.points.size() > 1)
        _line->Fail(fmt::format("\"{}\" takes one number, not a curve", key));
    return curve.points.front().value;
}

Curve Settings::TakeCurve(std::string_view key, Range range, std::optional<float> fallback) {
    const auto text = TakeText(key);
    if (!text && !fallback)
        _line->Fail(fmt::format("\"{}\" is missing", key));
    // The fallback is not checked against the range.
    if (!text)
        return {{{.value = *fallback}}};
    return ParseCurve(*_line, *text, [&](std::string_view word) {
        const float value = ParseValue(*_line, word);
        if (!(value >= range.low && value <= range.high))
            _line->Fail(
                fmt::format("\"{}\" must be from {} to {}, not {}", key, range.low, range.high, value));
        return value;
    });
}

void Settings::RefuseLeftovers() const {
    if (!_values.empty())
        _line->Fail(fmt::format("\"{}\" means nothing here", _values.begin()->first));
}

// The parts are views into the text and live no longer than its characters do. There is always at
// least one, and empty ones are kept: "a,,b" gives three.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end = text.find(separator); end != None; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

float ParseValue(const Line& line, std::string_view text) {
    float product = 1.0f;
    for (const std::string_view factor : Split(text, '*'))
        product *= ParseFactor(line, factor);
    return product;
}

Curve ParseCurve(const Line& line, std::string_view text,
                 const std::function<float(std::string_view)>& parseValue) {
    const auto words = Split(text, ',');
    std::vector<Curve::Point> points(words.size());
    size_t lastPlaced = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        const size_t at = words[i].find('@');
        points[i].value = parseValue(words[i].substr(0, at));
        if (at == None && i + 1 < words.size())
            continue;

        const float from = points[lastPlaced].position;
        const float to = at == None ? 1.0f : ParseValue(line, words[i].substr(at + 1));
        if (!(to >= from && to <= 1.0f))
            line.Fail(fmt::format("the positions in \"{}\" must rise from 0 to 1", text));
        for (size_t between = lastPlaced + 1; between < i; ++between) {
            const float way = static_cast<float>(between - lastPlaced) / static_cast<float>(i - lastPlaced);
            points[between].position = std::lerp(from, to, way);
        }
        points[i].position = to;
        lastPlaced = i;
    }
    return {points};
}

} // namespace kestrune::bake::sound
