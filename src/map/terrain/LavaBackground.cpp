/*
 * Fits two tiled layers of liquid to the map and keeps them moving. ShowUnder sets their pictures,
 * size and glow, or only switches the owner off when the tileset names no base texture. Update
 * then advances each layer's own offset, so the two drift apart.
 */
#include "map/terrain/LavaBackground.h"

#include "core/data/TilesetData.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "map/Field.h"

namespace kestrune {
namespace {

constexpr float BaseSecondsPerTile = 6.0f;
constexpr float OverlaySecondsPerTile = 10.0f;

void Flow(Sprite& layer, float& offset, float secondsPerTile) {
    // fmod drops whole tiles, so the offset stays below 1 however long the map runs. At 60 frames
    // a second the base layer gains about 0.0167 / 6 = 0.0028 a frame, and the random factor
    // varies this by up to a fifth either way.
    offset = std::fmod(offset + Time::Delta() * Random::Range(0.8f, 1.2f) / secondsPerTile, 1.0f);
    layer.GetMaterial().flow = {offset, offset};
}

} // namespace

void LavaBackground::Describe(Fields& fields) {
    fields.Add("_baseObject", _baseObject);
    fields.Add("_overlayObject", _overlayObject);
}

void LavaBackground::ShowUnder(const Field& field) {
    const std::string& base = Tile::Tileset->GetFluidBaseTextureName();
    Owner().SetActive(!base.empty());
    if (base.empty())
        return;
    SetSprite(base, Tile::Tileset->GetFluidOverlayTextureName());
    Init(static_cast<float>(field.Width()), static_cast<float>(field.Height()));
    _baseObject->SetGlows(Tile::Tileset->IsFluidLuminous());
    _overlayObject->SetGlows(Tile::Tileset->IsFluidLuminous());
}

void LavaBackground::SetSprite(std::string_view baseSpriteName, std::string_view overlaySpriteName) {
    _baseObject->SetPicture(baseSpriteName);
    _overlayObject->SetPicture(overlaySpriteName);
}

void LavaBackground::Init(float width, float height) {
    const Vector2 size{GameConstants::TileWidth * width, GameConstants::TileHeight * height};
    // Whole pixels, or the layers would sit half a pixel off the map.
    const Vector2 pixels{std::round(size.x * PixelsPerUnit), std::round(size.y * PixelsPerUnit)};
    _baseObject->SetSize(pixels);
    _overlayObject->SetSize(pixels);
    Owner().SetLocalPosition(size * 0.5f);
}

void LavaBackground::Update() {
    Flow(*_baseObject, _baseOffset, BaseSecondsPerTile);
    Flow(*_overlayObject, _overlayOffset, OverlaySecondsPerTile);
}

} // namespace kestrune
