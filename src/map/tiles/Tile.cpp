/*
 * Answers questions about one cell and dresses its tile when it starts. The answers come from the
 * tile's type, its flags and what is installed on it, so they change as traps and barricades come
 * and go. Start adapts light, spikes and portal to the type, then builds a gate on an entrance or
 * shapes the portal on an exit. Type, flags and position must therefore be set before it, and for
 * entrances and exits Field::Instance as well.
 */
#include "map/tiles/Tile.h"

#include "combat/traps/Trap.h"
#include "core/GameConstants.h"
#include "core/data/TilesetData.h"
#include "core/utility/Utility.h"
#include "engine/text/Format.h"
#include "map/Field.h"
#include "map/PrefabManager.h"
#include "map/objects/Decoration_Boulder.h"
#include "map/objects/Gate.h"

namespace kestrune {
namespace {

// The outer quarter of the cell on the side that the spikes face.
Rect StripFacing(Direction direction, Vector2 center) {
    // Measured from the centre, Up covers 0.06 to 0.12 above it, and Left covers 0.12 to 0.06 to
    // the left of it.
    constexpr float Half = 0.12f;
    constexpr float Depth = 0.06f;
    switch (direction) {
    case Direction::Left:
        return {center.x - Half, center.y - Half, Depth, GameConstants::TileHeight};
    case Direction::Up:
        return {center.x - Half, center.y + Depth, GameConstants::TileWidth, Depth};
    case Direction::Right:
        return {center.x + Depth, center.y - Half, Depth, GameConstants::TileHeight};
    default:
        return {center.x - Half, center.y - Half, GameConstants::TileWidth, Depth};
    }
}

} // namespace

void Tile::Describe(Fields& fields) {
    VisualObject::Describe(fields);
    fields.Add("_type", _type);
    fields.Add("_isPassable", _isPassable);
    fields.Add("_isHole", _isHole);
    fields.Add("_baseHeight", _baseHeight);
    fields.Add("_overlaySprite", _overlaySprite);
}

void Tile::SetRow(int row) {
    _row = row;
    // Only y moves here and only x in SetCol, so a tile is in place once both have run.
    SetY(Field::GetTilePosition(_row, _col).y);
}

void Tile::SetCol(int col) {
    _col = col;
    SetX(Field::GetTilePosition(_row, _col).x);
}

bool Tile::TakesTraps() const {
    // A boulder takes up its cell until it rolls; a torch leaves room.
    return !_isNearStartPoint && _type != TileType::Portal && !_isStartingPoint && !_isFinishPoint &&
           !dynamic_cast<const Decoration_Boulder*>(_installedDecoration.Get());
}

bool Tile::IsRallyPointAvailable() const {
    return !_isStartingPoint && (_type == TileType::Floor || _type == TileType::Rail);
}

bool Tile::IsFilled() const {
    return _type == TileType::Wall || _type == TileType::Obstacle || _trapInstallableBarricade ||
           (_installedTrap && _installedTrap->Type() == TrapType::Barricade);
}

bool Tile::HasShadow() const {
    // A trap or barricade casts a shadow only while it makes the cell impassable. An obstacle's
    // type alone casts none, although it makes IsFilled true.
    return _type == TileType::Wall || ((_installedTrap || _trapInstallableBarricade) && !_isPassable);
}

Vector2 Tile::CalcFallProjectionOffset(Vector2 unitPosition, float height) const {
    if (height >= 0.0f || _baseHeight >= 0.0f)
        return {};
    // With a base height of -2, a unit at -0.5 is shifted by 0.25 of its way to the tile's centre,
    // and at -2 by all of it. The check above also keeps the divisor from being zero.
    return (Position() - unitPosition) * (height / _baseHeight);
}

void Tile::Start() {
    if (_type == TileType::Lava && !Tileset->IsFluidLuminous()) {
        if (Object* const light = Owner().Find("Light"))
            light->SetActive(false);
    }
    if (_type == TileType::SpikedWall) {
        _useStuckIgnoreArea = true;
        _stuckIgnoreArea = StripFacing(Direction, Position());
    }
    // This must come before CheckDecorations, where ShapePortal shows the sprite again on an exit.
    // A portal tile that is no exit stays hidden.
    if (_type == TileType::Portal)
        _sprite->SetEnabled(false);
    CheckDecorations();
}

void Tile::CheckDecorations() {
    if (_isStartingPoint)
        BuildGate();
    if (_isFinishPoint)
        ShapePortal();
}

void Tile::BuildGate() {
    const auto [size, quarterTurns] = Field::Instance->IsGateTile(_row, _col);
    if (size == -1)
        return;
    // The gate hangs on this tile, so the tile's own turn is cleared first; otherwise it would add
    // to the gate's.
    Owner().SetLocalRotation(0.0f);
    _gate = Utility::Instantiate<Gate>(PrefabManager::GetGatePrefab(size), &Owner());
    _gate->SetPosition({});
    _gate->Owner().SetLocalRotation(90.0f * static_cast<float>(quarterTurns));
    _gate->Init("", *this, _gateIndex);
}

void Tile::ShapePortal() {
    const auto [shape, quarterTurns] = Field::Instance->GetPortalState(_row, _col);
    // Shapes up to 1 keep the picture that they have, while shape 2 takes portal_2_base.
    if (shape > 1)
        _sprite->SetPicture(Format("portal_{0}_base", shape));
    _sprite->SetEnabled(true);
    Object& picture = _sprite->Owner();
    picture.SetLocalRotation(picture.LocalRotation() + 90.0f * static_cast<float>(quarterTurns));
    if (shape == 2) {
        // The sprite is on the tile's own object, so its turn brings this step to the middle of the four
        // cells.
        const Vector2 halfTile{GameConstants::TileWidth * 0.5f, GameConstants::TileHeight * 0.5f};
        // The turn above must already be done: unturned, the step leads down and left, but after a
        // counterclockwise quarter turn it leads down and right.
        Owner().SetWorldPosition(Owner().WorldTransform().Apply(-halfTile));
    }
    if (shape > 1)
        _overlaySprite->Owner().SetActive(true);
}

} // namespace kestrune
