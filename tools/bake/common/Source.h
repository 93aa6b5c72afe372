#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::bake {

// One line of a text source under art/, split at blanks. It knows where it came from, so that every
// complaint about it names file and line.
struct Line {
    std::string file;
    int number = 0;
    bool isIndented = false;
    std::vector<std::string> words;

    [[noreturn]] void Fail(std::string_view problem) const;
    const std::string& Word(size_t index) const;
    int ToInt(std::string_view word) const;
    float ToFloat(std::string_view word) const;
};

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Blank lines and comments, which run from "//" to the end of the line, are dropped.
std::vector<Line> SplitLines(std::string_view text, const std::string& file);
std::vector<Line> ReadLines(const std::filesystem::path& file);

// Every ".txt" file below the folder, sorted so that a bake is repeatable.
std::vector<std::filesystem::path> FindSources(const std::filesystem::path& folder);

} // namespace kestrune::bake
