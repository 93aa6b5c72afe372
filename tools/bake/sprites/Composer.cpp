/*
 * Draws every sprite and part from its lines of text. Macros are expanded first, then each header
 * with the lines below it is declared, one definition per frame, and only then is anything drawn.
 * Drawing a definition sends its lines one by one to a canvas, as a grid, a generator's picture,
 * another definition's picture or a change to what is there. Naming another definition draws that
 * one first, and its finished picture is kept for later uses.
 */
#include "bake/sprites/Composer.h"

#include "bake/sprites/Generators.h"
#include "bake/sprites/Macros.h"
#include "bake/sprites/Modifiers.h"
#include "bake/sprites/Pixels.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace kestrune::bake {
namespace {

using Lines = std::span<const Line>;

constexpr char RowMark = '|';
constexpr char FrameMark = '#';

// This and IsRow look at the first word, so a line must have at least one.
bool IsHeader(const Line& line) {
    return line.words[0] == "sprite" || line.words[0] == "part";
}

bool IsRow(const Line& line) {
    return line.words[0].starts_with(RowMark);
}

// The row mark belongs to the first word only: in "|ab cd" frame 0 is "ab" and frame 1 is "cd".
std::string_view FrameOfRow(const Line& row, size_t frame) {
    return std::string_view(row.Word(frame)).substr(frame == 0 ? 1 : 0);
}

Image ReadGrid(Lines rows, size_t frame, const Palette& palette) {
    const size_t width = FrameOfRow(rows[0], frame).size();
    // The number of words is compared first, so that a short row fails here before its missing
    // frame is read.
    for (const Line& row : rows) {
        if (row.words.size() != rows[0].words.size() || FrameOfRow(row, frame).size() != width)
            row.Fail(fmt::format("this row does not match the first, which is {} wide", width));
    }
    return Paint(static_cast<int>(width), static_cast<int>(rows.size()),
                 [&](int x, int y) { return palette.OfKey(rows[y], FrameOfRow(rows[y], frame)[x]); });
}

enum class Blending { Over, Under, Inside, Erase };

// Erasing takes away as much as the upper pixel covers: alpha 200 under alpha 128 becomes 200 *
// 127 / 255 = 99. A pixel that reaches 0 loses its colour too. Inside leaves empty pixels empty,
// and under is the usual blend with the two swapped.
Rgba Combine(Rgba below, Rgba above, Blending blending) {
    if (blending == Blending::Erase) {
        below.a = static_cast<uint8_t>(below.a * (255 - above.a) / 255);
        return below.a > 0 ? below : Rgba{};
    }
    if (blending == Blending::Inside && below.a == 0)
        return below;
    if (blending == Blending::Under)
        std::swap(below, above);
    return above.Over(below);
}

// The picture of one definition while its lines are carried out.
class Canvas {
public:
    // A number in the header fixes the size at once. Otherwise the canvas stays empty and takes
    // the size of the first picture laid on it.
    explicit Canvas(Arguments& header) : _isFixed(header.IsAtNumber()) {
        if (_isFixed) {
            const auto size = header.Size();
            image = Image(size.x, size.y);
        }
    }

    // Applies the rest of the line to the layer, and lays it down.
    void Add(Image picture, Arguments& arguments) {
        static const std::map<std::string_view, Blending> blendings{
            {"under", Blending::Under}, {"inside", Blending::Inside}, {"erase", Blending::Erase}};
        Layer layer{std::move(picture)};
        Blending blending = Blending::Over;
        // Words work in the order they are written, while the layer is laid down only after the
        // last one. Of several blendings the last counts.
        while (!arguments.IsDone()) {
            const std::string& word = arguments.Word();
            if (const Modifier modify = FindModifier(word)) {
                modify(layer, arguments);
            } else if (word == "mid") {
                // The offset is replaced, not added to, and uses the layer's size at this moment:
                // 10 wide on a canvas of 32 gives 11. A later word that resizes the layer does not
                // centre it again.
                layer.x = (image.Width() - layer.image.Width()) / 2;
                layer.y = (image.Height() - layer.image.Height()) / 2;
            } else if (blendings.contains(word)) {
                blending = blendings.at(word);
            } else {
                arguments.line.Fail(fmt::format("\"{}\" is not a modifier", word));
            }
        }
        Lay(layer, blending);
    }

