#pragma once

#include "engine/math/Vector2.h"

namespace kestrune {

class CameraManager;

// Where a point of the map shows on the interface, for the overlays that the display lays over the map: the
// build ring, the trap ring and the range highlight. The map camera's local position is the view's centre,
// and the interface's origin is the screen's centre.
namespace RingPlacement {

// The battle camera; null outside a battle.
CameraManager* Cameras();
// The battle's zoom; 1 outside a battle.
float Zoom();
// The centre of the map's view; zero outside a battle.
Vector2 CameraPosition();
// ((point - camera) * zoom).
Vector2 ToInterface(Vector2 mapPoint);

} // namespace RingPlacement
} // namespace kestrune
