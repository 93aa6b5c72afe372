#pragma once

#include <string>

namespace kestrune {

// Beside the folder of the executable, whatever the working directory is.
std::string DefaultAssetFolder();

// Makes the game known to the running engine and asks for the first scene.
void StartGame();

} // namespace kestrune
