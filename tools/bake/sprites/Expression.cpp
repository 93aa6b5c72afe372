/*
 * Replaces what stands in braces by text. Substitute first looks the whole text up as a variable,
 * and hands it to a Calculator if there is none. The Calculator eats its text from the front: Sum
 * calls Product, Product calls Factor, and Factor comes back to Sum through Bracket, which gives
 * the operators their precedence.
 */
#include "bake/sprites/Expression.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <numbers>

namespace kestrune::bake {
namespace {

// Recursive descent over + - * / %, brackets, and sin and cos of degrees.
class Calculator {
public:
    Calculator(const Line& line, std::string_view text, const Variables& variables)
        : _line(line), _rest(text), _variables(variables) {}

    // Text left over, such as a stray ")", is an error, and so is the infinity or NaN that a
    // division by zero gives. Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    long Result() {
        const double value = Sum();
        if (!_rest.empty() || !std::isfinite(value))
            _line.Fail("a sum in braces cannot be worked out");
        return std::lround(value);
    }

private:
    bool Take(std::string_view token) {
        const bool isNext = _rest.starts_with(token);
        if (isNext)
            _rest.remove_prefix(token.size());
        return isNext;
    }

    // The loop groups from the left, so 7-2-1 is 4 and not 6.
    double Sum() {
        for (double value = Product();;) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take("*"))
                value *= Factor();
            else if (Take("/"))
                value /= Factor();
            else if (Take("%"))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor() {
        constexpr double Degree = std::numbers::pi / 180;
        if (Take("-"))
            return -Factor();
        if (Take("("))
            return Bracket();
        // The bracket belongs to the token, so a variable called "sin" can still be read as a word
        // below.
        if (Take("sin("))
            return std::sin(Bracket() * Degree);
        if (Take("cos("))
            return std::cos(Bracket() * Degree);
        // The word runs up to the next operator or bracket, or to the end. Spaces are not skipped
        // but become part of it.
        const std::string_view word = _rest.substr(0, _rest.find_first_of("+-*/%()"));
        _rest.remove_prefix(word.size());
        const auto variable = _variables.find(word);
        return static_cast<double>(_line.ToFloat(variable == _variables.end() ? word : variable->second));
    }

    double Bracket() {
        const double value = Sum();
        if (!Take(")"))
            _line.Fail("a bracket is not closed");
        return value;
    }

    const Line& _line;
    std::string_view _rest;
    const Variables& _variables;
};

} // namespace

std::string Substitute(const Line& line, std::string word, const Variables& variables) {
    // The search goes on from where the replaced brace stood, so braces inside a variable's value
    // are replaced as well.
    for (size_t open = word.find('{'); open != std::string::npos; open = word.find('{', open)) {
        const size_t close = word.find('}', open);
        if (close == std::string::npos)
            line.Fail("a brace is not closed");
        const std::string text = word.substr(open + 1, close - open - 1);
        const auto variable = variables.find(text);
        word.replace(open, close - open + 1,
                     variable != variables.end()
                         ? variable->second
                         : fmt::format("{}", Calculator(line, text, variables).Result()));
    }
    return word;
}

} // namespace kestrune::bake
