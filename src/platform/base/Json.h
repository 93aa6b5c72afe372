#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrune {

// A JSON value whose objects keep the order of their members. It is deliberately small: the parser behind it
// is slow to compile and stays in one source file.
class Json {
public:
    struct Member;
    using Items = std::vector<Json>;
    using Members = std::vector<Member>;

    Json();
    explicit Json(bool value);
    explicit Json(int value);
    explicit Json(int64_t value);
    // Written with the fewest digits that read back as the same float.
    explicit Json(float value);
    explicit Json(double value);
    explicit Json(std::string value);
    explicit Json(const char* value);
    explicit Json(Items items);
    explicit Json(Members members);

    // Throws a DataError that starts with `source`.
    static Json Parse(std::string_view text, std::string_view source);
    std::string Dump(bool indented = false) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsNumber() const { return AsInteger() || std::holds_alternative<double>(_value); }

    // Each answers null when the value is of another kind.
    const bool* AsBool() const { return std::get_if<bool>(&_value); }
    const int64_t* AsInteger() const { return std::get_if<int64_t>(&_value); }
    const std::string* AsString() const { return std::get_if<std::string>(&_value); }
    const Items* AsItems() const { return std::get_if<Items>(&_value); }
    const Members* AsMembers() const { return std::get_if<Members>(&_value); }
    Items* AsItems() { return std::get_if<Items>(&_value); }
    Members* AsMembers() { return std::get_if<Members>(&_value); }
    // 0 when the value is no number.
    double Number() const;

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    // Replaces or appends a member; a value that is no object becomes an empty one first.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Items, Members> _value;
};

struct Json::Member {
    std::string key;
    Json value;
};

} // namespace kestrune
