/*
 * Reads and writes JSON by converting between Json and the nlohmann library. Parse feeds the
 * library's events to a Builder, which keeps the unfinished containers on a stack and moves each
 * finished value into the one around it. Dump goes the other way and copies the tree into a
 * library value. An object is a plain list of members searched from end to end, which keeps their
 * order and lets a parsed object hold the same key twice.
 */
#include "platform/base/Json.h"

#include "platform/base/DataError.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace kestrune {
namespace {

using Library = nlohmann::ordered_json;

// Values are copied and destroyed recursively, so a damaged file must not nest without end.
constexpr size_t MaxDepth = 128;

// Goes through the shortest text that reads back as the same float: 0.1f becomes the double 0.1,
// where a cast would give 0.10000000149011612 and Dump would write all of it.
double ShortestDouble(float value) {
    std::array<char, 32> text{};
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double result = 0.0;
    std::from_chars(text.data(), end, result);
    return result;
}

// Builds the tree from the parser's events.
class Builder final : public Library::json_sax_t {
public:
    Json root;
    // Empty until something goes wrong; Open takes its answer from that. An event that answers
    // false ends the parse.
    std::string problem;

    bool null() override { return Put(Json()); }
    bool boolean(bool value) override { return Put(Json(value)); }
    bool number_integer(int64_t value) override { return Put(Json(value)); }
    bool number_unsigned(uint64_t value) override {
        // 9223372036854775807 is the last to stay an integer. One more no longer fits int64_t and
        // becomes a double, at the cost of exact digits.
        const bool fits = value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        return Put(fits ? Json(static_cast<int64_t>(value)) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Put(Json(value)); }
    bool string(std::string& value) override { return Put(Json(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json(Json::Members())); }
    bool start_array(size_t) override { return Open(Json(Json::Items())); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The null stands in until the value arrives, and Put relies on this member being the
        // last.
        _open.back().AsMembers()->push_back({std::move(name), Json()});
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        // The library's messages begin with an error code in square brackets, which is dropped.
        problem = message.substr(message.find("] ") + 2);
        return false;
    }

private:
    bool Open(Json container) {
        // The container is counted once it is on the stack, so 128 levels pass and the 129th ends
        // the parse.
        _open.push_back(std::move(container));
        if (_open.size() > MaxDepth)
            problem = "values are nested too deeply";
        return problem.empty();
    }

    bool Close() {
        // Taken off the stack first, so that Put sees the container around it. Moving containers
        // only when complete avoids pointers into vectors that still grow.
        Json container = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(container));
    }

    // The innermost open container takes the value, a list at its end and an object in the member
    // that key has just added. With none open, the value is the root.
    bool Put(Json&& value) {
        if (_open.empty())
            root = std::move(value);
        else if (Json::Items* items = _open.back().AsItems())
            items->push_back(std::move(value));
        else
            _open.back().AsMembers()->back().value = std::move(value);
        return true;
    }

    std::vector<Json> _open;
};

Library ToLibrary(const Json& json) {
    if (const bool* flag = json.AsBool())
        return *flag;
    // Must come before IsNumber, which is true for integers too: as doubles, those beyond 2 to the
    // 53rd could lose digits.
    if (const int64_t* integer = json.AsInteger())
        return *integer;
    if (json.IsNumber())
        return json.Number();
    if (const std::string* text = json.AsString())
        return *text;
    if (const Json::Items* items = json.AsItems()) {
        Library result = Library::array();
        for (const Json& item : *items)
            result.push_back(ToLibrary(item));
        return result;
    }
    if (const Json::Members* members = json.AsMembers()) {
        Library result = Library::object();
        // Of two equal keys the later value wins, as in Find, but at the place of the first: a=1,
        // b=2, a=3 is written as a=3, b=2.
        for (const auto& [key, value] : *members)
            result[key] = ToLibrary(value);
        return result;
    }
    return nullptr;
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(int64_t{value}) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(float value) : _value(ShortestDouble(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(Items items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}

Json Json::Parse(std::string_view text, std::string_view source) {
    Builder builder;
    // Anything but white space after the first value is an error too.
    if (!Library::sax_parse(text, &builder))
        throw DataError(fmt::format("{}: {}", source, builder.problem));
    return std::move(builder.root);
}

std::string Json::Dump(bool indented) const {
    // An indent of -1 puts everything on one line. Bytes that are not valid UTF-8 come out as the
    // replacement character; by default the library would throw.
    return ToLibrary(*this).dump(indented ? 2 : -1, ' ', false, Library::error_handler_t::replace);
}

double Json::Number() const {
    if (const int64_t* integer = AsInteger())
        return static_cast<double>(*integer);
    const double* real = std::get_if<double>(&_value);
    return real ? *real : 0.0;
}

const Json* Json::Find(std::string_view key) const {
    const Members* members = AsMembers();
    if (!members)
        return nullptr;
    // From the back, so that the last of two equal keys holds.
    for (size_t i = members->size(); i-- > 0;) {
        if ((*members)[i].key == key)
            return &(*members)[i].value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

Json& Json::Set(std::string_view key, Json value) {
    // Among equal keys this is the last one, the same that a reader gets.
    if (Json* existing = Find(key))
        return *existing = std::move(value);
    if (!AsMembers())
        _value = Members();
    // The reference points into the member list, so adding another member can invalidate it.
    return AsMembers()->emplace_back(Member{std::string(key), std::move(value)}).value;
}

void Json::Erase(std::string_view key) {
    // Every member with the key has to go, or an earlier duplicate would turn up in Find.
    if (Members* members = AsMembers())
        std::erase_if(*members, [key](const Member& member) { return member.key == key; });
}

} // namespace kestrune
