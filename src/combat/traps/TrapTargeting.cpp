// The trap's facing, its two rectangles and how walls cut them, the range test and targets, projectiles
// along the facing, and the range indicator.
#include "combat/projectiles/Projectile.h"
#include "combat/traps/Trap.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/utility/Utility.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Pool.h"
#include "map/Field.h"
#include "map/PrefabManager.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/rings/TrapMenu.h"
#include "ui/hud/rings/TrapRange.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr float HalfTile = GameConstants::TileWidth / 2.0f;

// A vector given for a trap facing down, turned to the facing of the rectangles.
Vector2 TurnCorner(Vector2 corner, Direction direction) {
    switch (direction) {
    case Direction::Down:
        return corner;
    case Direction::Left:
        // Left and Right swap the axes: a corner at (8, -48) becomes (-48, 8) for Left and (48,
        // -8) for Right. The two corners may trade sides, so do not rely on the first one being
        // the upper left.
        return {corner.y, corner.x};
    case Direction::Up:
        return {corner.x, -corner.y};
    case Direction::Right:
        return {-corner.y, -corner.x};
    default:
        return corner;
    }
}

// Cuts one edge back to the near side of the first tile on the way that neither walks nor falls. `isColumn`
// steps along the trap's row, else along its column.
float ClipEdge(float value, const Field& field, Cell cell, bool isColumn) {
    // An edge within the trap's own tile cannot be cut by a neighbour.
    if (std::abs(value) <= HalfTile)
        return value;
    const int sign = value > 0.0f ? 1 : -1;
    // The walk ends at the map's edge, so a range from a template that reaches past it, however far, steps
    // only that far.
    const float reach = std::ceil((std::abs(value) - HalfTile) / GameConstants::TileWidth);
    // Capping while still in floating point matters, since converting a float too large for an int
    // is undefined.
    const auto edge = static_cast<float>(std::max(field.Width(), field.Height()) + 1);
    const int steps = static_cast<int>(reach < edge ? reach : edge);
    // With a tile width of T, an edge at 2.5T checks two tiles. If the second one blocks, the edge
    // moves back to 1.5T; if the first one does, to 0.5T. Negative edges work the same way with
    // the sign turned.
    for (int k = 0; k < steps; ++k) {
        const int offset = sign * (k + 1);
        const Tile* const tile = isColumn ? field.GetTile(cell.row, cell.col + offset)
                                          : field.GetTile(cell.row + offset, cell.col);
        // A missing tile blocks like a wall, while a hole lets the range pass.
        if (!tile || !(tile->_isPassable || tile->IsHole()))
            return (static_cast<float>(k) + 0.5f) * static_cast<float>(sign) * GameConstants::TileWidth;
    }
    return value;
}

} // namespace

// Turns the rectangles as they stand, not the template's, so it should run once per trap: Left
// twice would swap the axes back again. After Start it would also miss the stored originals, and
// the next clipping would undo the turn.
void Trap::SetDirection(kestrune::Direction direction) {
    _direction = direction;
    if (ToIndex(direction) < ToIndex(kestrune::Direction::Count)) {
        _rangeLeftTop = TurnCorner(_rangeLeftTop, direction);
        _rangeRightBottom = TurnCorner(_rangeRightBottom, direction);
        _sightLeftTop = TurnCorner(_sightLeftTop, direction);
        _sightRightBottom = TurnCorner(_sightRightBottom, direction);
        // Used both for the object's rotation and for projectiles with spread; index 1 gives -90
        // degrees.
        _angle = -90.0f * static_cast<float>(ToIndex(direction));
    }
    Owner().SetLocalRotation(_angle);
}

// An offset of (0, -8), straight ahead when facing down, becomes (-8, 0) for Left, (0, 8) for Up
// and (8, 0) for Right.
Vector2 Trap::TurnOffset(Vector2 offset) const {
    switch (_direction) {
    case kestrune::Direction::Left:
        return {offset.y, -offset.x};
    case kestrune::Direction::Up:
        return {offset.x, -offset.y};
    case kestrune::Direction::Right:
        return {-offset.y, offset.x};
    default:
        return offset;
    }
}

Vector2 Trap::FacingVector() const {
    // A direction outside the four has no facing and gives the zero vector.
    if (ToIndex(_direction) >= ToIndex(kestrune::Direction::Count))
        return {};
    return GameConstants::DirectionVector(_direction).Normalized();
}

