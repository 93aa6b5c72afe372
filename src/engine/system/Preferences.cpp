#include "engine/system/Preferences.h"

#include "engine/data/Codec.h"
#include "platform/base/Log.h"
#include "platform/files/Files.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace kestrune {
namespace {

constexpr char EscapeMark = '%';
constexpr size_t EscapeDigits = 2;

// JSON holds only valid UTF-8, so every byte that is not plain ASCII is written as in "%00".
std::string Escape(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        if (byte >= ' ' && byte <= '~' && byte != EscapeMark)
            text += byte;
        else
            text += fmt::format("{}{:02X}", EscapeMark, static_cast<unsigned char>(byte));
    }
    return text;
}

std::string Unescape(std::string_view text, const JsonReader& reader) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (text[i] == EscapeMark) {
            const std::string_view digits = text.substr(i + 1, EscapeDigits);
            const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
            if (static_cast<size_t>(end - digits.data()) != EscapeDigits)
                reader.Fail("broken escape");
            i += EscapeDigits;
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

template <class Number>
Number ReadNumber(const Json& json, JsonReader& reader) {
    Number number{};
    Codec<Number>::Read(json, number, reader);
    return number;
}

Json ToStored(const std::string& bytes) {
    return Json(Escape(bytes));
}

Json ToStored(OneOf<int, float> auto number) {
    return Json(number);
}

} // namespace

Preferences::Preferences(const std::string& dataFolder) {
    if (dataFolder.empty())
        return;
    _path = dataFolder + "/" + std::string(FileName);
    if (!platform::Files::FileExists(_path))
        return;
    try {
        _values = Read();
    } catch (const DataError& error) {
        const auto keptAs = platform::Files::SetAside(_path);
        Log::Debug(fmt::format("{}; using the default settings{}", error.what(),
                               keptAs ? " and keeping the file as " + *keptAs : ""));
    }
}

Preferences::~Preferences() {
    Flush();
}

bool Preferences::Has(std::string_view key) {
    return Get()._values.contains(key);
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Get().Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    // Whoever edits the file by hand writes 1 for 1.0.
    if (const int* whole = Get().Find<int>(key))
        return static_cast<float>(*whole);
    const float* value = Get().Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Get().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Get().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (std::isfinite(value))
        Get().Set(key, value);
    else
        Delete(key);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Get().Set(key, std::move(value));
}

void Preferences::Delete(std::string_view key) {
    Get()._hasChanged |= Get()._values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    Get()._hasChanged |= !Get()._values.empty();
    Get()._values.clear();
}

bool Preferences::Save() {
    return Get().Flush();
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    _hasChanged |= isNew || entry->second != value;
    entry->second = std::move(value);
}

Preferences::Values Preferences::Read() const {
    JsonReader reader(_path);
    const std::optional<std::string> text = platform::Files::Read(_path);
    if (!text)
        reader.Fail("cannot be read");

    Values values;
    const Json stored = Json::Parse(*text, _path);
    for (const auto& [key, json] : reader.Members(stored)) {
        const JsonReader::Step step(reader, key);
        Value& value = values[Unescape(key, reader)];
        if (json.AsInteger())
            value = ReadNumber<int>(json, reader);
        else if (json.IsNumber())
            value = ReadNumber<float>(json, reader);
        else
            value = Unescape(reader.String(json), reader);
    }
    return values;
}

bool Preferences::Flush() {
    if (!_hasChanged || _path.empty())
        return true;
    Json::Members members;
    for (const auto& [key, value] : _values)
        members.push_back({Escape(key), std::visit([](const auto& held) { return ToStored(held); }, value)});

    _hasChanged = !platform::Files::Write(_path, Json(std::move(members)).Dump(true) + "\n");
    if (_hasChanged)
        Log::Debug(_path + ": the settings could not be written");
    return !_hasChanged;
}

} // namespace kestrune
