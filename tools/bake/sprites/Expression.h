#pragma once

#include "bake/common/Source.h"

#include <map>

namespace kestrune::bake {

using Variables = std::map<std::string, std::string, std::less<>>;

// Replaces every "{name}" in the word by that variable, and every "{sum}" by its value as a whole number.
std::string Substitute(const Line& line, std::string word, const Variables& variables);

} // namespace kestrune::bake
