#pragma once

#include "engine/data/Enum.h"
#include "engine/data/JsonReader.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace kestrune {

class Relinker;

// How values of one type stand in JSON. A specialisation has
//   static void Read(const Json&, T&, JsonReader&);
//   static Json Write(const T&);                  where the type is ever stored
//   static void Relink(T&, const Relinker&);      where it refers to other objects of a template
template <class T>
struct Codec;

template <class T>
Json WriteValue(const T& value) {
    if constexpr (requires { Codec<T>::Write(value); })
        return Codec<T>::Write(value);
    else
        return {};
}

template <class T>
void RelinkValue(T& value, const Relinker& relinker) {
    if constexpr (requires { Codec<T>::Relink(value, relinker); })
        Codec<T>::Relink(value, relinker);
}

template <class T, class... Options>
concept OneOf = (std::is_same_v<T, Options> || ...);

// Vectors are lists of numbers (z may be left out), a rectangle is [x, y, width, height], and a colour is
// [r, g, b], [r, g, b, a], "#RRGGBB" or "#RRGGBBAA".
template <OneOf<bool, int, int64_t, float, std::string, Vector2, Vector3, Rect, Color, Json> T>
struct Codec<T> {
    static void Read(const Json& json, T& value, JsonReader& reader);
    static Json Write(const T& value);
};

// Written as a number, read from a number or a name. Read leniently, a stranger becomes `Count` where the
// enumeration has one and is otherwise ignored.
template <Enumeration E>
struct Codec<E> {
    static void Read(const Json& json, E& value, JsonReader& reader) {
        if (const std::optional<E> member = Parse(json))
            value = *member;
        else if (!reader.IsLenient())
            reader.Fail("unknown value " + json.Dump());
        else if constexpr (CountedEnumeration<E>)
            value = E::Count;
    }

    static Json Write(E value) { return Json(static_cast<int>(value)); }

private:
    static std::optional<E> Parse(const Json& json) {
        if (const std::string* name = json.AsString())
            return ParseEnum<E>(*name);
        const int64_t* number = json.AsInteger();
        if (number && *number >= 0 && *number < std::ssize(EnumNames<E>))
            return static_cast<E>(*number);
        return std::nullopt;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, JsonReader& reader) {
        if (json.IsNull())
            value.reset();
        else
            Codec<T>::Read(json, value ? *value : value.emplace(), reader);
    }

    static Json Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Json(); }

    static void Relink(std::optional<T>& value, const Relinker& relinker) {
        if (value)
            RelinkValue(*value, relinker);
    }
};

namespace detail {

template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void ReadItems(const Json::Items& items, List& list, JsonReader& reader) {
        for (size_t i = 0; i < items.size() && i < list.size(); ++i) {
            const JsonReader::Step step(reader, i);
            Codec<Item>::Read(items[i], list[i], reader);
        }
    }

    static Json Write(const List& list) {
        Json::Items items;
        for (const Item& item : list)
            items.push_back(WriteValue(item));
        return Json(std::move(items));
    }

    static void Relink(List& list, const Relinker& relinker) {
        for (Item& item : list)
            RelinkValue(item, relinker);
    }
};

std::optional<int> ParseIntegerKey(std::string_view text);

template <class Key>
std::optional<Key> ParseKey(const std::string& text) {
    if constexpr (Enumeration<Key>)
        return ParseEnum<Key>(text);
    else if constexpr (std::is_same_v<Key, int>)
        return ParseIntegerKey(text);
    else
        return text;
}

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (Enumeration<Key>)
        return std::string(EnumName(key));
    else if constexpr (std::is_same_v<Key, int>)
        return std::to_string(key);
    else
        return key;
}

} // namespace detail

// A list is replaced as a whole.
template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, JsonReader& reader) {
        const Json::Items& items = reader.Items(json);
        list = std::vector<T>(items.size());
        Codec::ReadItems(items, list, reader);
    }
};

template <class T>
struct Codec<std::deque<T>> : detail::ListCodec<std::deque<T>> {
    static void Read(const Json& json, std::deque<T>& list, JsonReader& reader) {
        const Json::Items& items = reader.Items(json);
        list = std::deque<T>(items.size());
        Codec::ReadItems(items, list, reader);
    }
};

// Read leniently, a short list leaves the remaining slots as they are.
template <class T, size_t Size>
struct Codec<std::array<T, Size>> : detail::ListCodec<std::array<T, Size>> {
    static void Read(const Json& json, std::array<T, Size>& list, JsonReader& reader) {
        const Json::Items& items = reader.Items(json);
        if (items.size() != Size && !reader.IsLenient())
            reader.Fail("expected a list of " + std::to_string(Size));
        Codec::ReadItems(items, list, reader);
    }
};

template <class T>
concept Table = requires {
    typename T::mapped_type;
};

// A table keyed by text, whole number or enumeration name. It is filled in place: entries that the file
// lacks keep their values.
template <Table T>
struct Codec<T> {
    static void Read(const Json& json, T& table, JsonReader& reader) {
        for (const auto& [text, value] : reader.Members(json)) {
            if (const auto key = detail::ParseKey<typename T::key_type>(text)) {
                const JsonReader::Step step(reader, text);
                Codec<typename T::mapped_type>::Read(value, table[*key], reader);
            } else if (!reader.IsLenient()) {
                reader.FailUnknown("key", text);
            }
        }
    }

    static Json Write(const T& table) {
        Json::Members members;
        for (const auto& [key, value] : table)
            members.push_back({detail::KeyText(key), WriteValue(value)});
        return Json(std::move(members));
    }

    static void Relink(T& table, const Relinker& relinker) {
        for (auto& entry : table)
            RelinkValue(entry.second, relinker);
    }
};

} // namespace kestrune
