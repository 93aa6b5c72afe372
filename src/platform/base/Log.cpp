#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace kestrune::Log {
namespace {

std::vector<std::string> errors;

} // namespace

void Debug(std::string_view line) {
    // Not through fmt, which throws when the stream is closed.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Error(std::string_view message) {
    if (std::ranges::find(errors, message) != errors.end())
        return;
    errors.emplace_back(message);
    Debug("error: " + errors.back());
}

std::vector<std::string> TakeErrors() {
    return std::exchange(errors, {});
}

} // namespace kestrune::Log
