#include "scenes/stage/MapPreview.h"

namespace kestrune {

void MapPreview::DrawPreview(std::string_view level) {
    DrawPreview({}, level);
}

void MapPreview::DrawPreview(std::string_view rootFolder, std::string_view level) {
    _rootFolder = rootFolder;
    _level = level;
}

} // namespace kestrune
