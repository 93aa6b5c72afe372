#pragma once

#include "engine/Service.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace kestrune {

// The player's settings: whole numbers, floats and strings of any bytes by key, in one file of the data
// folder. Changes reach the file at Save, when the window loses the focus and when the engine stops.
class Preferences : public Service<Preferences> {
public:
    static constexpr std::string_view FileName = "Preferences.json";

    // A damaged file is set aside. Without a folder the values last only as long as the engine.
    explicit Preferences(const std::string& dataFolder);
    ~Preferences();

    static bool Has(std::string_view key);

    // Each answers the fallback when the key is missing or holds a value of another kind.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    // A value that is not finite deletes the key.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);

    static void Delete(std::string_view key);
    static void DeleteAll();

    // Writes the file if anything has changed. A failure is logged, and the next call tries again.
    static bool Save();

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    Values Read() const;
    bool Flush();

    std::string _path;
    Values _values;
    bool _hasChanged = false;
};

} // namespace kestrune
