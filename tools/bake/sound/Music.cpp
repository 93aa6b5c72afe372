/*
 * Renders scores in two passes. The first hands the definitions of all files to one Synth, files
 * patterns under the source they stand in, and sets the pieces aside, so a piece may come before
 * what it uses. The second lays each piece out as notes per track, plays the tracks in parallel,
 * mixes them with a shared reverberation and has the result mastered. The Synth is passed on as
 * const from then on, because tracks on several threads use it at once.
 */
#include "bake/sound/Music.h"

#include "bake/sound/Effects.h"
#include "bake/sound/Parallel.h"
#include "bake/sound/Pattern.h"

#include <fmt/core.h>

namespace kestrune::bake::sound {
namespace {

// The patterns of one file, by name.
using Patterns = std::map<std::string, Pattern, std::less<>>;

struct Track {
    std::string name;
    std::string instrument;
    // What is left of the track's line once the mixing is taken; every note is played with it.
    Settings settings;
    float gain = 1.0f;
    float pan = 0.0f;
    float reverb = 0.0f;
    // Multiplies the written length of sustained notes: below 1 they are detached, above 1 they
    // run into the next.
    float hold = 1.0f;
    std::vector<Note> notes;
};

struct Piece {
    Line head;
    double secondsPerBeat = 0.0;
    float loudness = 0.0f;
    float room = 0.0f;
    bool isLoop = false;
    std::vector<Track> tracks;
    // The length so far, which is also where the next section starts.
    double beats = 0.0;

