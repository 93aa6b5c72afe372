#include "map/objects/Decoration_Boulder.h"

#include "battle/GameManager.h"
#include "combat/projectiles/Projectile.h"
#include "core/GameConstants.h"
#include "core/utility/Utility.h"
#include "engine/physics/Collider.h"
#include "map/Field.h"
#include "map/PrefabManager.h"

namespace kestrune {
namespace {

// The traps whose ranges the freed cell may lengthen: three cells every way.
constexpr int RangeReach = 3;

Direction DirectionOfRotation(int rotation) {
    switch (rotation) {
    case 90:
        return Direction::Left;
    case 180:
        return Direction::Up;
    case 270:
        return Direction::Right;
    default:
        return Direction::Down;
    }
}

} // namespace

void Decoration_Boulder::Describe(Fields& fields) {
    Decoration::Describe(fields);
    fields.Add("_collider", _collider);
    fields.Add("_stoneSprite", _stoneSprite);
}

void Decoration_Boulder::Init(int row, int col, int rotation) {
    _row = row;
    _col = col;
    _fireDirection = DirectionOfRotation(rotation);
    // Drawn among the units by its depth, as they are.
    SetPosition(Position());
    // Only the rut shows the way it rolls; the stone keeps its light from the top left.
    if (Sprite* const stone = _stoneSprite.Get())
        stone->Owner().SetWorldRotation(0.0f);
    if (Field* const field = Field::Instance.Get()) {
        if (Tile* const tile = field->GetTile(row, col)) {
            _wasPassable = tile->_isPassable;
            tile->_isPassable = false;
        }
    }
}

bool Decoration_Boulder::OnClick() {
    const Template* const prefab = PrefabManager::GetProjectilePrefab(ProjectileType::Boulder);
    if (auto* const boulder = Utility::Instantiate<Projectile>(prefab, nullptr))
        boulder->Init(Owner().WorldPosition(), GameConstants::DirectionVector(_fireDirection).Normalized(),
                      _collider.Get(), GameConstants::DamageSourceIndex_Boulder);
    GameConstants::PlaySFX("boulder_roll", Owner().WorldPosition());

    if (Field* const field = Field::Instance.Get()) {
        if (Tile* const tile = field->GetTile(_row, _col)) {
            // A boulder set on a wall by mistake leaves a wall behind.
            tile->_isPassable = _wasPassable;
            tile->_installedDecoration = nullptr;
        }
        field->UpdateFlowField(true, true);
        field->UpdateTrapRangeInArea(_col - RangeReach, _row + RangeReach, _col + RangeReach,
                                     _row - RangeReach);
    }
    if (GameManager* const battle = GameManager::Instance.Get())
        battle->MarkBoulderUsed();
    // Its collider must not stop the units that now walk through the cell.
    if (Collider* const collider = _collider.Get())
        collider->SetEnabled(false);
    Owner().Destroy();
    return true;
}

} // namespace kestrune
