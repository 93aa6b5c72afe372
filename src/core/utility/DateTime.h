#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// A moment of local time. Its text is "2026-03-09 17:05:00" in every language, so that a stored one can
// always be read back.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime Now();
    // The earliest moment for a count that lies outside the years 1 to 9999.
    static DateTime FromUnixSeconds(int64_t seconds);
    static std::optional<DateTime> Parse(std::string_view text);

    std::string ToString() const;
    bool operator==(const DateTime&) const = default;
};

} // namespace kestrune
