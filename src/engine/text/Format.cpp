/*
 * Writes numbers in a given style and fills the placeholders of composite texts. Both public ways
 * meet in WriteArgument, which picks a Write by the type of the value; a number is first turned
 * into plain decimal text, which ApplyStyle then rounds, pads and groups as characters. A bad
 * style or placeholder travels up as an empty optional, and only the public functions log it and
 * choose what to show instead. The separators come from one shared NumberFormat, read at the
 * moment of writing.
 */
#include "engine/text/Format.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace kestrune {
namespace {

constexpr size_t None = std::string_view::npos;

NumberFormat& Current() {
    static NumberFormat format;
    return format;
}

struct NumberStyle {
    // The defaults are the empty style: at least one digit, and as many decimals as the plain text
    // has.
    size_t minDigits = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = None;
    bool isGrouped = false;
};

std::optional<size_t> ParseCount(std::string_view text) {
    // The narrow type makes from_chars refuse anything above 255, which bounds the padding a style
    // can ask for. Empty text, a sign or trailing characters are refused as well.
    uint8_t count = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    return error == std::errc() && end == text.end() ? std::optional<size_t>(count) : std::nullopt;
}

// What stands before and after the first separator.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return {text.substr(0, at), at == None ? std::string_view() : text.substr(at + 1)};
}

size_t CountZeros(std::string_view text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '0'));
}

std::optional<NumberStyle> ParseStyle(std::string_view text, bool isWhole) {
    if (text.empty())
        return NumberStyle{};
    // In a pattern only the count of zeros and the place of the point matter: "0.0#" means at
    // least one digit, at least one decimal and at most two. A comma anywhere before the point
    // turns grouping on.
    if (text.find_first_not_of("#0,.") == None) {
        const auto [whole, fraction] = Split(text, '.');
        return NumberStyle{CountZeros(whole), CountZeros(fraction), fraction.size(), whole.find(',') != None};
    }
    const std::optional<size_t> count = ParseCount(text.substr(1));
    // "D0" still writes one digit, so that zero does not vanish. A fractional number does not
    // accept D at all.
    if (count && text[0] == 'D' && isWhole)
        return NumberStyle{.minDigits = std::max<size_t>(*count, 1)};
    if (count && (text[0] == 'F' || text[0] == 'N'))
        return NumberStyle{1, *count, *count, text[0] == 'N'};
    return std::nullopt;
}

// Adds one to the last digit, and answers whether that carried over the first.
bool Increment(std::string& digits) {
    // Goes from the right and stops at the first digit that is not a 9. Empty text counts as
    // carried, so a number cut to no decimals passes its rounding straight on to the whole part.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9')
            return false;
        *digit = '0';
    }
    return true;
}

std::string ApplyStyle(std::string_view plain, const NumberStyle& style) {
    constexpr size_t GroupSize = 3;
    const bool isNegative = plain.starts_with('-');
    const auto parts = Split(plain.substr(isNegative ? 1 : 0), '.');
    std::string whole(parts.first);
    std::string fraction(parts.second.substr(0, style.maxDecimals));
    const bool roundsUp = parts.second.size() > fraction.size() && parts.second[fraction.size()] >= '5';
    // For 9.96 in "F1" the 6 is dropped, "9" becomes "0" and carries, the whole "9" does the same,
    // and the "1" put in front makes 10.0.
    if (roundsUp && Increment(fraction) && Increment(whole))
        whole.insert(0, "1");

    // Both parts are stripped of idle zeros before the style's own least counts are filled up
    // again. A part that is all zeros becomes empty.
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Judged after rounding, so -0.04 in "F1" is written 0.0 without a minus.
    const bool isZero = whole.empty() && fraction.empty();
    // Taking the larger count first keeps the unsigned subtraction from wrapping when there are
    // already enough digits.
    whole.insert(0, std::max(style.minDigits, whole.size()) - whole.size(), '0');
    fraction.resize(std::max(style.minDecimals, fraction.size()), '0');
    const NumberFormat& format = Current();
    // Works from the right, so an insertion never shifts the places still to come: 1234567 is
    // parted at 4, then at 1.
    for (size_t end = whole.size(); style.isGrouped && end > GroupSize; end -= GroupSize)
        whole.insert(end - GroupSize, format.groupSeparator);
    return (isNegative && !isZero ? "-" : "") + whole + (fraction.empty() ? "" : format.decimalSeparator) +
           fraction;
}

