#pragma once

namespace kestrune {

// What an integration finds out about one cell.
struct IntegrationFieldNode {
    static constexpr int Unreached = 65536;

    // The cost of the cheapest way to a goal.
    int Value = Unreached;
    // How many neighbours are blocked: of left and right, of below and above, and of all eight.
    int HoriziontalBlockCount = 0;
    int VerticalBlockCount = 0;
    int AllNeighborBlockCount = 0;

    bool IsReached() const { return Value < Unreached; }
    void Clear() { *this = {}; }
};

} // namespace kestrune
