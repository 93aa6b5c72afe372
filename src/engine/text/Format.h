#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Numbers and composite texts, with the separators of the current number format. A number's style is one of
//   ""            the fewest digits that read back as the same value, never with an exponent
//   "D2"          a whole number with at least that many digits
//   "F1", "N2"    that many decimals; N also groups the thousands
//   "#,#", "0.#"  a pattern: 0 is a digit, # a digit unless it is an idle zero (so "#,#" shows nothing for 0)
// Halves round away from zero, judged on those fewest digits: 2.675f in "F2" is 2.68.
namespace kestrune {

// A number or a text. It only refers to a text, which must outlive it.
struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<int64_t, float, double, std::string_view> value;
};

// What parts the groups of three digits and what stands before the decimals, as the language of the texts
// writes them; styles name them "," and ".".
struct NumberFormat {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
};

// Every number written from now on follows it; until then the default above.
void SetNumberFormat(NumberFormat format);
const NumberFormat& CurrentNumberFormat();

// An unknown style is logged as an error and shown as it is.
std::string FormatNumber(const FormatArgument& number, std::string_view style = {});

// Replaces each "{index}" or "{index:style}"; "{{" and "}}" are braces. A bad placeholder is logged as an
// error and shown as it is.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatList(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

} // namespace kestrune
