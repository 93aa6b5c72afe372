#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's only output besides picture and sound; every line goes to the standard error stream.
namespace kestrune::Log {

// A plain line about something that is not a fault of ours.
void Debug(std::string_view line);

// A fault in the code or the content. The game plays on; tests and playtests fail. A message that was
// logged before is not repeated, so that a fault in a per-frame callback cannot flood the log.
void Error(std::string_view message);

// Says that something happened ("scene Title"), but only while tracing is on.
void Trace(std::string_view what, std::string_view name);
void SetTracing(bool isOn);

// The errors since the previous call.
std::vector<std::string> TakeErrors();

} // namespace kestrune::Log
