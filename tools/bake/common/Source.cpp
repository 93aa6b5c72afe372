/*
 * Turns text files into numbered lines of words and converts single words to numbers. Each problem
 * is raised as a SourceError that names the file and, where a line is at fault, its number, so the
 * bakers need no error codes.
 */
#include "bake/common/Source.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kestrune::bake {
namespace {

template <class Number>
Number ParseNumber(const Line& line, std::string_view word, std::string_view expected) {
    Number value{};
    const char* const end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // The whole word must be used up: "12x" stops at the x and fails, and so does "12.5" when a
    // whole number is expected. A number too large for its type fails as well.
    if (result.ec != std::errc() || result.ptr != end)
        line.Fail(fmt::format("\"{}\" is not {}", word, expected));
    return value;
}

} // namespace

void Line::Fail(std::string_view problem) const {
    throw SourceError(fmt::format("{}:{}: {}", file, number, problem));
}

const std::string& Line::Word(size_t index) const {
    // Turns a missing word into a message about the line, so callers can ask for any index without
    // checking the count.
    if (index >= words.size())
        Fail("the line ends too early");
    return words[index];
}

int Line::ToInt(std::string_view word) const {
    return ParseNumber<int>(*this, word, "a whole number");
}

float Line::ToFloat(std::string_view word) const {
    return ParseNumber<float>(*this, word, "a number");
}

std::vector<Line> SplitLines(std::string_view text, const std::string& file) {
    std::vector<Line> lines;
    std::istringstream input{std::string(text)};
    std::string raw;
    // The number goes up for dropped lines too, so it matches what an editor shows.
    for (int number = 1; std::getline(input, raw); ++number) {
        // Without a comment, find returns npos and substr keeps the whole line.
        std::istringstream words(raw.substr(0, raw.find("//")));
        // Only a leading space counts as indentation; a tab does not.
        Line line{.file = file, .number = number, .isIndented = raw.starts_with(' ')};
        line.words.assign(std::istream_iterator<std::string>(words), {});
        if (!line.words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<Line> ReadLines(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input)
        throw SourceError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << input.rdbuf();
    return SplitLines(text.str(), file.string());
}

std::vector<std::filesystem::path> FindSources(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // A missing folder counts as one without sources and is not an error.
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    }
    // Directory iteration has no specified order.
    std::ranges::sort(files);
    return files;
}

} // namespace kestrune::bake
