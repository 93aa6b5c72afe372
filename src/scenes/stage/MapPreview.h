#pragma once

#include "engine/scene/Object.h"

#include <string>
#include <string_view>

namespace kestrune {

// The one-pixel-per-cell picture of a level, shown beside a stage's description. For now it only remembers
// which level it was asked to draw.
class MapPreview : public Component {
public:
    // A level of the game's own.
    void DrawPreview(std::string_view level);
    // A level in a custom map's folder.
    void DrawPreview(std::string_view rootFolder, std::string_view level);

    const std::string& Level() const { return _level; }
    const std::string& RootFolder() const { return _rootFolder; }

private:
    std::string _rootFolder;
    std::string _level;
};

} // namespace kestrune
