#pragma once

#include "bake/sprites/Sprite.h"

namespace kestrune::bake {

// The exported sprites packed onto pages, and the JSON text that tells where each one lies.
struct Atlas {
    std::vector<Image> pages;
    std::string index;
};

Atlas PackAtlas(const std::vector<Sprite>& sprites, int largestSide = 2048);
std::string PageName(size_t page);

} // namespace kestrune::bake
