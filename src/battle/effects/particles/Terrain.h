#pragma once

#include "engine/math/Vector2.h"

// What both kinds of particle know of the map. Without one, and off it, there is only flat floor.
namespace kestrune::Terrain {

bool IsHole(Vector2 point);

// When `target` lies in a wall, puts it just outside and turns the velocity back, much weakened.
void BounceOffWall(Vector2& target, Vector2& velocity);

// A piece's height shows as its size, and lifts it over the units.
float ScaleAtHeight(float height);
int OrderAtHeight(float height);

} // namespace kestrune::Terrain
