/*
 * Converts between Unix seconds, local calendar time and one fixed text form, with std::tm as the
 * step between.
 */
#include "core/utility/DateTime.h"

#include <fmt/core.h>

#include <ctime>

namespace kestrune {
namespace {

DateTime FromParts(const std::tm& parts) {
    // std::tm counts years from 1900 and months from 0, so 126 and 2 become 2026 and March.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

} // namespace

DateTime DateTime::Now() {
    return FromUnixSeconds(std::time(nullptr));
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    const bool fits = localtime_r(&time, &parts) && parts.tm_year > -1900 && parts.tm_year < 10000 - 1900;
    return fits ? FromParts(parts) : DateTime();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::tm parts{};
    // strptime also takes looser text such as "2026-3-9 17:05:00"; writing the result out again
    // and comparing refuses it.
    if (!strptime(std::string(text).c_str(), "%Y-%m-%d %H:%M:%S", &parts) ||
        FromParts(parts).ToString() != text)
        return std::nullopt;
    return FromParts(parts);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

} // namespace kestrune
