#include "scenes/stage/MapPreview.h"

#include "engine/drawing/Sprite.h"
#include "engine/drawing/Texture.h"
#include "map/level/FieldData.h"

#include <memory>
#include <vector>

namespace kestrune {
namespace {

// Half the interface's density, so that a cell shows as two pixels before the preview is scaled.
constexpr float PreviewPixelsPerUnit = 50.0f;

Pixel Opaque(float r, float g, float b) {
    const auto channel = [](float value) { return static_cast<uint8_t>(value * 255.0f + 0.5f); };
    return {channel(r), channel(g), channel(b), 255};
}

// Floors in sand, walls dark, exits red, entrances yellow.
Pixel ColorOf(char symbol) {
    switch (symbol) {
    case '0':
        return Opaque(0.8f, 0.7f, 0.5f);
    case 'A':
    case 'B':
    case 'C':
    case 'D':
        return Opaque(1.0f, 1.0f, 0.0f);
    case '3':
    case '7':
    case '8':
    case '9':
        return Opaque(1.0f, 0.0f, 0.0f);
    case '6':
        return Opaque(0.5f, 0.5f, 0.5f);
    case '2':
        return Opaque(0.1f, 0.1f, 0.1f);
    case '>':
    case '<':
    case '^':
    case 'V':
        return Opaque(0.6f, 0.5f, 0.3f);
    default:
        return Opaque(0.35f, 0.2f, 0.05f);
    }
}

} // namespace

void MapPreview::Describe(Fields& fields) {
    fields.Add("_renderer", _renderer);
}

void MapPreview::DrawPreview(std::string_view level) {
    DrawPreview({}, level);
}

void MapPreview::DrawPreview(std::string_view rootFolder, std::string_view level) {
    _rootFolder = rootFolder;
    _level = level;
    if (_level.empty())
        return;
    DrawPreview(_rootFolder.empty() ? FieldData::Load(_level) : FieldData::Load(_rootFolder, _level));
}

void MapPreview::DrawPreview(const FieldData& fieldData) {
    _width = fieldData.Width();
    _height = fieldData.Height();
    const int width = _width + 2;
    const int height = _height + 2;
    std::vector<Pixel> pixels(static_cast<size_t>(width * height), Opaque(0.0f, 0.0f, 0.0f));
    for (int k = 0; k < _height; ++k) {
        const std::string& row = fieldData.Field[static_cast<size_t>(k)];
        // The first row is the top one; the texture counts its rows from the bottom, under the frame.
        const int y = _height - k;
        for (int c = 0; c < _width && c < std::ssize(row); ++c)
            pixels[static_cast<size_t>(y * width + c + 1)] = ColorOf(row[static_cast<size_t>(c)]);
    }
    auto texture = std::make_shared<Texture>(width, height);
    texture->Write(0, 0, width, height, pixels);
    if (_renderer)
        _renderer->SetTexture(std::move(texture), {0.5f, 0.5f}, PreviewPixelsPerUnit);
}

} // namespace kestrune
