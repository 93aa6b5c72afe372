/*
 * Lays out a route as a list of the tiles where it bends, then flies an object with a trail along
 * the straight legs between them and destroys it a while after the last. Init has to come first:
 * it builds _path, on which CalcMovingTime and Fly rely, and Update does nothing while the path is
 * empty. Movement runs on unscaled time, so a slowed game does not slow it.
 */
#include "map/paths/PathWisp.h"

#include "engine/drawing/Trail.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "map/Field.h"

namespace kestrune {
namespace {

constexpr float HighlightSpeed = 6.0f;
constexpr float DepthOffset = -6.0f;
constexpr int TrailOrder = 14;
constexpr float TrailTime = 0.3f;
// A leg bends at a cell only where it passes this near the centre on both axes.
constexpr float BendReach = 0.08f;

// One stage of a route in one plane.
struct Course {
    int routeIndex;
    int stage;
    bool isFlying;

    Vector2 TargetFrom(const Tile& tile) const {
        const Vector2 center = Field::GetTilePosition(tile.Row(), tile.Col());
        return Field::Instance->GetTargetPoint(routeIndex, stage, isFlying, center.x, center.y);
    }

    bool HasFlow(const Tile& tile) const {
        const Vector2 center = Field::GetTilePosition(tile.Row(), tile.Col());
        return Field::Instance->GetFlowDirection(routeIndex, stage, isFlying, center.x, center.y) !=
               Vector2{};
    }

    // The farthest cell in sight, or the first on the way there that itself looks elsewhere.
    Tile& NextBend(const Tile& from) const {
        const Vector2 start = from.Position();
        const Vector2 target = TargetFrom(from);
        Tile& end = *Field::Instance->GetTile(target.x, target.y);
        if (!HasFlow(end))
            return end;
        // Samples the leg every tenth of a tile. `from` itself is never taken for a bend, since
        // its target is the one aimed at.
        const Vector2 step = (target - start).Normalized() * GameConstants::TileWidth * 0.1f;
        const float distance = Distance(start, target);
        for (int k = 1; distance > Vector2::Epsilon && (step * static_cast<float>(k)).Length() < distance;
             ++k) {
            const Vector2 sample = start + step * static_cast<float>(k);
            Tile& passed = *Field::Instance->GetTile(sample.x, sample.y);
            if (passed._isFinishPoint)
                break;
            const Vector2 offset = Field::GetTilePosition(passed.Row(), passed.Col()) - sample;
            if (TargetFrom(passed) != target && std::abs(offset.x) < BendReach &&
                std::abs(offset.y) < BendReach)
                return passed;
        }
        return end;
    }
};

} // namespace

void PathWisp::Init(int startRow, int startCol, int routeIndex, PathWispType type, bool isFlying) {
    Init(startRow, startCol, routeIndex, isFlying);
    if (type == PathWispType::Highlight || type == PathWispType::FlyingHighlight) {
        // Replaces the random speed set by the other Init, so the first leg's time has to be
        // worked out again.
        _moveSpeedFactor = HighlightSpeed;
        CalcMovingTime();
    }
}

void PathWisp::Init(int startRow, int startCol, int routeIndex, bool isFlying) {
    _moveSpeedFactor = Random::Range(1.8f, 2.2f);
    const Ref start = Field::Instance->GetTile(startRow, startCol);
    SetPosition(start->Position());
    BuildPath(*start, Field::Instance->GetRouteInfo(routeIndex), isFlying);
    CalcMovingTime();
    _zOffset = DepthOffset;
    _trailRenderer = Owner().GetInChildren<Trail>();
    _trailRenderer->SetSortingOrder(TrailOrder);
}

void PathWisp::BuildPath(Tile& start, const RouteInfo& route, bool isFlying) {
    const Field& field = *Field::Instance;
    const Tile* checkPoint =
        route.HasCheckPoint() ? field.GetCheckpointInfo(route.CheckPointID).CurrentCheckPoint() : nullptr;
    // Neither stage can bend more often than there are cells.
    const auto longest = static_cast<size_t>(2 * field.Width() * field.Height());
    Course course{route.Index, 0, isFlying};
    _path = {&start};
    for (Tile* current = &start; !current->_isFinishPoint && _path.size() < longest;) {
        // Has to come before HasFlow: the first stage has no flow at the checkpoint, and the loop
        // would end there. Without a checkpoint tile this never matches, and stage 0 already leads
        // to the exits.
        if (current == checkPoint)
            course.stage = 1;
        if (!course.HasFlow(*current))
            break;
        current = &course.NextBend(*current);
        _path.emplace_back(current);
    }
    // A leg needs two ends. A start that is an exit or has no flow is listed twice, which makes
    // one leg of no length.
    if (_path.size() == 1)
        _path.emplace_back(&start);
}

void PathWisp::CalcMovingTime() {
    _movingTime =
        Distance(_path[_pathCursor]->Position(), _path[_pathCursor + 1]->Position()) / _moveSpeedFactor;
}

void PathWisp::Update() {
    if (_path.empty())
        return;
    if (_isArrived) {
        // Hidden but not yet destroyed, so the trail is not cut off with it.
        _sprite->SetColor(Color::Clear);
        _destructionDelay -= Time::UnscaledDelta();
        if (_destructionDelay < 0.0f)
            Owner().Destroy();
    } else {
        Fly();
    }
    _trailRenderer->SetDuration(Time::Scale() * TrailTime);
}

void PathWisp::Fly() {
    _movingTimer += Time::UnscaledDelta();
    // A leg of no length has a time of 0 and counts as done, which also avoids dividing by it.
    const float progress = _movingTime > 0.0f ? Clamp01(_movingTimer / _movingTime) : 1.0f;
    SetPosition(Lerp(_path[_pathCursor]->Position(), _path[_pathCursor + 1]->Position(), progress));
    if (progress < 1.0f)
        return;
    // With three tiles, cursor 0 gives 2 >= 3, so another leg follows; cursor 1 gives 3 >= 3, and
    // the flight is over.
    _isArrived = _pathCursor + 2 >= _path.size();
    if (_isArrived)
        return;
    ++_pathCursor;
    // Time left over carries into the next leg: 0.53 seconds on a leg of 0.5 leave 0.03. The
    // subtraction needs the old _movingTime, so it precedes CalcMovingTime.
    _movingTimer -= _movingTime;
    CalcMovingTime();
}

} // namespace kestrune
