#include "engine/data/JsonReader.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

template <class T>
const T& Expect(const JsonReader& reader, const Json& json, const T* value, std::string_view problem) {
    static const T empty;
    if (value)
        return *value;
    if (json.IsNull() && reader.IsLenient())
        return empty;
    reader.Fail(problem);
}

} // namespace

JsonReader::Step::Step(JsonReader& reader, std::string_view key)
    : _reader(reader), _length(reader._path.size()) {
    if (_length > 0)
        reader._path += '/';
    reader._path += key;
}

JsonReader::Step::Step(JsonReader& reader, size_t index) : Step(reader, std::to_string(index)) {}

JsonReader::JsonReader(std::string source, Strictness strictness)
    : _source(std::move(source)), _strictness(strictness) {}

void JsonReader::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}{}{}", _source, _path, _path.empty() ? "" : ": ", problem));
}

void JsonReader::FailUnknown(std::string_view what, std::string_view name) const {
    Fail(fmt::format("unknown {} \"{}\"", what, name));
}

const std::string& JsonReader::String(const Json& json) const {
    return Expect(*this, json, json.AsString(), "expected a text");
}

const Json::Items& JsonReader::Items(const Json& json) const {
    return Expect(*this, json, json.AsItems(), "expected a list");
}

const Json::Members& JsonReader::Members(const Json& json) const {
    return Expect(*this, json, json.AsMembers(), "expected an object");
}

} // namespace kestrune
