#pragma once

#include <string>

// What the game asks of the player's desktop besides a window.
namespace kestrune::platform::Desktop {

// The locale that the player reads messages in, such as "zh_TW.UTF-8"; empty when none is set.
std::string Locale();

// Hands the address to the program that the desktop has for it; no shell is involved.
bool Open(const std::string& address);

} // namespace kestrune::platform::Desktop