Vector2 Trap::TurnVector(Vector2 vector, float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

void Trap::UpdateRangeWithTerrain() {
    // Before Start the originals are still zero and would wipe out the template's rectangles.
    if (_updateRangeWithTerrain && _originalRangeInitialized) {
        // Going back to the full rectangles first lets a range grow again when a wall is gone;
        // cutting the already cut ones could only shrink them.
        _rangeLeftTop = _originalRangeLeftTop;
        _rangeRightBottom = _originalRangeRightBottom;
        _sightLeftTop = _originalSightLeftTop;
        _sightRightBottom = _originalSightRightBottom;
        UpdateRangeWithTerrain(_sightLeftTop, _sightRightBottom);
        UpdateRangeWithTerrain(_rangeLeftTop, _rangeRightBottom);
    }
    if (TrapRange* const indicator = _rangeIndicator.Get())
        indicator->Init(*this);
}

void Trap::UpdateRangeWithTerrain(Vector2& leftTop, Vector2& rightBottom) const {
    const Field* const field = Field::Instance.Get();
    const Tile* const tile = _parentTile.Get();
    // Without a field or a tile the rectangles stay uncut.
    if (!field || !tile)
        return;
    const Cell cell = tile->GetCell();
    // Each edge is tested only along the row or column through the trap's own tile, so a wall
    // beside that line does not shorten it.
    leftTop.x = ClipEdge(leftTop.x, *field, cell, true);
    rightBottom.x = ClipEdge(rightBottom.x, *field, cell, true);
    leftTop.y = ClipEdge(leftTop.y, *field, cell, false);
    rightBottom.y = ClipEdge(rightBottom.y, *field, cell, false);
}

std::vector<Collider*> Trap::CollidersInRange(uint32_t layers) const {
    const Vector2 position = Owner().WorldPosition();
    // The corners are offsets from the trap that SetDirection has already turned, so the object's
    // rotation must not be applied again.
    return Physics::OverlapArea(position + _rangeLeftTop, position + _rangeRightBottom, layers);
}

bool Trap::IsUnitInSight() {
    for (const Collider* const collider : CollidersInRange(GameConstants::GetTargetFilter(_targetType))) {
        const Unit* const unit = collider->Owner().GetInParents<Unit>();
        // Only an enemy sets the trap off, whereas FindTargetUnits below does not look at the
        // side: a friendly unit in range starts nothing but can be among the targets.
        if (unit && !unit->IsDead() && !unit->IsFalling() && unit->Side() == SideType::Enemy)
            return true;
    }
    return false;
}

std::vector<Unit*> Trap::FindTargetUnits() {
    std::vector<Unit*> units;
    for (const Collider* const collider : CollidersInRange(GameConstants::GetTargetFilter(_targetType))) {
        Unit* const unit = collider->Owner().GetInParents<Unit>();
        // Falling and dead units may still have colliders in the area and are left out.
        if (unit && !unit->IsDead() && !unit->IsFalling())
            units.push_back(unit);
    }
    return units;
}

Projectile* Trap::CreateProjectile(Vector2 offset, ProjectileType type, int damageSource) {
    auto* const projectile =
        Utility::Instantiate<Projectile>(PrefabManager::GetProjectilePrefab(type), nullptr);
    // Callers have to expect null from all the create methods, here when no projectile could be
    // made.
    if (!projectile)
        return nullptr;
    // The wall's collider is handed over so that a shot from a wall trap does not end at its own
    // wall; it is null for a trap without one.
    projectile->Init(Owner().WorldPosition() + TurnOffset(offset), FacingVector(), _parentCollider.Get(),
                     damageSource);
    return projectile;
}

namespace {

Vector2 AngledDirection(float angle, float randomAngle) {
    const float spread = Random::Range(-randomAngle, randomAngle);
    // Angle 0 means facing down, hence the 270: it gives (0, -1), and -90 gives (-1, 0). The
    // spread is drawn evenly from both sides of that line.
    const float radians = (angle + 270.0f + spread) * DegreesToRadians;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

Projectile* Trap::CreateProjectile(Vector2 offset, ProjectileType type, int damageSource, float randomAngle) {
    auto* const projectile =
        Utility::Instantiate<Projectile>(PrefabManager::GetProjectilePrefab(type), nullptr);
    if (!projectile)
        return nullptr;
    projectile->Init(Owner().WorldPosition() + TurnOffset(offset), AngledDirection(_angle, randomAngle),
                     _parentCollider.Get(), damageSource);
    return projectile;
}

Projectile* Trap::CreateProjectileWithPool(Vector2 offset, ProjectileType type, int damageSource,
                                           float randomAngle) {
    Pool* const pool = Pool::Find("Projectile");
    const Template* const source = PrefabManager::GetProjectilePrefab(type);
    // Without the pool the shot is still fired, as a newly made object.
    if (!pool || !source)
        return CreateProjectile(offset, type, damageSource, randomAngle);
    Object* const item = pool->Spawn(*source);
    auto* const projectile = item ? item->Get<Projectile>() : nullptr;
    if (!projectile)
        return nullptr;
    // A pooled object may come from an earlier shot, so position, direction, ignored collider and
    // damage source are all set again here.
    projectile->Init(Owner().WorldPosition() + TurnOffset(offset), AngledDirection(_angle, randomAngle),
                     _parentCollider.Get(), damageSource);
    return projectile;
}

void Trap::InitRangeIndicator() {
    if (_type == TrapType::Barricade || _type == TrapType::Slot)
        return;
    // Placed beside the trap under the same parent, so it does not take on the trap's rotation;
    // OnSell has to destroy it.
    auto* const indicator = Utility::Instantiate<TrapRange>(
        PrefabManager::GetMiscPrefab(MiscPrefabType::TrapRange), Owner().Parent());
    if (!indicator)
        return;
    _rangeIndicator = indicator;
    indicator->Init(*this);
}

void Trap::UpdateRangeIndicator() {
    TrapRange* const indicator = _rangeIndicator.Get();
    const GameUIManager* const hud = GameUIManager::Instance.Get();
    if (!indicator || !hud)
        return;
    const TrapMenu* const menu = hud->_trapMenu.Get();
    // The indicator shows only while the trap menu is open for this very trap. It is compared each
    // frame, and Show or Hide is called only on a change.
    const bool isChosen = menu && menu->IsVisible() && menu->Trap() == this;
    if (indicator->IsVisible() && !isChosen)
        indicator->Hide();
    else if (!indicator->IsVisible() && isChosen)
        indicator->Show();
}

} // namespace kestrune
