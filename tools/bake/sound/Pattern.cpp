/*
 * Turns a text block into timed notes, one list per track. Each body line names its track in the
 * first word, and a track met again carries on where its last line stopped. Only when all lines
 * are read is the longest part known, and then the shorter ones are repeated to match it.
 */
#include "bake/sound/Pattern.h"

#include <fmt/core.h>

namespace kestrune::bake::sound {
namespace {

// The mark is cut off the view, so this must run before the chord is split, and the force holds
// for the whole chord.
float TakeForce(std::string_view& notes) {
    constexpr float Accented = 1.25f;
    constexpr float Soft = 0.55f;
    if (!notes.ends_with('!') && !notes.ends_with('?'))
        return 1.0f;
    const float force = notes.ends_with('!') ? Accented : Soft;
    notes.remove_suffix(1);
    return force;
}

// "NOTE[+NOTE...][!|?][:BEATS]". A length holds until the next one.
void ReadStep(const Line& line, std::string_view word, float& length, Pattern::Part& part) {
    const size_t colon = word.find(':');
    if (colon != std::string_view::npos)
        length = ParseValue(line, word.substr(colon + 1));
    // Negated so that a NaN such as 0/0 fails too.
    if (!(length > 0.0f && length <= Amount.high))
        line.Fail(fmt::format("\"{}\" has an impossible length", word));

    std::string_view notes = word.substr(0, colon);
    const float force = TakeForce(notes);
    for (const std::string_view note : Split(notes, '+')) {
        if (note != "-")
            part.notes.push_back({part.beats, length, note == "x" ? 0.0f : ParseValue(line, note), force});
    }
    // Once per step, not per note: "C4+E4:1/2" puts two notes on the same start and moves on by
    // half a beat. A rest moves on as well.
    part.beats += static_cast<double>(length);
}

void ReadPart(const Line& line, float bar, Pattern::Part& part) {
    float length = 1.0f;
    for (const std::string& word : std::span(line.words).subspan(1)) {
        if (word != "|")
            ReadStep(line, word, length, part);
        else if (!WholeTimes(part.beats, bar))
            line.Fail(fmt::format("a bar line stands after {:.4g} beats, in bars of {}", part.beats, bar));
    }
    // RepeatToFill later divides by this length.
    if (part.beats == 0.0)
        line.Fail("the line has no notes");
}

void RepeatToFill(Pattern::Part& part, double beats) {
    const auto times = WholeTimes(beats, part.beats);
    if (!times)
        part.firstLine.Fail(fmt::format("{:.4g} beats do not fill a pattern of {:.4g}", part.beats, beats));
    // A copy, because push_back may move the notes being read.
    const std::vector<Note> once = part.notes;
    for (int time = 1; time < *times; ++time) {
        for (Note note : once) {
            note.start += time * part.beats;
            part.notes.push_back(note);
        }
    }
    part.beats = beats;
}

} // namespace

Pattern ReadPattern(const Block& block) {
    Settings settings(block.head, 2);
    const float bar = settings.TakeNumber("bar", {1.0f, 32.0f}, 4.0f);
    settings.RefuseLeftovers();
    if (block.body.empty())
        block.head.Fail("the pattern is empty");

    Pattern pattern;
    for (const Line& line : block.body) {
        Pattern::Part& part =
            pattern.partsByTrack.try_emplace(line.Word(0), Pattern::Part{line}).first->second;
        ReadPart(line, bar, part);
        pattern.beats = std::max(pattern.beats, part.beats);
    }
    for (auto& [track, part] : pattern.partsByTrack)
        RepeatToFill(part, pattern.beats);
    return pattern;
}

// The tolerance absorbs the rounding in sums of thirds. 16 beats by 4 give 4; 3 by 4 round to 1,
// miss by a whole beat and give nothing. Zero beats give 0, which still counts as a result, so a
// bar line may open a part.
std::optional<int> WholeTimes(double beats, double unit) {
    constexpr double Tolerance = 1e-3;
    const double times = std::round(beats / unit);
    if (std::abs(beats - times * unit) > Tolerance)
        return {};
    return static_cast<int>(times);
}

} // namespace kestrune::bake::sound
