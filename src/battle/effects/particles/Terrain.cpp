/*
 * Answers what the map does to a particle at a point, and turns height into size and drawing
 * order. Hole and wall tests share TileAt, whose null, without a field, means neither.
 */
#include "battle/effects/particles/Terrain.h"

#include "battle/effects/DrawOrder.h"
#include "map/Field.h"

namespace kestrune::Terrain {
namespace {

constexpr float Rebound = -0.2f;
// In tiles from the wall's centre.
constexpr float Clearance = 0.52f;

const Tile* TileAt(Vector2 point) {
    return Field::Instance ? Field::Instance->GetTile(point.x, point.y) : nullptr;
}

// With a wall at 10, tile size 1, a coordinate of 9.8 and speed 2, the result is 9.48 and -0.4.
void Repel(float& coordinate, float& speed, float wall, float tileSize) {
    speed *= Rebound;
    coordinate = wall + (wall > coordinate ? -Clearance : Clearance) * tileSize;
}

} // namespace

bool IsHole(Vector2 point) {
    const Tile* const tile = TileAt(point);
    return tile && tile->IsHole();
}

void BounceOffWall(Vector2& target, Vector2& velocity) {
    const Tile* const tile = TileAt(target);
    if (!tile || tile->IsPassable(true))
        return;
    const Vector2 wall = tile->Position();
    // The larger offset from the centre tells which side is nearer: 0.4 across and 0.1 along
    // pushes the target out sideways, leaving the other axis alone.
    if (std::abs(wall.x - target.x) > std::abs(wall.y - target.y))
        Repel(target.x, velocity.x, wall.x, GameConstants::TileWidth);
    else
        Repel(target.y, velocity.y, wall.y, GameConstants::TileHeight);
}

float ScaleAtHeight(float height) {
    // Size 0 from height -1 down, 1 on the floor, and 3 from height 2 up.
    return Clamp(height + 1.0f, 0.0f, 3.0f);
}

int OrderAtHeight(float height) {
    return height > 0.5f ? DrawOrder::AboveUnits : DrawOrder::BelowUnits;
}

} // namespace kestrune::Terrain
