#pragma once

#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestrune {

class Sprite;
class Texture;
struct FieldData;

// The small picture of a level, inside a black frame of one cell, shown beside a stage's description. Each
// cell is drawn as a tiny tile in the colours of the stage's tileset; a level whose tileset has no pictures
// takes one plain colour a kind of ground. Each drawing replaces the last.
class MapPreview : public Component {
public:
    // The texels a side of one cell.
    static constexpr int TexelsPerCell = 4;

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
    const Texture* PreviewTexture() const { return _previewTexture.get(); }

private:
    Ref<Sprite> _renderer;
    std::string _rootFolder;
    std::string _level;
    int _width = 0;
    int _height = 0;
    std::shared_ptr<Texture> _previewTexture;
};

} // namespace kestrune
