/*
 * Follows the flow from each cell and keeps the last cell that a straight line still reaches. The
 * constructor reduces the flow to whole cell steps, TargetOf walks along them, and
 * RaycastBresenhamLine decides at each cell whether the walk goes on.
 */
#include "map/paths/FlowFieldSmoother.h"

#include <cstdlib>
#include <utility>

namespace kestrune {
namespace {

// Keeps the sign alone, so a diagonal of (0.71, -0.71) becomes one column right and one row down.
int RoundAwayFromZero(float component) {
    return (component > 0.0f ? 1 : 0) - (component < 0.0f ? 1 : 0);
}

} // namespace

FlowFieldSmoother::FlowFieldSmoother(const Grid<Vector2>& flowField)
    : _steps(flowField.Height(), flowField.Width()) {
    _steps.ForEachCell([&](Cell cell) {
        _steps[cell] = {.row = RoundAwayFromZero(flowField[cell].y),
                        .col = RoundAwayFromZero(flowField[cell].x)};
    });
}

Grid<Cell> FlowFieldSmoother::CalcSmoothedFlowField(const Grid<Vector2>& flowField) {
    const FlowFieldSmoother smoother(flowField);
    Grid<Cell> targets(flowField.Height(), flowField.Width());
    targets.ForEachCell([&](Cell cell) {
        if (smoother.HasFlow(cell))
            targets[cell] = smoother.TargetOf(cell);
    });
    return targets;
}

Cell FlowFieldSmoother::TargetOf(Cell source) const {
    Cell candidate = source + _steps[source];
    // The first step is kept even if the line to it is refused. The flow must not run in a circle,
    // since one in full sight would never end the walk.
    Cell target = candidate;
    while (_steps.Contains(candidate) &&
           RaycastBresenhamLine(source.col, source.row, candidate.col, candidate.row)) {
        target = candidate;
        if (!HasFlow(candidate))
            break;
        candidate = candidate + _steps[candidate];
    }
    return target;
}

bool FlowFieldSmoother::RaycastBresenhamLine(int x0, int y0, int x1, int y1) const {
    // Taken before the swaps. The target may lack flow, as an exit does, and must not block the
    // line to itself.
    const Cell target{.row = y1, .col = x1};
    const bool isSteep = std::abs(y1 - y0) > std::abs(x1 - x0);
    if (isSteep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const auto cellAt = [isSteep](int x, int y) { return isSteep ? Cell{x, y} : Cell{y, x}; };
    const auto blocks = [this](Cell cell) { return _steps.Contains(cell) && !HasFlow(cell); };

    const int dx = x1 - x0;
    const int dy = std::abs(y1 - y0);
    const int yStep = y0 < y1 ? 1 : -1;
    // From (0, 0) to (4, 1) the error grows to 1, then 2, where 2 * 2 reaches dx, so y rises
    // between x = 1 and x = 2.
    int error = 0;
    for (int x = x0, y = y0; x <= x1; ++x) {
        if (cellAt(x, y) != target && blocks(cellAt(x, y)))
            return false;
        error += dy;
        if (2 * error < dx)
            continue;
        // The line steps on both axes, and must not slip between two corners.
        if (blocks(cellAt(x + 1, y)) || blocks(cellAt(x, y + yStep)))
            return false;
        y += yStep;
        error -= dx;
    }
    return true;
}

} // namespace kestrune
