/*
 * Expands the sprite names of a scene file into a list of pictures. An entry may hold a run of
 * numbers in braces and end in a star with a number of copies, as in "spark{1..3}*2", which gives
 * spark1, spark1, spark2, spark2, spark3, spark3.
 */
#include "engine/drawing/PictureList.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr size_t NotFound = std::string_view::npos;
constexpr std::string_view RunMark = "..";

int ParseNumber(std::string_view text, int least, const JsonReader& reader) {
    const std::optional<int> number = detail::ParseIntegerKey(text);
    // The number is read right after this, which relies on Fail not returning.
    if (!number || *number < least)
        reader.Fail(fmt::format("expected a number from {} up, not \"{}\"", least, text));
    return *number;
}

void AddEntry(std::string_view entry, PictureList& pictures, const JsonReader& reader) {
    const size_t star = entry.rfind('*');
    const int copies = star == NotFound ? 1 : ParseNumber(entry.substr(star + 1), 1, reader);
    const auto add = [&](std::string_view name) {
        const Picture* picture = Atlas::Find(name);
        if (!picture)
            reader.FailUnknown("sprite", name);
        // Copies are repeated entries, so they make a picture more likely where one is picked at
        // random.
        pictures.insert(pictures.end(), static_cast<size_t>(copies), picture);
    };

    const std::string_view name = entry.substr(0, star);
    const size_t open = name.find('{');
    // Each search starts where the last one ended, and one that starts at NotFound finds nothing.
    // A single test of the closing brace therefore covers all three marks, and a name without a
    // full run is taken as it stands.
    const size_t mark = name.find(RunMark, open);
    const size_t close = name.find('}', mark);
    if (close == NotFound) {
        add(name);
        return;
    }
    const auto numberBetween = [&](size_t from, size_t to) {
        return ParseNumber(name.substr(from, to - from), 0, reader);
    };
    const int first = numberBetween(open + 1, mark);
    const int last = numberBetween(mark + RunMark.size(), close);
    // Runs go either way and include both ends: {3..1} gives 3, 2, 1, and {2..2} gives just 2.
    for (int number = first;; number += first < last ? 1 : -1) {
        add(fmt::format("{}{}{}", name.substr(0, open), number, name.substr(close + 1)));
        if (number == last)
            return;
    }
}

} // namespace

void Codec<PictureList>::Read(const Json& json, PictureList& pictures, JsonReader& reader) {
    // What is read replaces the earlier list instead of adding to it.
    pictures.clear();
    if (const std::string* entry = json.AsString()) {
        AddEntry(*entry, pictures, reader);
        return;
    }
    for (const Json& entry : reader.Items(json))
        AddEntry(reader.String(entry), pictures, reader);
}

} // namespace kestrune
