/*
 * Converts JSON to the basic field types and back. Codec's Read and Write pick an overload from
 * the unnamed namespace by the value's type, and the composite types go through ReadNumbers and
 * WriteNumbers. Bad input goes to reader.Fail, and the code after each such call counts on it not
 * returning.
 */
#include "engine/data/Codec.h"

#include <fmt/core.h>

#include <charconv>
#include <initializer_list>
#include <limits>
#include <utility>

namespace kestrune {
namespace {

void Read(const Json& json, bool& value, JsonReader& reader) {
    if (!json.AsBool())
        reader.Fail("expected true or false");
    value = *json.AsBool();
}

template <OneOf<int, int64_t> Integer>
void Read(const Json& json, Integer& value, JsonReader& reader) {
    if (!json.AsInteger())
        reader.Fail("expected a whole number");
    // 3000000000 is refused for an int but fits an int64_t; numbers too far below zero fail here
    // too.
    if (!std::in_range<Integer>(*json.AsInteger()))
        reader.Fail("the number is too large");
    value = static_cast<Integer>(*json.AsInteger());
}

void Read(const Json& json, float& value, JsonReader& reader) {
    if (!json.IsNumber())
        reader.Fail("expected a number");
    // Compared as doubles before the cast, because converting a double beyond float's range is
    // undefined.
    if (std::abs(json.Number()) > double{std::numeric_limits<float>::max()})
        reader.Fail("the number is too large");
    value = static_cast<float>(json.Number());
}

void Read(const Json& json, std::string& value, JsonReader& reader) {
    value = reader.String(json);
}

void Read(const Json& json, Json& value, JsonReader&) {
    value = json;
}

// The list may hold from "required" to all of the numbers; targets past its end keep what they
// held. So [1, 2] read into a Vector3 leaves z alone.
void ReadNumbers(const Json& json, std::initializer_list<float*> numbers, size_t required,
                 JsonReader& reader) {
    const Json::Items& items = reader.Items(json);
    if (items.size() < required || items.size() > numbers.size())
        reader.Fail(fmt::format("expected a list of {} numbers", numbers.size()));
    for (size_t i = 0; i < items.size(); ++i)
        Read(items[i], *numbers.begin()[i], reader);
}

void Read(const Json& json, Vector2& v, JsonReader& reader) {
    ReadNumbers(json, {&v.x, &v.y}, 2, reader);
}

void Read(const Json& json, Vector3& v, JsonReader& reader) {
    ReadNumbers(json, {&v.x, &v.y, &v.z}, 2, reader);
}

void Read(const Json& json, Rect& rect, JsonReader& reader) {
    ReadNumbers(json, {&rect.x, &rect.y, &rect.width, &rect.height}, 4, reader);
}

void Read(const Json& json, Color& color, JsonReader& reader) {
    const std::string* text = json.AsString();
    if (!text) {
        // Set first so that a list of three numbers ends up with white's alpha.
        color = Color::White;
        ReadNumbers(json, {&color.r, &color.g, &color.b, &color.a}, 3, reader);
        return;
    }
    const auto parsed = text->starts_with('#') ? Color::FromHex(text->substr(1)) : std::nullopt;
    if (!parsed)
        reader.Fail("expected a colour such as \"#FFCC00\"");
    color = *parsed;
}

Json WriteNumbers(std::initializer_list<float> numbers) {
    Json::Items items;
    for (const float number : numbers)
        items.emplace_back(number);
    return Json(std::move(items));
}

// For vectors, rects and colours the non-template overloads below win; this one takes the types
// that Json can be built from directly.
Json Write(const auto& value) {
    return Json(value);
}

Json Write(const Vector2& v) {
    return WriteNumbers({v.x, v.y});
}

Json Write(const Vector3& v) {
    return WriteNumbers({v.x, v.y, v.z});
}

Json Write(const Rect& rect) {
    return WriteNumbers({rect.x, rect.y, rect.width, rect.height});
}

// Gives a list of four even if the colour was read from text; Read accepts both forms.
Json Write(const Color& color) {
    return WriteNumbers({color.r, color.g, color.b, color.a});
}

} // namespace

template <OneOf<bool, int, int64_t, float, std::string, Vector2, Vector3, Rect, Color, Json> T>
void Codec<T>::Read(const Json& json, T& value, JsonReader& reader) {
    // The qualified name avoids the member Read and finds only overloads declared above, so one
    // for a new type must stand before this template.
    if (!json.IsNull() || !reader.IsLenient())
        kestrune::Read(json, value, reader);
}

template <OneOf<bool, int, int64_t, float, std::string, Vector2, Vector3, Rect, Color, Json> T>
Json Codec<T>::Write(const T& value) {
    return kestrune::Write(value);
}

// The member definitions are in this source file, so a type without a line here would not link
// when used elsewhere.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<int64_t>;
template struct Codec<float>;
template struct Codec<std::string>;
template struct Codec<Vector2>;
template struct Codec<Vector3>;
template struct Codec<Rect>;
template struct Codec<Color>;
template struct Codec<Json>;

std::optional<int> detail::ParseIntegerKey(std::string_view text) {
    int key = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, key);
    // The whole text must be the number: "-3" gives -3, while "", "12a", "+5" and values beyond an
    // int give nothing.
    return result.ec == std::errc() && result.ptr == end ? std::optional(key) : std::nullopt;
}

} // namespace kestrune