    // Applies the rest of the line to all that has been drawn.
    void Modify(Arguments& arguments) {
        if (image.Width() == 0)
            arguments.line.Fail("nothing has been drawn yet");
        Image drawn = std::move(image);
        // The drawing becomes a layer on a fresh canvas. A fixed canvas keeps its size whatever
        // the modifiers do; any other takes the size of the result.
        image = _isFixed ? Image(drawn.Width(), drawn.Height()) : Image();
        Add(std::move(drawn), arguments);
    }

    Image image;

private:
    void Lay(const Layer& layer, Blending blending) {
        // The first picture on a canvas without a size becomes the canvas; its offset and blending
        // play no part.
        if (image.Width() == 0) {
            image = layer.image;
            return;
        }
        for (int y = 0; y < layer.image.Height(); ++y) {
            for (int x = 0; x < layer.image.Width(); ++x) {
                const Rgba below = image.Get(layer.x + x, layer.y + y);
                image.Set(layer.x + x, layer.y + y, Combine(below, layer.image.Get(x, y), blending));
            }
        }
    }

    bool _isFixed;
};

// Pictures are drawn when first asked for, so that a definition can use any other, whatever their order.
class Composer {
public:
    explicit Composer(const Palette& palette) : _palette(palette) {}

    // All names must be known before the first picture is drawn, hence two passes. The list of
    // definitions does not grow in the second, so the references held while one definition draws
    // another stay valid.
    std::vector<Sprite> Run(Lines lines) {
        for (auto begin = lines.begin(); begin != lines.end();) {
            if (!IsHeader(*begin))
                begin->Fail("\"sprite\" or \"part\" is expected here");
            const auto end = std::find_if(begin + 1, lines.end(), IsHeader);
            DeclareFrames({begin, end});
            begin = end;
        }
        std::vector<Sprite> sprites;
        for (Definition& definition : _definitions)
            sprites.push_back(Finish(definition));
        return sprites;
    }

private:
    enum class State { Waiting, Drawing, Done };

    // One frame of a header's lines. The lines are only a view, and all frames of a grid share
    // them.
    struct Definition {
        Lines lines;
        size_t frame = 0;
        Sprite sprite;
        State state = State::Waiting;
    };

    void DeclareFrames(Lines lines) {
        const Line& header = lines[0];
        const auto row = std::ranges::find_if(lines, IsRow);
        // The first row of the first grid sets the number of frames: "walk#" above "|ab cd"
        // declares walk0 and walk1. With one frame the mark still becomes 0.
        const size_t frames = row == lines.end() ? 1 : row->words.size();
        const size_t mark = header.Word(1).find(FrameMark);
        if (frames > 1 && mark == std::string::npos)
            header.Fail("a grid of several frames needs a # in its name");
        for (size_t frame = 0; frame < frames; ++frame) {
            std::string name = header.Word(1);
            if (mark != std::string::npos)
                name.replace(mark, 1, std::to_string(frame));
            // Such a picture could never be a layer. Only the game can still ask for it, if it is a sprite.
            const bool isWord =
                FindGenerator(name) || FindModifier(name) || name == "border" || name == "pivot";
            if (isWord && header.words[0] == "part")
                header.Fail(fmt::format("\"{}\" is a word of the format and cannot be a name", name));
            // The index is the place the definition gets when it is pushed below, so the two steps
            // must stay together.
            if (const auto [first, isNew] = _indices.emplace(name, _definitions.size()); !isNew) {
                const Line& other = _definitions[first->second].lines[0];
                header.Fail(
                    fmt::format("\"{}\" is already defined at {}:{}", name, other.file, other.number));
            }
            // A line out of a macro has the place of the call in front of its own.
            const std::string file = header.file.substr(0, header.file.find(':'));
            _definitions.push_back(
                {lines, frame, {.name = name, .file = file, .isExported = header.words[0] == "sprite"}});
        }
    }

