#pragma once

#include "bake/common/Image.h"

#include <string_view>

namespace kestrune::bake {

// Captions for contact sheets, in a built-in font of 3 x 5 capitals, digits and a few signs.
constexpr int LabelHeight = 5;

int LabelWidth(std::string_view text, int scale = 1);
void DrawLabel(Image& image, int left, int top, std::string_view text, Rgba colour, int scale = 1);

} // namespace kestrune::bake
