#pragma once

#include "engine/math/Vector2.h"
#include "map/Grid.h"

namespace kestrune {

// Turns a flow field, which leads one cell at a time, into the farthest cell along the flow that each cell
// can see. Units steer straight at that cell, so they cut across open ground and still turn at walls.
class FlowFieldSmoother {
public:
    // A cell without flow has the target (0, 0).
    static Grid<Cell> CalcSmoothedFlowField(const Grid<Vector2>& flowField);

    explicit FlowFieldSmoother(const Grid<Vector2>& flowField);

    // Whether the line from one cell to another, given as column and row, crosses no cell without flow.
    bool RaycastBresenhamLine(int x0, int y0, int x1, int y1) const;

private:
    Cell TargetOf(Cell source) const;
    bool HasFlow(Cell cell) const { return _steps[cell] != Cell{}; }

    // The flow, rounded away from zero.
    Grid<Cell> _steps;
};

} // namespace kestrune
