#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace kestrune {

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

// A table by name that can be searched with a string_view, without making a string. Its order means nothing:
// do not enumerate it where the order could reach the game.
template <class Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

} // namespace kestrune
