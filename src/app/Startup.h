#pragma once

#include <string>

namespace kestrune {

// Beside the folder of the executable, whatever the working directory is.
std::string DefaultAssetFolder();

// Reads the fonts, texts and pooled sounds, so that a missing or broken one stops the start with its name
// instead of showing in the middle of a battle.
void PreloadAssets();

// Makes the game known to the running engine and asks for the first scene.
void StartGame();

} // namespace kestrune