    // Draws on the first call and returns the kept sprite afterwards. Meeting a definition that is
    // still being drawn means the chain of uses has come back to it, as when a uses b and b uses
    // a; without the state this would never end.
    const Sprite& Finish(Definition& definition) {
        if (definition.state == State::Drawing)
            definition.lines[0].Fail(fmt::format("\"{}\" is made of itself", definition.sprite.name));
        if (definition.state == State::Waiting) {
            definition.state = State::Drawing;
            Draw(definition);
            Check(definition);
            definition.state = State::Done;
        }
        return definition.sprite;
    }

    void Draw(Definition& definition) {
        const Lines lines = definition.lines;
        // Reading starts behind the kind and the name. The canvas takes a size from the same
        // reader, so what is left afterwards are words to carry out.
        Arguments header(lines[0], _palette, 2);
        Canvas canvas(header);
        for (auto line = lines.begin() + 1; line != lines.end();) {
            if (IsRow(*line)) {
                const auto end = std::find_if_not(line, lines.end(), IsRow);
                // This reader starts behind the last word, so the grid is laid down without
                // modifiers.
                Arguments none(*line, _palette, line->words.size());
                canvas.Add(ReadGrid({line, end}, definition.frame, _palette), none);
                line = end;
            } else {
                Arguments arguments(*line++, _palette);
                Perform(arguments, canvas, definition.sprite);
            }
        }
        // The rest of the header comes last, so that its modifiers act on the complete picture.
        if (!header.IsDone())
            Perform(header, canvas, definition.sprite);
        definition.sprite.image = std::move(canvas.image);
    }

    void Perform(Arguments& arguments, Canvas& canvas, Sprite& sprite) {
        // The word is only peeked at, because the canvas reads the modifier itself.
        if (FindModifier(arguments.Peek()))
            return canvas.Modify(arguments);
        const std::string& word = arguments.Word();
        if (word == "pivot")
            sprite.pivot = {arguments.Int(), arguments.Int()};
        else if (word == "border")
            sprite.border = {arguments.Int(), arguments.Int(), arguments.Int(), arguments.Int()};
        else if (const Generator generate = FindGenerator(word))
            canvas.Add(generate(arguments), arguments);
        else if (const auto index = _indices.find(word); index != _indices.end())
            canvas.Add(Finish(_definitions[index->second]).image, arguments);
        else
            arguments.line.Fail(fmt::format("\"{}\" is no picture, macro, generator or modifier", word));
        // Pictures and modifiers use up the line, so words remain only after a pivot or a border,
        // and these may be followed by anything a line may hold.
        if (!arguments.IsDone())
            Perform(arguments, canvas, sprite);
    }

    static void Check(const Definition& definition) {
        const Image& image = definition.sprite.image;
        if (image.Width() == 0 || image.Height() == 0)
            definition.lines[0].Fail("nothing is drawn");
        // A missing border counts as four zeros. At a width of 16, left 8 and right 7 leave one
        // column to stretch, while 8 and 8 fail.
        const auto [left, bottom, right, top] = definition.sprite.border.value_or(std::array<int, 4>{});
        if (std::min({left, bottom, right, top}) < 0 || left + right >= image.Width() ||
            bottom + top >= image.Height())
            definition.lines[0].Fail("the border leaves no middle to stretch");
    }

    const Palette& _palette;
    std::vector<Definition> _definitions;
    std::map<std::string, size_t> _indices;
};

} // namespace

std::vector<Sprite> ComposeSprites(std::vector<Line> lines, const Palette& palette) {
    // The definitions keep views into these lines, so they must live until the run is over.
    const std::vector<Line> expanded = ExpandMacros(std::move(lines));
    return Composer(palette).Run(expanded);
}

} // namespace kestrune::bake
