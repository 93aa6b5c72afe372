#pragma once

#include "bake/common/Source.h"
#include "bake/sound/Curve.h"

#include <functional>
#include <map>
#include <optional>
#include <span>

namespace kestrune::bake::sound {

// What each "$name" stands for inside a definition.
using Arguments = std::map<std::string, std::string, std::less<>>;

// The values that a setting may take.
struct Range {
    float low = 0.0f;
    float high = 0.0f;
};
constexpr Range Fraction{0.0f, 1.0f};
constexpr Range Amount{0.0f, 100.0f};
constexpr Range Duration{0.0f, 600.0f};
constexpr Range Hertz{0.01f, 100000.0f};
constexpr Range Interval{-48.0f, 48.0f};
constexpr Range LoudnessRange{-50.0f, -6.0f};
constexpr Range RoomRange{0.1f, 10.0f};

// The "key=value" words of one line. Whoever understands a key takes it, and what nobody took is a
// mistake in the source; so no list of keys has to be kept beside the code that reads them.
class Settings {
public:
    Settings(const Line& line, size_t firstWord, const Arguments& arguments = {});

    const Line& Where() const { return *_line; }
    bool Has(std::string_view key) const { return _values.contains(key); }
    void Set(const std::string& key, const std::string& value) { _values[key] = value; }

    std::optional<std::string> TakeText(std::string_view key);
    // Without a fallback the setting is required.
    float TakeNumber(std::string_view key, Range range, std::optional<float> fallback = {});
    Curve TakeCurve(std::string_view key, Range range, std::optional<float> fallback = {});
    void RefuseLeftovers() const;

private:
    const Line* _line;
    Arguments _values;
};

std::vector<std::string_view> Split(std::string_view text, char separator);

// A number, a fraction ("1/3"), a note's frequency ("F#3") or a product of those ("A4*1.5").
float ParseValue(const Line& line, std::string_view text);

// Reads "a,b@0.2,c". Points without a position are spread evenly between their neighbours.
Curve ParseCurve(const Line& line, std::string_view text,
                 const std::function<float(std::string_view)>& parseValue);

} // namespace kestrune::bake::sound
