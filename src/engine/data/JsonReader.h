#pragma once

#include "platform/base/DataError.h"
#include "platform/base/Json.h"

#include <string>
#include <string_view>

namespace kestrune {

class Component;

// Our own assets are read strictly: an unknown key is a typing error. Stored player data is read leniently:
// unknown keys are skipped and a null counts as empty. A value of the wrong kind fails in both.
enum class Strictness { Strict, Lenient };

// Keeps track of where in which file a value is being read, so that every complaint can name the place.
class JsonReader {
public:
    // Descends to a member or an item for as long as it lives.
    class Step {
    public:
        Step(JsonReader& reader, std::string_view key);
        Step(JsonReader& reader, size_t index);
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step() { _reader._path.resize(_length); }

    private:
        JsonReader& _reader;
        size_t _length;
    };

    explicit JsonReader(std::string source, Strictness strictness = Strictness::Strict);

    bool IsLenient() const { return _strictness == Strictness::Lenient; }

    // Throws a DataError: "<source>: <path>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;
    // Fails with: unknown <what> "<name>".
    [[noreturn]] void FailUnknown(std::string_view what, std::string_view name) const;

    // Each fails when the value is of another kind.
    const std::string& String(const Json& json) const;
    const Json::Items& Items(const Json& json) const;
    const Json::Members& Members(const Json& json) const;

    // While a template is loaded, the component whose fields are being read; references start from it.
    Component* component = nullptr;

private:
    std::string _source;
    std::string _path;
    Strictness _strictness;
};

} // namespace kestrune
