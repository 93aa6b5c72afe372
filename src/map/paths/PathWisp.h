#pragma once

#include "map/PrefabManager.h"
#include "map/VisualObject.h"
#include "map/paths/RouteInfo.h"

namespace kestrune {

class Trail;

// A small light that flies the way a route's units will go, and then disappears. It runs on unscaled time, so
// that previews also work while the battle is paused.
class PathWisp : public VisualObject {
public:
    void Init(int startRow, int startCol, int routeIndex, PathWispType type, bool isFlying);
    void Init(int startRow, int startCol, int routeIndex, bool isFlying);
    void Update() override;

    // The cells where it bends, the start first. A wisp with nowhere to go has its start twice.
    const Tiles& Path() const { return _path; }

private:
    void BuildPath(Tile& start, const RouteInfo& route, bool isFlying);
    void CalcMovingTime();
    void Fly();

    Tiles _path;
    // The cell that the present leg starts from.
    size_t _pathCursor = 0;
    bool _isArrived = false;
    float _destructionDelay = 0.3f;
    float _moveSpeedFactor = 2.5f;
    Ref<Trail> _trailRenderer;
    float _movingTime = 1.0f;
    float _movingTimer = 0.0f;
};

} // namespace kestrune
