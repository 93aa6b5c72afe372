#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of an enumeration's members, taken from the compiler so that no list is kept twice. It serves
// every `enum class` whose values count up from 0 without a gap.
namespace kestrune {
namespace detail {

template <auto Value>
constexpr std::string_view EnumeratorName() {
    // Ends in "Value = Type::Name", or in "Value = (Type)7" for a value that has no name.
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <class E, size_t Value = 0>
constexpr size_t CountEnumerators() {
    if constexpr (EnumeratorName<static_cast<E>(Value)>().empty())
        return Value;
    else
        return CountEnumerators<E, Value + 1>();
}

template <class E, size_t... Values>
constexpr auto ListEnumerators(std::index_sequence<Values...>) {
    return std::array<std::string_view, sizeof...(Values)>{EnumeratorName<static_cast<E>(Values)>()...};
}

} // namespace detail

template <class E>
concept Enumeration = std::is_enum_v<E>;

template <class E>
concept CountedEnumeration = Enumeration<E> && requires {
    E::Count;
};

// Every member's name by value, `Count` included.
template <Enumeration E>
inline constexpr auto
    EnumNames = detail::ListEnumerators<E>(std::make_index_sequence<detail::CountEnumerators<E>()>());

// A member's value as an index into a table.
template <Enumeration E>
constexpr size_t ToIndex(E value) {
    return static_cast<size_t>(value);
}

// Empty for a value that has no name.
template <Enumeration E>
constexpr std::string_view EnumName(E value) {
    return ToIndex(value) < EnumNames<E>.size() ? EnumNames<E>[ToIndex(value)] : std::string_view();
}

template <Enumeration E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (size_t i = 0; i < EnumNames<E>.size(); ++i) {
        if (EnumNames<E>[i] == name)
            return static_cast<E>(i);
    }
    return std::nullopt;
}

// Every member in order, without `Count`.
template <Enumeration E>
constexpr auto EnumValues() {
    std::array<E, EnumNames<E>.size() - (CountedEnumeration<E> ? 1 : 0)> values{};
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<E>(i);
    return values;
}

} // namespace kestrune
