#pragma once

#include "engine/Service.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Solver.h"

#include <array>
#include <vector>

namespace kestrune {

// Runs the fixed physics steps over all enabled bodies and colliders; game code uses Physics instead.
// Queries and triggers work on the grid alone. The solver only gets the bodies that move by themselves or
// touch something solid, so a crowd that walks by writing positions costs it nothing.
class Simulation : public Service<Simulation> {
public:
    // Both answer a fresh serial.
    uint64_t Add(Body& body);
    uint64_t Add(Collider& collider);
    void Remove(Body& body);
    void Remove(Collider& collider);

    ColliderGrid& Grid() { return _grid; }

    Vector2 Gravity() const { return _gravity; }
    void SetGravity(Vector2 gravity);

    // Runs the steps that fall into that much scaled time.
    void Advance(float seconds);

private:
    void Step();
    void SortOutColliders();
    bool NeedsSolver(Body& body);
    bool TouchesSolid(const Collider& collider);
    void AnchorTriggers();
    void MeasureWays();
    void SetWay(Collider& collider, Vector2 way);
    float LongestWayOn(uint32_t layers) const;
    void SweepTrigger(Collider& trigger);
    void ForEachBody(auto&& action);
    static bool AreOfOneBody(const Collider& a, const Collider& b);

    LayerMatrix _matrix;
    ColliderGrid _grid;
    ContactQueue _contacts{_matrix};
    Solver _solver{_matrix, _contacts};
    std::vector<Body*> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<Collider*> _triggers;
    // By layer, in the present step.
    std::array<float, Layers::Count> _longestWays{};
    Vector2 _gravity{0.0f, -9.81f};
    double _unspentTime = 0.0;
    uint64_t _lastSerial = 0;
};

} // namespace kestrune
