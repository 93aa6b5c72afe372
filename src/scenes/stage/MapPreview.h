#pragma once

#include "engine/scene/Object.h"

#include <string>
#include <string_view>

namespace kestrune {

class Sprite;
struct FieldData;

// The one-pixel-per-cell picture of a level, inside a black frame of one pixel, shown beside a stage's
// description. Each drawing replaces the last.
class MapPreview : public Component {
public:
    // The sprite that shows the picture, "_renderer".
    void Describe(Fields& fields) override;

    // A level of the game's own.
    void DrawPreview(std::string_view level);
    // A level in a custom map's folder.
    void DrawPreview(std::string_view rootFolder, std::string_view level);
    // Rows of other lengths than the first are cut or padded to it.
    void DrawPreview(const FieldData& fieldData);

    const std::string& Level() const { return _level; }
    const std::string& RootFolder() const { return _rootFolder; }
    // The cells of the level last drawn, without the frame.
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    Ref<Sprite> _renderer;
    std::string _rootFolder;
    std::string _level;
    int _width = 0;
    int _height = 0;
};

} // namespace kestrune
