#include "map/terrain/Fluid.h"

#include "core/utility/Utility.h"
#include "engine/scene/Time.h"
#include "map/Field.h"

#include <algorithm>

namespace kestrune {
namespace {

Vector2 PixelsOf(int columns, int rows) {
    return {std::round(static_cast<float>(columns) * GameConstants::TileWidth * PixelsPerUnit),
            std::round(static_cast<float>(rows) * GameConstants::TileHeight * PixelsPerUnit)};
}

} // namespace

void Fluid::Describe(Fields& fields) {
    fields.Add("_distortionTransform", _distortionTransform);
    fields.Add("_interruptMaskTop", _interruptMaskTop);
    fields.Add("_interruptMaskRight", _interruptMaskRight);
    fields.Add("_sprites", _sprites);
}

void Fluid::Init(int minRow, int minCol, int maxRow, int maxCol, Object* parentTransform) {
    const int columns = maxCol - minCol + 1;
    const int rows = maxRow - minRow + 1;
    const Vector2 center =
        (Field::GetTilePosition(minRow, minCol) + Field::GetTilePosition(maxRow, maxCol)) * 0.5f;
    Owner().SetParent(parentTransform);
    // Each pool has a depth of its own.
    Owner().SetLocalPosition(center, Owner().LocalZ() + static_cast<float>(minCol * 100 + minRow) * 0.01f);
    // The sprites reach a tile beyond the group on every side, so that they may drift up to a tile up and to
    // the right. The masks keep what lies inside them and cut the pool off at the group's top and right
    // edges, where the drift would show; below and to the left the pool reaches past the group. So each
    // mask lies half a tile down or to the left of the pool's centre (the template places them).
    _interruptMaskTop->SetSize(PixelsOf(columns + 2, rows + 1));
    _interruptMaskRight->SetSize(PixelsOf(columns + 1, rows + 10));
    for (const Ref<TiledSprite>& sprite : _sprites)
        sprite->SetSize(PixelsOf(columns + 2, rows + 2));
}

void Fluid::Update() {
    const Vector2 moved = _distortionTransform->LocalPosition() + Vector2{1.0f, 0.5f} * Time::Delta();
    _distortionTransform->SetLocalPosition(
        {std::fmod(moved.x, GameConstants::TileWidth), std::fmod(moved.y, GameConstants::TileWidth)}, 0.0f);
}

void Field::UpdateLava() {
    std::unordered_set<int> checked;
    _tiles.ForEachCell([&](Cell cell) {
        Tile& tile = *_tiles[cell];
        if (!tile.IsHole() || checked.contains(tile.Hash()))
            return;
        const std::vector<Tile*> group = GetSameTileGroup(&tile, &checked);
        const auto rows = std::ranges::minmax(group, {}, &Tile::Row);
        const auto columns = std::ranges::minmax(group, {}, &Tile::Col);
        if (auto* pool = Utility::Instantiate<Fluid>(Template::Find("Prefab/Terrain/Fluid_Lava"), nullptr))
            pool->Init(rows.min->Row(), columns.min->Col(), rows.max->Row(), columns.max->Col(),
                       _fluidTransform.Get());
    });
}

} // namespace kestrune
