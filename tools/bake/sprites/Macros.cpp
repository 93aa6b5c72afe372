/*
 * Flattens blocks and macro calls into plain lines. ExpandMacros first joins quoted words; then
 * Run collects all macros before Expand walks the lines, calling itself for each loop round,
 * condition and macro. Bodies are views into the lines that ExpandMacros holds, so these must not
 * change or move until Run is done.
 */
#include "bake/sprites/Macros.h"

#include "bake/sprites/Expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <sstream>

namespace kestrune::bake {
namespace {

using Lines = std::span<const Line>;
using Words = std::vector<std::string>;

// Loops and conditions count as well as macros, since each goes one level deeper.
constexpr int DeepestNesting = 40;

bool OpensBlock(const Line& line) {
    return line.words[0] == "macro" || line.words[0] == "for" || line.words[0] == "if";
}

// The lines between the first one and its "end".
Lines BodyOf(Lines lines) {
    // The first line must open a block itself, which brings the depth to 1; inner blocks raise it
    // further, so their "end" does not match. A block cannot run on into another file.
    int depth = 0;
    for (size_t i = 0; i < lines.size() && lines[i].file == lines[0].file; ++i) {
        depth += OpensBlock(lines[i]) ? 1 : 0;
        if (lines[i].words[0] == "end" && --depth == 0)
            return lines.subspan(1, i - 1);
    }
    lines[0].Fail(fmt::format("this \"{}\" has no \"end\"", lines[0].words[0]));
}

Words Split(const std::string& text, char separator) {
    Words words;
    std::istringstream input(text);
    for (std::string word; std::getline(input, word, separator);)
        words.push_back(word);
    return words;
}

void JoinQuoted(Line& line) {
    Words joined;
    bool isOpen = false;
    for (std::string& word : line.words) {
        // An odd number of quotes opens or closes a quotation. A word with both its quotes, like
        // "one", changes nothing, while "two and words" become one word.
        const bool toggles = std::erase(word, '"') % 2 == 1;
        if (isOpen)
            joined.back() += " " + word;
        else
            joined.push_back(word);
        isOpen = isOpen != toggles;
    }
    if (isOpen || std::ranges::count(joined, "") > 0)
        line.Fail("a quotation is empty or not closed");
    line.words = std::move(joined);
}

// Both ends of a range count: 2..5 gives 2, 3, 4 and 5. A range whose end lies below its start
// gives nothing.
Words LoopValues(const Line& line) {
    if (line.Word(2) != "in")
        line.Fail("a loop reads \"for NAME in VALUES\"");
    Words values;
    for (const std::string& word : std::span(line.words).subspan(3)) {
        const size_t dots = word.find("..");
        if (dots == std::string::npos) {
            values.push_back(word);
            continue;
        }
        for (int i = line.ToInt(word.substr(0, dots)); i <= line.ToInt(word.substr(dots + 2)); ++i)
            values.push_back(std::to_string(i));
    }
    return values;
}

// Equality compares text, so 01 and 1 differ; the other two relations compare whole numbers.
bool Holds(const Line& line) {
    const std::string& relation = line.Word(2);
    if (relation == "==" || relation == "!=")
        return (line.Word(1) == line.Word(3)) == (relation == "==");
    if (relation == "<" || relation == ">=")
        return (line.ToInt(line.Word(1)) < line.ToInt(line.Word(3))) == (relation == "<");
    line.Fail("a condition compares with ==, !=, < or >=");
}

// Works on its own copy of the variables, so a loop's names do not leak into the lines after it.
Variables Bind(const Line& line, Variables variables, const Words& names, const Words& values) {
    if (names.size() != values.size())
        line.Fail(fmt::format("{} values are needed, not {}", names.size(), values.size()));
    for (size_t i = 0; i < names.size(); ++i)
        variables[names[i]] = values[i];
    return variables;
}

class Expander {
public:
    std::vector<Line> Run(Lines lines) {
        // Bodies are not skipped here, so a macro defined inside a block is found too. Names are
        // taken as written, before any variable is replaced.
        for (size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            if (line.words[0] != "macro")
                continue;
            const std::string& name = line.Word(1);
            const Macro macro{{line.words.begin() + 2, line.words.end()}, BodyOf(lines.subspan(i))};
            if (!_macros.emplace(name, macro).second)
                line.Fail(fmt::format("the macro \"{}\" is defined twice", name));
        }
        Expand(lines, {}, nullptr, 0);
        return std::move(_result);
    }

private:
    struct Macro {
        Words parameters;
        Lines body;
    };

    // Lines that come out of a macro are ascribed to its outermost call: that decides their contact sheet,
    // and a complaint names the call as well as the line in the macro.
    void Expand(Lines lines, const Variables& variables, const Line* call, int depth) {
        for (size_t i = 0; i < lines.size(); ++i) {
            Line line = lines[i];
            // Done before the words are replaced, so that a failure in Substitute already names
            // the call.
            if (call)
                line.file = fmt::format("{}:{}: in {}", call->file, call->number, line.file);
            if (depth > DeepestNesting)
                line.Fail("a macro calls itself without end");
            for (std::string& word : line.words)
                word = Substitute(line, word, variables);

            // Blocks are found on the lines as written, since the body is replaced only when it is
            // expanded, with the variables of that round.
            const Lines body = OpensBlock(lines[i]) ? BodyOf(lines.subspan(i)) : Lines();
            // Skips the body and lands on its "end", which the loop then steps over.
            i += OpensBlock(lines[i]) ? body.size() + 1 : 0;
            const std::string& verb = line.words[0];
            if (verb == "for") {
                // A loop can set several names at once: "for x,y in 1,2 3,4" first runs with x=1
                // and y=2, then with x=3 and y=4.
                const Words names = Split(line.Word(1), ',');
                for (const std::string& value : LoopValues(line))
                    Expand(body, Bind(line, variables, names, Split(value, ',')), call, depth + 1);
            } else if (verb == "if") {
                Expand(Holds(line) ? body : Lines(), variables, call, depth + 1);
            } else if (const auto macro = _macros.find(verb); macro != _macros.end()) {
                const Words values(line.words.begin() + 1, line.words.end());
                // A macro starts from no variables, so it sees its parameters but nothing of its
                // caller.
                Expand(macro->second.body, Bind(line, {}, macro->second.parameters, values),
                       call ? call : &line, depth + 1);
            } else if (verb != "macro") {
                _result.push_back(std::move(line));
            }
        }
    }

    std::map<std::string, Macro> _macros;
    std::vector<Line> _result;
};

} // namespace

std::vector<Line> ExpandMacros(std::vector<Line> lines) {
    std::ranges::for_each(lines, JoinQuoted);
    return Expander().Run(lines);
}

} // namespace kestrune::bake
