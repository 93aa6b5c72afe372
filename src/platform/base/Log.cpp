/*
 * Writes lines to the standard error stream and collects the errors until they are taken. The list
 * and the tracing flag are shared without a lock.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace kestrune::Log {
namespace {

std::vector<std::string> errors;
bool isTracing = false;

} // namespace

void Debug(std::string_view line) {
    // Not through fmt, which throws when the stream is closed.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Error(std::string_view message) {
    // Only errors not yet taken are compared, so after TakeErrors the same message is printed
    // again.
    if (std::ranges::find(errors, message) != errors.end())
        return;
    errors.emplace_back(message);
    Debug("error: " + errors.back());
}

void Trace(std::string_view what, std::string_view name) {
    if (isTracing)
        Debug(std::string(what) + " " + std::string(name));
}

void SetTracing(bool isOn) {
    isTracing = isOn;
}

std::vector<std::string> TakeErrors() {
    return std::exchange(errors, {});
}

} // namespace kestrune::Log