    float SecondsAt(double beat) const { return static_cast<float>(beat * secondsPerBeat); }
};

// "track NAME INSTRUMENT [SETTING...]"
void AddTrack(Piece& piece, const Line& line) {
    Track track{.name = line.Word(1), .instrument = line.Word(2), .settings = Settings(line, 3)};
    if (std::ranges::count(piece.tracks, track.name, &Track::name) > 0)
        line.Fail(fmt::format("there is a track \"{}\" already", track.name));
    track.gain = track.settings.TakeNumber("gain", Amount, 1.0f);
    track.pan = track.settings.TakeNumber("pan", {-1.0f, 1.0f}, 0.0f);
    track.reverb = track.settings.TakeNumber("reverb", Fraction, 0.0f);
    track.hold = track.settings.TakeNumber("hold", {0.05f, 4.0f}, 1.0f);
    piece.tracks.push_back(std::move(track));
}

// Notes are copied before they are shifted, as the same pattern may be placed again elsewhere or
// in another key. Only tracks already added are found, so a track line must come before the play
// lines that need it.
void Place(Piece& piece, const Pattern& pattern, double start, float transposition) {
    for (const auto& [name, part] : pattern.partsByTrack) {
        const auto track = std::ranges::find(piece.tracks, name, &Track::name);
        if (track == piece.tracks.end())
            part.firstLine.Fail(fmt::format("\"{}\" has no track \"{}\"", piece.head.Word(1), name));
        for (Note note : part.notes) {
            note.start += start;
            note.hertz *= FromSemitones(transposition);
            track->notes.push_back(note);
        }
    }
}

// "PATTERN[^SEMITONES][+PATTERN...]": patterns that sound together, the shorter ones repeated.
void AddSection(Piece& piece, const Line& line, std::string_view word, const Patterns& patterns) {
    std::vector<std::pair<const Pattern*, float>> together;
    double beats = 0.0;
    for (const std::string_view item : Split(word, '+')) {
        // Without a caret this is npos, and the substr below then takes the whole item. "bass^-12"
        // plays the pattern "bass" an octave lower.
        const size_t caret = item.find('^');
        const auto found = patterns.find(item.substr(0, caret));
        if (found == patterns.end())
            line.Fail(fmt::format("this file has no pattern \"{}\"", item.substr(0, caret)));
        const float transposition =
            caret == std::string_view::npos ? 0.0f : line.ToFloat(item.substr(caret + 1));
        together.emplace_back(&found->second, transposition);
        beats = std::max(beats, found->second.beats);
    }
    for (const auto& [pattern, transposition] : together) {
        // The longest pattern sets the length of the section. Beside one of 16 beats, a pattern of
        // 4 is placed 4 times, at beats 0, 4, 8 and 12 of the section, while one of 6 is refused.
        const auto times = WholeTimes(beats, pattern->beats);
        if (!times)
            line.Fail(fmt::format("the lengths in \"{}\" do not go into each other", word));
        for (int time = 0; time < *times; ++time)
            Place(piece, *pattern, piece.beats + time * pattern->beats, transposition);
    }
    // Moved on only after all patterns are placed, so that they start together.
    piece.beats += beats;
}

Piece ReadPiece(const Block& block, const Patterns& patterns) {
    Settings settings(block.head, 2);
    // A tempo of 120 gives 0.5 seconds per beat. Any loop value above 0 makes the piece a loop.
    Piece piece{.head = block.head,
                .secondsPerBeat = 60.0 / static_cast<double>(settings.TakeNumber("tempo", {20.0f, 600.0f})),
                .loudness = settings.TakeNumber("loud", LoudnessRange, -18.0f),
                .room = settings.TakeNumber("room", RoomRange, 1.5f),
                .isLoop = settings.TakeNumber("loop", Fraction, 0.0f) > 0.0f};
    // Has to follow the takes above, which remove the known keys.
    settings.RefuseLeftovers();
    for (const Line& line : block.body) {
        if (line.Word(0) == "track") {
            AddTrack(piece, line);
        } else if (line.Word(0) == "play") {
            for (const std::string& word : std::span(line.words).subspan(1))
                AddSection(piece, line, word, patterns);
        } else {
            line.Fail(fmt::format("\"{}\" is neither track nor play", line.Word(0)));
        }
    }
    return piece;
}

// Works on a copy of the track's settings, because each note writes its own pitch and length into
// them. A hertz or seconds of 0 writes nothing and leaves what the track's line says.
Samples PlayNote(const Synth& synth, const Track& track, float hertz, float seconds, Dice dice) {
    Settings settings = track.settings;
    if (hertz != 0.0f)
        settings.Set("pitch", fmt::format("{}", hertz));
    if (seconds > 0.0f)
        settings.Set("len", fmt::format("{}", seconds));
    Samples samples;
    synth.AddLayer(samples, track.instrument, settings, {dice});
    return samples;
}

// A note is synthesised a few times and those takes are played in turn: fast, and still no two alike in a
// row.
Samples PlayTrack(const Synth& synth, const Piece& piece, const Track& track) {
    constexpr size_t TakesPerNote = 3;
    constexpr float Unevenness = 0.06f;
    struct Takes {
        std::vector<Samples> samples;
        size_t played = 0;
    };
    // Notes of equal pitch and length share their takes.
    std::map<std::pair<float, float>, Takes> takesByNote;
    // For an instrument without "len" the length is passed as 0, so notes of different lengths
    // share the same takes instead of being synthesised again.
    const bool isSustained = synth.HasParameter(track.instrument, "len");
    // Seeded by the names of piece and track, so the random choices do not depend on which thread
    // runs first or on the other tracks.
    Dice dice(piece.head.Word(1) + track.name);

    Samples mix;
    for (const Note& note : track.notes) {
        const float seconds = isSustained ? track.hold * piece.SecondsAt(note.beats) : 0.0f;
        Takes& takes = takesByNote[{note.hertz, seconds}];
        // The first three occurrences of a note each add the take they are about to play, so the
        // index below always exists: it runs 0, 1, 2 and then starts again at 0.
        if (takes.samples.size() < TakesPerNote)
            takes.samples.push_back(PlayNote(synth, track, note.hertz, seconds, dice.Fork()));
        const float gain = track.gain * note.force * (1.0f + Unevenness * dice.Signed());
        MixInto(mix, takes.samples[takes.played++ % TakesPerNote], Frames(piece.SecondsAt(note.start)), gain);
    }
    return mix;
}

Clip Render(const Synth& synth, const Piece& piece) {
    std::vector<Samples> played(piece.tracks.size());
    // The vector has its full size beforehand and each task writes only its own element, so no
    // lock is needed.
    InParallel(played.size(), [&](size_t i) { played[i] = PlayTrack(synth, piece, piece.tracks[i]); });

    // The tracks' shares are summed first, so the costly reverberation runs once for the whole
    // piece.
    Samples sent;
    for (size_t i = 0; i < played.size(); ++i)
        MixInto(sent, played[i], 0, piece.tracks[i].reverb);
    Channels mix = Reverberate(sent, piece.room);
    for (size_t i = 0; i < played.size(); ++i) {
        // The same power wherever a track stands.
        MixInto(mix[0], played[i], 0, std::sqrt(1.0f - piece.tracks[i].pan));
        // The squares of the two gains add up to 2: a pan of 0 gives 1 and 1, a pan of 1 gives 0
        // and 1.41.
        MixInto(mix[1], played[i], 0, std::sqrt(1.0f + piece.tracks[i].pan));
    }
    // A loop of 16 beats at 0.5 seconds lasts 8 seconds, and what rings on beyond that is wrapped
    // to the start. Zero has the clip trimmed instead.
    const size_t loopFrames = piece.isLoop ? Frames(piece.SecondsAt(piece.beats)) : 0;
    return Master(piece.head, std::move(mix), piece.loudness, loopFrames);
}

} // namespace

std::vector<Clip> RenderMusic(const std::vector<Block>& blocks) {
    Synth synth;
    std::map<std::string, Patterns> patternsByFile;
    // These point into the caller's blocks, which stay unchanged until the rendering is done.
    std::vector<const Block*> pieces;
    for (const Block& block : blocks) {
        const Line& head = block.head;
        if (head.Word(0) == "define")
            synth.Define(block);
        else if (head.Word(0) == "piece")
            pieces.push_back(&block);
        else if (head.Word(0) != "pattern")
            head.Fail(fmt::format("\"{}\" is not one of define, pattern and piece", head.Word(0)));
        else if (!patternsByFile[head.file].emplace(head.Word(1), ReadPattern(block)).second)
            head.Fail(fmt::format("there is a pattern \"{}\" already", head.Word(1)));
    }

    std::vector<Clip> clips;
    // A file without patterns gets an empty map here, and any pattern its pieces name is then
    // refused.
    for (const Block* block : pieces)
        clips.push_back(Render(synth, ReadPiece(*block, patternsByFile[block->head.file])));
    return clips;
}

} // namespace kestrune::bake::sound