// A text takes any style and ignores it.
std::optional<std::string> Write(std::string_view text, std::string_view /*style*/) {
    return std::string(text);
}

template <class Number>
std::optional<std::string> Write(Number number, std::string_view styleText) {
    const std::optional<NumberStyle> style = ParseStyle(styleText, std::integral<Number>);
    if (!style)
        return std::nullopt;
    if constexpr (std::integral<Number>) {
        return ApplyStyle(std::to_string(number), *style);
    } else {
        // These have no digits to style, but a bad style has already been refused above.
        if (!std::isfinite(number))
            return std::isnan(number) ? "NaN" : number < 0 ? "-Infinity" : "Infinity";
        // Room for the longest fixed notation: over 300 digits before the point for the largest
        // doubles, or after it for the smallest.
        constexpr size_t LongestDouble = 400;
        std::array<char, LongestDouble> plain{};
        const char* end = std::to_chars(plain.begin(), plain.end(), number, std::chars_format::fixed).ptr;
        return ApplyStyle({plain.cbegin(), end}, *style);
    }
}

std::optional<std::string> WriteArgument(const FormatArgument& argument, std::string_view style) {
    // The value keeps its own type here, so a float is written with the digits that a float needs:
    // 0.1f gives 0.1, not the longer digits of its double.
    return std::visit([style](auto value) { return Write(value, style); }, argument.value);
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // Also turns away a lone brace, so at least two characters are left for the cut below.
    if (!placeholder.starts_with('{') || !placeholder.ends_with('}'))
        return std::nullopt;
    const auto [indexText, style] = Split(placeholder.substr(1, placeholder.size() - 2), ':');
    const std::optional<size_t> index = ParseCount(indexText);
    return index && *index < arguments.size() ? WriteArgument(arguments[*index], style) : std::nullopt;
}

// A brace without its partner stands alone.
std::string_view PlaceholderAtStart(std::string_view text) {
    // Stops at the next brace of either kind, so in "{0 {1}" the first brace is taken alone and
    // "{1}" is still filled. The text must not be empty.
    const size_t end = text.find_first_of("{}", 1);
    return text.substr(0, text[0] == '{' && end != None && text[end] == '}' ? end + 1 : 1);
}

} // namespace

void SetNumberFormat(NumberFormat format) {
    Current() = std::move(format);
}

const NumberFormat& CurrentNumberFormat() {
    return Current();
}

std::string FormatNumber(const FormatArgument& number, std::string_view style) {
    const std::optional<std::string> text = WriteArgument(number, style);
    if (!text)
        Log::Error("bad number style \"" + std::string(style) + "\"");
    return text.value_or(std::string(style));
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::string_view rest = format; !rest.empty();) {
        const bool isBrace = rest[0] == '{' || rest[0] == '}';
        // Doubled braces are taken before placeholders, from left to right, so "{{0}}" shows {0}
        // and fills nothing.
        if (!isBrace || rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest[0];
            rest.remove_prefix(isBrace ? 2 : 1);
            continue;
        }
        const std::string placeholder(PlaceholderAtStart(rest));
        const std::optional<std::string> text = Fill(placeholder, arguments);
        if (!text)
            Log::Error("bad placeholder " + placeholder + " in \"" + std::string(format) + "\"");
        result += text.value_or(placeholder);
        // At least one character is taken each time, so the loop ends. Filled-in text goes
        // straight to the result and is not searched for placeholders.
        rest.remove_prefix(placeholder.size());
    }
    return result;
}

} // namespace kestrune
