/*
 * A cursor over the words of one line, which generators, modifiers and the composer pass along so
 * that each goes on where the last one stopped.
 */
#pragma once

#include "bake/sprites/Palette.h"

namespace kestrune::bake {

// Reads the words of a line from left to right. Every read moves on, so never put two in one call.
class Arguments {
public:
    struct Pair {
        int x = 0, y = 0;
    };

    // Line and palette are held by reference and must outlive the reader; words before first are
    // skipped.
    Arguments(const Line& source, const Palette& colours, size_t first = 0)
        : line(source), palette(colours), _next(first) {}

    bool IsDone() const { return _next >= line.words.size(); }
    bool IsAtNumber() const {
        return !IsDone() && Peek().find_first_not_of("-0123456789") == std::string::npos;
    }
    const std::string& Peek() const { return line.Word(_next); }

    const std::string& Word() { return line.Word(_next++); }
    int Int() { return line.ToInt(Word()); }
    // Elements in braces are evaluated from left to right, so x is read before y; the arguments of
    // an ordinary call have no such order.
    Pair Point() { return {Int(), Int()}; }
    Pair Size() { return {Length(), Length()}; }
    Rgba Colour() { return palette.Colour(line, Word()); }
    Ramp Colours() { return palette.Colours(line, Word()); }

    int Length() {
        constexpr int Longest = 2046;
        const int length = Int();
        if (length < 1 || length > Longest)
            line.Fail("a size must be from 1 to " + std::to_string(Longest));
        return length;
    }

    const Line& line;
    const Palette& palette;

private:
    size_t _next;
};

} // namespace kestrune::bake
